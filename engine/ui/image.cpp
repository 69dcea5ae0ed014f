/*
 * Turns an image into textured quads or triangles. Image::populate fits the rectangle to the
 * sprite's aspect if asked, then draws all of it, a clipped part or a radial fan. Whole,
 * horizontal and vertical fills go through addSpriteQuads, which slices when asked and cuts its
 * quads with clipQuad, so a partial fill reveals the picture instead of squeezing it. The radial
 * path does no slicing and spreads the full uv range over the rectangle.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace rexo {
namespace {

// Cuts a quad (position and uv) to the part inside clip; false when nothing is left.
bool clipQuad(const Rect& pos, const Rect& uv, const Rect& clip, Rect& outPos, Rect& outUv) {
    Vec2 lo{std::max(pos.min.x, clip.min.x), std::max(pos.min.y, clip.min.y)};
    Vec2 hi{std::min(pos.max().x, clip.max().x), std::min(pos.max().y, clip.max().y)};
    if (hi.x <= lo.x || hi.y <= lo.y) return false;
    // Position across the quad as a share, used to cut the uv equally: clipping x 0..100 to 0..25
    // keeps the left quarter of u.
    auto fx = [&](float x) { return pos.size.x > 0 ? (x - pos.min.x) / pos.size.x : 0.0f; };
    auto fy = [&](float y) { return pos.size.y > 0 ? (y - pos.min.y) / pos.size.y : 0.0f; };
    outPos = Rect::fromMinMax(lo, hi);
    // uv.min is the top-left: v runs downwards while y runs up.
    float u0 = uv.min.x + uv.size.x * fx(lo.x), u1 = uv.min.x + uv.size.x * fx(hi.x);
    // The upper edge of the cut has the smaller v: with a full uv, keeping the lower 30 percent of
    // the height gives v from 0.7 to 1.
    float vTop = uv.min.y + uv.size.y * (1 - fy(hi.y)), vBottom = uv.min.y + uv.size.y * (1 - fy(lo.y));
    outUv = {{u0, vTop}, {u1 - u0, vBottom - vTop}};
    return true;
}

// Shrinks the rectangle along the fill axis only: width 200 at amount 0.25 keeps 50, taken from
// the right edge when fromEnd is set. Other methods get the rectangle back whole.
Rect fillClip(const Rect& r, FillMethod method, float amount, bool fromEnd) {
    if (method == FillMethod::Horizontal) {
        float w = r.size.x * amount;
        return {{fromEnd ? r.max().x - w : r.min.x, r.min.y}, {w, r.size.y}};
    }
    if (method == FillMethod::Vertical) {
        float h = r.size.y * amount;
        return {{r.min.x, fromEnd ? r.max().y - h : r.min.y}, {r.size.x, h}};
    }
    return r;
}

// An untextured quad amid a sprite's quads; an invisible one adds nothing.
void addPlainQuad(UiMesh& mesh, const Rect& pos, Color color) {
    if (color.a <= 0) return;
    const Texture* texture = mesh.texture();
    mesh.setTexture(nullptr);
    mesh.quad(pos, {{0, 0}, {1, 1}}, color);
    // The sprite's texture must go back on for the cells that follow.
    mesh.setTexture(texture);
}

}  // namespace

Rect Image::fitted(const Rect& r) const {
    if (!preserveAspect || !sprite || sprite->height() == 0 || r.size.y <= 0) return r;
    // A 200 x 100 sprite has aspect 2. In a 100 x 100 rectangle 1 > 2 fails, so the width is kept
    // and the result is 100 x 50, centred.
    float aspect = static_cast<float>(sprite->width()) / sprite->height();
    Vec2 size =
        r.size.x / r.size.y > aspect ? Vec2{r.size.y * aspect, r.size.y} : Vec2{r.size.x, r.size.x / aspect};
    return {r.center() - size * 0.5f, size};
}

void Image::populate(UiMesh& mesh, const Rect& rect) {
    mesh.setTexture(sprite ? sprite->texture() : nullptr);
    Rect r = fitted(rect);
    // A full radial fill ends here too, so at 1 it is drawn as plain or sliced quads and not as a
    // fan.
    if (fillMethod == FillMethod::None || fillAmount_ >= 1) return addQuads(mesh, r, r);
    if (fillAmount_ <= 0) return;
    if (fillMethod == FillMethod::Radial360) return addRadial(mesh, r);
    addQuads(mesh, r, fillClip(r, fillMethod, fillAmount_, fillFromEnd));
}

void addSpriteQuads(UiMesh& mesh, const Sprite* sprite, bool sliced, float borderScale, const Rect& r,
                    const Rect& clip, Color color) {
    Rect pos, uv;
    const Rect full{{0, 0}, {1, 1}};
    if (!sliced || !sprite || !sprite->border().any()) {
        if (clipQuad(r, full, clip, pos, uv)) mesh.quad(pos, uv, color);
        return;
    }
    const SpriteBorder& b = sprite->border();
    float w = static_cast<float>(sprite->width()), h = static_cast<float>(sprite->height());
    // Borders shrink together when the rectangle is smaller than they are.
    float sx = std::min(1.0f, r.size.x / std::max(1e-6f, (b.left + b.right) * borderScale));
    // Borders of 20 and 20 in a height of 30 get 0.75, so each becomes 15 and the middle row has
    // no height left. The tiny floor avoids dividing by zero when both borders are 0.
    float sy = std::min(1.0f, r.size.y / std::max(1e-6f, (b.bottom + b.top) * borderScale));
    float l = b.left * borderScale * sx, rt = b.right * borderScale * sx;
    float bt = b.bottom * borderScale * sy, tp = b.top * borderScale * sy;
    std::array<float, 4> xs{r.min.x, r.min.x + l, r.max().x - rt, r.max().x};
    std::array<float, 4> ys{r.min.y, r.min.y + bt, r.max().y - tp, r.max().y};
    std::array<float, 4> us{0, b.left / w, 1 - b.right / w, 1};
    std::array<float, 4> vs{1, 1 - b.bottom / h, b.top / h, 0};  // v of each y line (top row is v = 0)
    const std::optional<Color> plain = sprite->plainMiddle();
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            Rect cell = Rect::fromMinMax({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]});
            Rect cellUv{{us[i], vs[j + 1]}, {us[i + 1] - us[i], vs[j] - vs[j + 1]}};
            if (cell.size.x <= 0 || cell.size.y <= 0 || !clipQuad(cell, cellUv, clip, pos, uv)) continue;
            if (i == 1 && j == 1 && plain) {
                addPlainQuad(mesh, pos, color * *plain);
                continue;
            }
            mesh.quad(pos, uv, color);
        }
}

void Image::addQuads(UiMesh& mesh, const Rect& r, const Rect& clip) {
    addSpriteQuads(mesh, sprite.get(), type == ImageType::Sliced, borderScale, r, clip, color);
}

// A fan from the centre over the part of the rectangle swept from the origin by fillAmount of a turn. Angles
// are taken in the rectangle's own proportions, so a square sweeps evenly.
void Image::addRadial(UiMesh& mesh, const Rect& r) {
    static constexpr float kStart[] = {270, 0, 90,
                                       180};  // Bottom, Right, Top, Left (degrees, counter-clockwise)
    float start = kStart[static_cast<int>(radialOrigin)];
    float sweep = 360 * fillAmount_ * (clockwise ? -1.0f : 1.0f);
    auto edgePoint = [](float deg) {
        Vec2 d{std::cos(deg * mathf::kDeg2Rad), std::sin(deg * mathf::kDeg2Rad)};
        // Dividing by the larger component pushes the point out to the square's edge: 45 degrees
        // lands on (1, 1).
        return d / std::max(std::fabs(d.x), std::fabs(d.y));  // onto the square -1..1
    };
    std::vector<Vec2> rim{edgePoint(start)};
    for (float corner = 45; corner < 360; corner += 90) {
        float along = clockwise ? mathf::repeat(start - corner, 360) : mathf::repeat(corner - start, 360);
        // Only corners strictly inside the sweep become rim points. From the top, clockwise at
        // 0.5, the corners at 45 and 315 degrees lie 45 and 135 along and are kept; those at 135
        // and 225 lie 315 and 225 along, past the 180 swept.
        if (along > 0 && along < std::fabs(sweep)) rim.push_back({0, along});  // sorted below, mapped after
    }
    // The fan joins neighbouring rim points, so they must be in sweep order; the first is the
    // start and stays put.
    std::sort(rim.begin() + 1, rim.end(), [](Vec2 a, Vec2 b) { return a.y < b.y; });
    for (size_t i = 1; i < rim.size(); ++i) rim[i] = edgePoint(start + (clockwise ? -rim[i].y : rim[i].y));
    rim.push_back(edgePoint(start + sweep));

    auto vertex = [&](Vec2 unit) {
        UiVertex v;
        v.color = color;
        Vec2 f{(unit.x + 1) * 0.5f, (unit.y + 1) * 0.5f};
        v.position = {r.min.x + r.size.x * f.x, r.min.y + r.size.y * f.y};
        v.uv = {f.x, 1 - f.y};
        return v;
    };
    UiVertex centre = vertex({0, 0});
    for (size_t i = 0; i + 1 < rim.size(); ++i) mesh.triangle(centre, vertex(rim[i]), vertex(rim[i + 1]));
}

}  // namespace rexo
