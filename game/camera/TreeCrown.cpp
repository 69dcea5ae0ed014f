/*
 * Fades tree crowns and keeps a dense array of sight records in step with the live ones. A live
 * crown holds the index of its record and the record points back to it, so enabling appends a
 * record and disabling closes the gap; the in-the-way flag is held on both sides.
 */
#include "game/camera/TreeCrown.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/render/mesh_renderer.h"

namespace game {

void TreeCrown::Awake() {
    renderer_ = getComponent<rexo::MeshRenderer>();
}

void TreeCrown::OnEnable() {
    world().subsystem<TreeCrowns>().add(*this);
}

void TreeCrown::OnDisable() {
    if (TreeCrowns* crowns = world().findSubsystem<TreeCrowns>()) crowns->remove(*this);
}

void TreeCrown::SetInTheWay(bool on) {
    inTheWay_ = on;
    if (sight_ >= 0) world().subsystem<TreeCrowns>().sights()[sight_].inTheWay = on;
}

bool TreeCrown::Bounds(rexo::Vec3& centre, rexo::Vec3& half) const {
    if (!renderer_) return false;
    centre = renderer_->boundsCenter();
    half = renderer_->boundsExtents();
    return true;
}

void TreeCrown::FadeStep(float step, float depth) {
    // Only the linear progress is stored; easing happens on output. Progress 0.5 at depth 0.8
    // shows 1 - 0.8 * 0.5 = 0.6.
    fadedOut_ = rexo::mathf::clamp01(fadedOut_ + (inTheWay_ ? step : -step));
    if (renderer_) renderer_->setFade(FadedShown(fadedOut_, depth));
}

float TreeCrown::Shown() const {
    return renderer_ ? renderer_->fade() : 1;
}

void TreeCrown::Restore() {
    SetInTheWay(false);
    fadedOut_ = 0;
    if (renderer_) renderer_->setFade(1);
}

bool CrownSight::KeptBounds() {
    if (const uint64_t now = at->changeStamp(); now != stamp) {
        hasBounds = crown->Bounds(centre, half);
        stamp = now;
    }
    return hasBounds;
}

void TreeCrowns::add(TreeCrown& crown) {
    if (crown.sight_ >= 0) return;
    live_.add(crown);
    crown.sight_ = static_cast<int>(sights_.size());
    CrownSight& sight = sights_.emplace_back();
    sight.crown = &crown;
    sight.at = &crown.transform();
    sight.inTheWay = crown.inTheWay_;
}

void TreeCrowns::remove(TreeCrown& crown) {
    if (crown.sight_ < 0) return;
    live_.remove(crown);
    CrownSight& gone = sights_[crown.sight_];
    // The last record fills the gap and its crown learns the new index. If the crown is itself
    // last, this changes nothing and the -1 below still wins.
    gone = sights_.back();
    gone.crown->sight_ = crown.sight_;
    sights_.pop_back();
    crown.sight_ = -1;
}

}  // namespace game
