/*
 * Turns a radar arrow toward a mission icon and lets one arrow per mission kind through. In Update
 * a handler poses its radar and offers itself to RadarPicks with its distance; afterUpdate turns
 * the offers into picks, and LateUpdate shows or hides the arrow by them. The choice relies on
 * that order. A handler without a kind takes no part in it and goes by its own wish alone.
 */
#include "game/level/RadarHandler.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/level/CheckMapobject.h"
#include "game/level/CityTaskScript.h"
#include "game/level/DinoController.h"

namespace game {

using rexo::Vec3;

namespace {

Vec3 OnRadarPlane(Vec3 p) {
    // Only the height is replaced: (10, 35, 4) becomes (10, 2, 4), so the detached icon and the
    // radar lie in one plane.
    return {p.x, RadarHandler::RadarHeight, p.z};
}

}  // namespace

rexo::GameObject* RadarHandler::ArrowSprite() const {
    rexo::Transform* holder = RadarRef ? RadarRef->transform().child(0) : nullptr;
    rexo::Transform* arrow = holder ? holder->child(0) : nullptr;
    return arrow ? &arrow->gameObject() : nullptr;
}

void RadarHandler::Start() {
    if (!NeedRadarIcon || !MissionIcon) return;
    rexo::Transform& icon = MissionIcon->transform();
    if (MainIconMoveOut) {
        icon.setParent(nullptr);
        icon.setEulerAngles({90, 0, 0});
        icon.setPosition(OnRadarPlane(transform().position()));
        icon.setLocalScale(icon.localScale() * 5);
        if (RadarRef) RadarRef->transform().setParent(nullptr);
        // From here on this handler must place, show, hide and destroy both objects, as no parent
        // does it for them.
        detached_ = true;
    } else {
        icon.setLocalScale(icon.localScale() * ScaleVal);
    }
}

bool RadarHandler::StillWanted() const {
    if (CheckMapobject::IsDown(gameObject())) return false;
    const CityTaskScript* task = CityTaskScript::myScript.get();
    // Without a kind or a live task there is no count to meet, so only the target going down ends
    // the wish.
    if (!Kind || !task) return true;
    // With 3 required, a count of 2 still wants the arrow and a count of 3 does not.
    return CityTaskScript::KillCounter(*Kind) < task->RequiredOf(*Kind);
}

void RadarHandler::Update() {
    // Cleared before the early returns, so that a missing dinosaur or icon hides the arrow rather
    // than leaving last frame's wish.
    wantsArrow_ = false;
    if (!NeedRadarIcon || !MissionIcon || !RadarRef) return;
    const DinoController* dino = DinoController::myScript.get();
    if (!dino) return;
    // Targets move: the detached icon keeps to where the target is.
    if (detached_) CheckMapobject::Place(MissionIcon->transform(), OnRadarPlane(transform().position()));
    rexo::Transform& radar = RadarRef->transform();
    const Vec3 icon = MissionIcon->transform().position();
    PoseRadar(radar, OnRadarPlane(dino->transform().position()), icon);
    const float distance = Vec3::distance(icon, radar.position());
    wantsArrow_ = StillWanted() && distance > ArrowDistance;
    // Only targets that want an arrow make an offer; a finished one nearby cannot take the place
    // of one still needed.
    if (wantsArrow_ && Kind) world().subsystem<RadarPicks>().offer(*Kind, *this, distance);
}

// Detached, the radar moves only here: a pose from the same two points is the one it has.
void RadarHandler::PoseRadar(rexo::Transform& radar, Vec3 at, Vec3 icon) {
    if (detached_ && posed_ && posed_->at == at && posed_->icon == icon) return;
    radar.setPosition(at);
    // Closer than 0.001 units there is no usable direction, so the radar keeps its rotation.
    if ((icon - radar.position()).sqrLength() > 1e-6f) radar.lookAt(icon);
    posed_ = Pose{at, icon};
}

void RadarHandler::LateUpdate() {
    if (!NeedRadarIcon || !RadarRef) return;
    const bool show = wantsArrow_ && (!Kind || world().subsystem<RadarPicks>().picked(*Kind, *this));
    // The stored state starts empty, which equals neither true nor false, so the first pass sets
    // the arrow whatever the scene had.
    if (show == arrowShown_) return;
    if (rexo::GameObject* arrow = ArrowSprite()) {
        arrow->setActive(show);
        arrowShown_ = show;
    }
}

void RadarPicks::offer(MissionKind kind, RadarHandler& target, float distance) {
    Pick& best = offers_[static_cast<size_t>(kind)];
    // The comparison is strict: after an offer at 80, one at 65 replaces it, but another at 65
    // does not.
    if (!best.target || distance < best.distance) best = {&target, distance};
}

bool RadarPicks::picked(MissionKind kind, const RadarHandler& target) const {
    return picks_[static_cast<size_t>(kind)].target == &target;
}

void RadarPicks::afterUpdate(rexo::World&) {
    picks_ = offers_;
    // Each frame's choice starts from nothing, so a target that stops offering loses its pick.
    offers_ = {};
}

void RadarHandler::ShowDetached(bool on) {
    if (!detached_) return;
    if (MissionIcon) MissionIcon->setActive(on);
    if (RadarRef) RadarRef->setActive(on);
}

void RadarHandler::OnDestroy() {
    if (!detached_) return;
    if (MissionIcon) world().destroy(*MissionIcon);
    if (RadarRef) world().destroy(*RadarRef);
}

}  // namespace game
