/*
 * Measures a body as one box in its own frame and finds where a line leaves that box. Of merges
 * the enabled meshes into the box, and ClearAlong takes the line into the same frame and cuts it
 * against the box grown by the radius.
 */
#include "game/camera/BodyClearance.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/mesh_renderer.h"

namespace game {

using rexo::Vec3;

namespace {

Vec3 abs(Vec3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

}  // namespace

BodyBox BodyBox::Of(const rexo::Transform& body) {
    BodyBox box;
    const rexo::Quat back = body.rotation().inverse();
    Vec3 lo, hi;
    for (const rexo::MeshRenderer* r : body.gameObject().getComponentsInChildren<rexo::MeshRenderer>()) {
        if (!r->enabled() || !r->mesh()) continue;
        // The world box of the part, turned into the body's frame (and grown to stay around it).
        const Vec3 c = body.inverseTransformPoint(r->boundsCenter()), e = r->boundsExtents();
        // Summing the turned half-axes gives the enclosing half size: extents of 1 at 45 degrees
        // of yaw give 1.41 in x.
        const Vec3 h =
            abs(back * Vec3(e.x, 0, 0)) + abs(back * Vec3(0, e.y, 0)) + abs(back * Vec3(0, 0, e.z));
        // A null frame marks the first mesh, which replaces lo and hi instead of merging with
        // their starting values.
        lo = box.frame ? Vec3::min(lo, c - h) : c - h;
        hi = box.frame ? Vec3::max(hi, c + h) : c + h;
        box.frame = &body;
    }
    box.centre = (lo + hi) * 0.5f;
    box.half = (hi - lo) * 0.5f;
    return box;
}

float BodyBox::ClearAlong(Vec3 from, Vec3 dir, float radius) const {
    if (!frame) return 0;
    const rexo::Quat back = frame->rotation().inverse();
    const Vec3 p = frame->inverseTransformPoint(from) - centre, d = back * dir;
    const Vec3 grown = half + Vec3::one() * radius;
    const float pa[3] = {p.x, p.y, p.z}, da[3] = {d.x, d.y, d.z}, ha[3] = {grown.x, grown.y, grown.z};
    float enter = -INFINITY, exit = INFINITY;
    for (int i = 0; i < 3; ++i) {
        // Parallel to this pair of faces: no crossing to divide for, so the line either misses or
        // is unlimited here.
        if (std::fabs(da[i]) < 1e-6f) {
            if (std::fabs(pa[i]) > ha[i]) return 0;
            continue;
        }
        float t0 = (-ha[i] - pa[i]) / da[i], t1 = (ha[i] - pa[i]) / da[i];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        exit = std::min(exit, t1);
    }
    // From the centre along x, with half size 2 and radius 1, the result is 3.
    return enter <= exit && exit > 0 ? exit : 0;
}

}  // namespace game
