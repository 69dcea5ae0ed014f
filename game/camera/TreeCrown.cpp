#include "game/camera/TreeCrown.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/render/mesh_renderer.h"

namespace game {

void TreeCrown::Awake() {
    renderer_ = getComponent<rexo::MeshRenderer>();
    at_ = &transform();
}

void TreeCrown::OnEnable() {
    world().subsystem<TreeCrowns>().live().add(*this);
}

void TreeCrown::OnDisable() {
    if (TreeCrowns* crowns = world().findSubsystem<TreeCrowns>()) crowns->live().remove(*this);
}

bool TreeCrown::Bounds(rexo::Vec3& centre, rexo::Vec3& half) const {
    if (!renderer_) return false;
    centre = renderer_->boundsCenter();
    half = renderer_->boundsExtents();
    return true;
}

bool TreeCrown::KeptBounds(rexo::Vec3& centre, rexo::Vec3& half) {
    if (const uint64_t stamp = at_->changeStamp(); stamp != keptStamp_) {
        kept_ = Bounds(keptCentre_, keptHalf_);
        keptStamp_ = stamp;
    }
    centre = keptCentre_;
    half = keptHalf_;
    return kept_;
}

void TreeCrown::FadeStep(float step, float depth) {
    fadedOut_ = rexo::mathf::clamp01(fadedOut_ + (inTheWay_ ? step : -step));
    if (renderer_) renderer_->setFade(FadedShown(fadedOut_, depth));
}

float TreeCrown::Shown() const {
    return renderer_ ? renderer_->fade() : 1;
}

void TreeCrown::Restore() {
    inTheWay_ = false;
    fadedOut_ = 0;
    if (renderer_) renderer_->setFade(1);
}

}  // namespace game
