/*
 * Fades what blocks the line between this object and focus, in two passes each frame. Crowns are
 * tested against the bounds kept by the TreeCrowns subsystem, while knocked pieces are found by
 * sphere casts. Both passes mark what is in the way, move their listed entries by the same step
 * and drop those that are whole again. The lists fading_ and pieces_ carry the fades from frame to
 * frame, and OnDisable undoes them at once.
 */
#include "game/camera/SightLineFade.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collision_layers.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/camera/TreeCrown.h"
#include "game/common/Layers.h"

namespace game {

using rexo::Vec3;

// Grows the half extents by radius, rejects by bounding box, then tests the ellipsoid. With half 2
// and radius 0.5, a line passing 2.4 from the centre along x gives 0.96 squared, about 0.92, and
// crosses; one at 2.6 fails the box test.
bool SightLineFade::Crosses(Vec3 a, Vec3 b, Vec3 centre, Vec3 half, float radius) {
    const Vec3 grown = half + Vec3::one() * radius;
    const Vec3 lo = Vec3::min(a, b), hi = Vec3::max(a, b);
    if (lo.x > centre.x + grown.x || hi.x < centre.x - grown.x || lo.y > centre.y + grown.y ||
        hi.y < centre.y - grown.y || lo.z > centre.z + grown.z || hi.z < centre.z - grown.z)
        return false;
    // Where the grown ellipsoid is the unit sphere: the segment's nearest point to its centre.
    const Vec3 inv(1 / grown.x, 1 / grown.y, 1 / grown.z);
    const Vec3 p = Vec3::scale(a - centre, inv), d = Vec3::scale(b - a, inv);
    const float dd = Vec3::dot(d, d);
    // A segment of no length has dd 0 and is tested as the point a.
    const float t = dd > 0 ? rexo::mathf::clamp01(-Vec3::dot(p, d) / dd) : 0;
    const Vec3 q = p + d * t;
    return Vec3::dot(q, q) < 1;
}

void SightLineFade::OnEnable() {
    ShowFades(true);
}

void SightLineFade::OnDisable() {
    ShowFades(false);
    for (const auto& crown : fading_)
        if (crown) crown->Restore();
    fading_.clear();
    for (const Piece& p : pieces_)
        if (p.object) Show(*p.object, 1);
    pieces_.clear();
}

void SightLineFade::ShowFades(bool on) {
    if (auto* camera = getComponent<rexo::Camera>()) camera->setShowsFades(on);
}

void SightLineFade::LateUpdate() {
    if (!focus) return;
    const Vec3 eye = transform().position(), seen = focus->position();
    // At a 0.05 second frame this is 0.25, so a full fade takes four frames.
    const float step = rexo::Time::deltaTime() / FadeSeconds;
    FadeCrowns(eye, seen, step);
    FadePieces(eye, seen, step);
}

void SightLineFade::FadeCrowns(Vec3 eye, Vec3 seen, float step) {
    for (CrownSight& sight : world().subsystem<TreeCrowns>().sights()) {
        if (!sight.KeptBounds()) continue;
        // A crown is caught at 0.5 but let go only at 1.25, so the radius depends on its present
        // state.
        const float radius = sight.inTheWay ? SightRadius + LeaveMargin : SightRadius;
        if (Crosses(eye, seen, sight.centre, sight.half, radius) == sight.inTheWay) continue;
        // A change: decided on the renderer's bounds now.
        TreeCrown* crown = sight.crown;
        Vec3 centre, half;
        if (!crown->Bounds(centre, half)) continue;
        const bool inTheWay = Crosses(eye, seen, centre, half, radius);
        if (inTheWay == crown->InTheWay()) continue;
        crown->SetInTheWay(inTheWay);
        // A crown still fading back is already in fading_; adding only at 0 keeps it from being
        // listed, and stepped, twice.
        if (inTheWay && crown->FadedOut() == 0) fading_.emplace_back(crown);
    }
    for (const auto& crown : fading_)
        if (crown) crown->FadeStep(step, FadeDepth);
    std::erase_if(fading_,
                  [](const rexo::Ref<TreeCrown>& c) { return !c || (!c->InTheWay() && c->FadedOut() == 0); });
}

// The pieces nearest either end of the sight line: the first one a thin sphere meets going out from the
// focus (the one round the camera, when the camera stands in one) and the first going in from the camera.
void SightLineFade::FadePieces(Vec3 eye, Vec3 seen, float step) {
    const Vec3 line = eye - seen;
    const float length = line.length();
    std::vector<rexo::GameObject*> inTheWay;
    // With the camera on the focus there is no direction to cast along, and the pieces count as
    // clear.
    if (length > 1e-3f) {
        auto& physics = world().subsystem<rexo::PhysicsWorld>();
        const uint32_t knocked = rexo::layerBit(kLayerKnocked);
        rexo::RaycastHit hit;
        if (physics.sphereCast(seen, SightRadius, line, length, hit, knocked))
            inTheWay.push_back(hit.gameObject);
        if (physics.sphereCast(eye, SightRadius, -line, length, hit, knocked))
            inTheWay.push_back(hit.gameObject);
    }
    for (Piece& p : pieces_) p.inTheWay = false;
    for (rexo::GameObject* object : inTheWay) {
        if (!object) continue;
        // Both casts can hit the same piece, which must keep one entry and its fade so far.
        auto known =
            std::find_if(pieces_.begin(), pieces_.end(), [&](const Piece& p) { return p.object == object; });
        if (known == pieces_.end()) known = pieces_.insert(pieces_.end(), Piece{object});
        known->inTheWay = true;
    }
    for (Piece& p : pieces_) {
        if (!p.object) continue;
        const float before = p.fadedOut;
        p.fadedOut = rexo::mathf::clamp01(p.fadedOut + (p.inTheWay ? step : -step));
        // Renderers are touched only on a change, so a piece held at full fade costs no walk
        // through its children.
        if (p.fadedOut != before) Show(*p.object, FadedShown(p.fadedOut, FadeDepth));
    }
    // Comes after Show, so a piece reaching 0 gets its last update before its entry goes.
    std::erase_if(pieces_, [](const Piece& p) { return !p.object || (!p.inTheWay && p.fadedOut == 0); });
}

void SightLineFade::Show(rexo::GameObject& piece, float amount) {
    for (rexo::MeshRenderer* r : piece.getComponentsInChildren<rexo::MeshRenderer>()) r->setFade(amount);
}

}  // namespace game
