/*
 * Keeps an object's map icon near the dinosaur by recomputing its place after each frame's
 * updates. Start unparents the icon and sets detached_, and from then on this component must hide,
 * show and destroy it, since the object's own hierarchy no longer does. LateUpdate does nothing
 * until both the icon and the dinosaur's object are known.
 */
#include "game/level/CheckMapobject.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/math/quat.h"
#include "game/level/DinoController.h"
#include "game/level/MapIcon.h"

namespace game {

using rexo::Vec3;

void CheckMapobject::Start() {
    if (Iconobj) Iconobj->transform().setPosition(transform().position());
    if (DinoController* dino = DinoController::myScript.get()) {
        _playerref = dino;
        Playerobj = &dino->gameObject();
    }
    if (Iconobj) {
        Iconobj->transform().setParent(nullptr);
        detached_ = true;
    }
}

bool CheckMapobject::IsDown(const rexo::GameObject& object) {
    return object.tag() == "SecondHit" || object.tag() == "Finish";
}

void CheckMapobject::Place(rexo::Transform& marker, Vec3 at) {
    // The parent test comes first because localPosition equals the world position only for a
    // marker without a parent.
    if (marker.parent() || marker.localPosition() != at) marker.setPosition(at);
}

void CheckMapobject::LateUpdate() {
    rexo::GameObject* iconObject = Iconobj.get();
    if (!iconObject || !Playerobj) return;
    if (detached_ && IsDown(gameObject())) {
        iconObject->setActive(false);
        if (LargeMapIcon) LargeMapIcon->setActive(false);
        return;
    }
    const Vec3 dino = Playerobj->transform().position();
    const Vec3 object = transform().position();
    currentpos = {object.x, 0, object.z};
    playerpos = dino - currentpos;
    // With the dinosaur at x 0 and the object at x 80, playerpos is -80, clamped to -50, so the
    // icon lands at x 50 and is drawn at 0.75. At x 30 nothing is clamped and the icon sits on the
    // object, at height 0.
    newpos = Vec3::clampMagnitude(playerpos, PinRadius);
    Place(iconObject->transform(), dino - newpos);
    // The MapIcon is looked up again only when none is cached or Iconobj now refers to another
    // object.
    if (!picture_ || &picture_->gameObject() != iconObject) picture_ = iconObject->getComponent<MapIcon>();
    if (MapIcon* icon = picture_.get())
        icon->scale = playerpos.sqrLength() > PinRadius * PinRadius ? PinnedScale : 1;
    Newdir = (dino - object).normalized();
    // A zero direction has no rotation, so rot keeps its last value.
    if (Newdir.sqrLength() > 0) rot = rexo::Quat::lookRotation(Newdir).eulerAngles();
}

// The icon follows the object's activity only once detached; before, it is the object's own child.
void CheckMapobject::ShowIcon(bool on) {
    if (detached_ && Iconobj) Iconobj->setActive(on);
}

void CheckMapobject::OnDestroy() {
    if (detached_ && Iconobj) world().destroy(*Iconobj);
}

}  // namespace game
