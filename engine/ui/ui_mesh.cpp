#include "engine/ui/ui_mesh.h"

#include <algorithm>

namespace rexo {

void UiMesh::setTexture(const Texture* texture, bool distanceField) {
    texture_ = texture;
    field_ = distanceField;
}

void UiMesh::triangle(const UiVertex& a, const UiVertex& b, const UiVertex& c) {
    if (draws_.empty() || draws_.back().texture != texture_ || draws_.back().field != field_)
        draws_.push_back({texture_, field_, vertices_.size(), 0});
    vertices_.push_back(a);
    vertices_.push_back(b);
    vertices_.push_back(c);
    draws_.back().count += 3;
}

void UiMesh::quad(const Rect& p, const Rect& uv, Color color) {
    UiVertex style;
    style.color = color;
    quad(p, uv, style);
}

void UiMesh::quad(const Rect& p, const Rect& uv, const UiVertex& style) {
    auto corner = [&](float fx, float fy) {
        UiVertex v = style;
        v.position = {p.min.x + p.size.x * fx, p.min.y + p.size.y * fy};
        v.uv = {uv.min.x + uv.size.x * fx, uv.min.y + uv.size.y * (1 - fy)};
        return v;
    };
    UiVertex bl = corner(0, 0), br = corner(1, 0), tr = corner(1, 1), tl = corner(0, 1);
    triangle(bl, br, tr);
    triangle(bl, tr, tl);
}

void UiMesh::transform(size_t from, const Mat4& m, float alpha, Color tint) {
    bool visible = false;
    for (size_t i = from; i < vertices_.size(); ++i) {
        UiVertex& v = vertices_[i];
        Vec3 p = m.transformPoint({v.position.x, v.position.y, 0});
        v.position = {p.x, p.y};
        v.color = v.color * tint;
        v.color.a *= alpha;
        v.outline.a *= alpha * tint.a;
        visible = visible || v.color.a > 0 || (v.outlineWidth > 0 && v.outline.a > 0);
    }
    if (!visible) truncate(from);
}

void UiMesh::truncate(size_t from) {
    while (!draws_.empty() && draws_.back().first >= from) draws_.pop_back();
    if (!draws_.empty()) draws_.back().count = std::min(draws_.back().count, from - draws_.back().first);
    vertices_.resize(std::min(from, vertices_.size()));
}

void UiMesh::clear() {
    vertices_.clear();
    draws_.clear();
    texture_ = nullptr;
}

}  // namespace rexo
