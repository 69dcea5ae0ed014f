/*
 * Collects triangles in one growing vertex array and splits it into draws, each a contiguous run
 * with one texture and one distance-field flag. A caller notes size(), sets a texture, adds shapes
 * in local space, then calls transform() with the noted size to move just those vertices into
 * place. The order of adding is the order of the draws, so later shapes land on top. Work on a
 * finished shape touches only the tail of the array, which keeps the vertex ranges of earlier
 * draws valid.
 */
#include "engine/ui/ui_mesh.h"

#include <algorithm>
#include <cmath>

namespace rexo {

// Opens no draw by itself; the next triangle does that if the state really differs, so setting the
// same texture again still extends the current draw.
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
        // Positions grow upward while v grows downward, hence 1 - fy: the bottom corners (fy = 0)
        // take the largest v.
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
        // The outline keeps its own colour and takes only the tint's alpha, so it fades together
        // with the fill.
        v.outline.a *= alpha * tint.a;
        visible = visible || v.color.a > 0 || (v.outlineWidth > 0 && v.outline.a > 0);
    }
    if (!visible) truncate(from);
}

bool UiMesh::coversPlain(size_t from, Vec2 size, Color& colour) const {
    // One quad is two triangles, six vertices; anything more or less added since `from` rules it
    // out.
    if (vertices_.size() != from + 6 || draws_.empty() || draws_.back().texture) return false;
    const Color& c = vertices_[from].color;
    Vec2 lo = vertices_[from].position, hi = lo;
    for (size_t i = from; i < vertices_.size(); ++i) {
        const UiVertex& v = vertices_[i];
        if (v.color.r != c.r || v.color.g != c.g || v.color.b != c.b || v.color.a != c.a) return false;
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
    }
    // Upright and whole: every corner is a corner of the box, and the two triangles fill it.
    float area = 0;
    for (size_t i = from; i < vertices_.size(); i += 3) {
        for (size_t k = i; k < i + 3; ++k) {
            Vec2 p = vertices_[k].position;
            // Exact comparison is enough for an upright quad, whose corners share their
            // coordinates. A rotated one has corners away from the box's and fails here.
            if ((p.x != lo.x && p.x != hi.x) || (p.y != lo.y && p.y != hi.y)) return false;
        }
        Vec2 a = vertices_[i].position, b = vertices_[i + 1].position, d = vertices_[i + 2].position;
        area += std::fabs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    // Twice 240000 matches an 800 by 600 box; the spare square pixel absorbs rounding.
    if (std::fabs(area - (hi.x - lo.x) * (hi.y - lo.y)) > 1) return false;
    constexpr float kSlack = 0.5f;  // pixels
    // Reaching past the drawable is fine; only falling more than half a pixel short of an edge
    // fails.
    if (lo.x > kSlack || lo.y > kSlack || hi.x < size.x - kSlack || hi.y < size.y - kSlack) return false;
    colour = vertices_[from].color;
    return true;
}

void UiMesh::truncate(size_t from) {
    while (!draws_.empty() && draws_.back().first >= from) draws_.pop_back();
    // A draw that began before the cut is shortened: first 0 and count 12, cut at 6, leaves count
    // 6.
    if (!draws_.empty()) draws_.back().count = std::min(draws_.back().count, from - draws_.back().first);
    vertices_.resize(std::min(from, vertices_.size()));
}

void UiMesh::clear() {
    vertices_.clear();
    draws_.clear();
    texture_ = nullptr;
}

}  // namespace rexo
