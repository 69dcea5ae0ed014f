#include "game/camera/SightLineFade.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "game/camera/TreeCrown.h"

namespace game {

using rexo::Vec3;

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
}

void SightLineFade::ShowFades(bool on) {
    if (auto* camera = getComponent<rexo::Camera>()) camera->setShowsFades(on);
}

void SightLineFade::LateUpdate() {
    if (!focus) return;
    const Vec3 eye = transform().position(), seen = focus->position();
    for (TreeCrown* crown : world().subsystem<TreeCrowns>().live().items()) {
        Vec3 centre, half;
        if (!crown->Bounds(centre, half)) continue;
        const float radius = crown->InTheWay() ? SightRadius + LeaveMargin : SightRadius;
        const bool inTheWay = Crosses(eye, seen, centre, half, radius);
        if (inTheWay == crown->InTheWay()) continue;
        crown->SetInTheWay(inTheWay);
        if (inTheWay && crown->FadedOut() == 0) fading_.emplace_back(crown);
    }
    const float step = rexo::Time::deltaTime() / FadeSeconds;
    for (const auto& crown : fading_)
        if (crown) crown->FadeStep(step, FadeDepth);
    std::erase_if(fading_,
                  [](const rexo::Ref<TreeCrown>& c) { return !c || (!c->InTheWay() && c->FadedOut() == 0); });
}

}  // namespace game
