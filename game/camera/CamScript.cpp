/*
 * Moves the camera rig between views on a button press. BtnClick releases the rig and hands it to
 * a tween, and Arrive, run when the tween completes, either wakes the follow camera or attaches
 * the rig to its place. CamCount advances before the move, so it names the view being headed for.
 */
#include "game/camera/CamScript.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/platform/log.h"
#include "engine/tween/tweens.h"
#include "game/camera/CameraSmoothFollowWithRotation.h"
#include "game/camera/LevelLink.h"

namespace game {

int CamScript::NextView(int count) {
    switch (count) {
        case 0:
            return 1;
        case 1:
            return 2;
        case 2:
            return 0;
        default:
            return 1;
    }
}

void CamScript::BtnClick() {
    rexo::log::info("camera", "cam click " + std::to_string(CamCount));
    CamCount = NextView(CamCount);
    const std::vector<rexo::Transform*> places = LevelLink::CamPositions();
    // The index has already advanced, so a press without a usable place moves nothing, yet the
    // next press goes on from there.
    if (!Target || CamCount >= static_cast<int>(places.size()) || !places[CamCount]) return;
    rexo::Ref<rexo::Transform> place(*places[CamCount]);
    rexo::Transform& rig = Target->transform();
    // An earlier move still under way would pull the same rig towards another place.
    rexo::tween::cancel(*Target);
    // Off its old position (which moves with the dinosaur), and the follow camera rests during the move.
    rig.setParent(nullptr);
    if (follow) follow->setEnabled(false);
    if (aimRig) aimRig->setEnabled(false);
    rig.setRotation(place->rotation());
    const rexo::Vec3 from = rig.position();
    rexo::Ref<rexo::Transform> moved(rig);
    // The position rides on the walking dinosaur: the move aims at where it is at each step.
    rexo::tween::value(*Target, 0, 1, MoveTime,
                       [moved, place, from](float t) {
                           // Either object can be destroyed during the move, hence the Refs
                           // checked at each step.
                           if (!moved || !place) return;
                           moved->setPosition(rexo::Vec3::lerp(from, place->position(), t));
                           moved->setRotation(place->rotation());
                       })
        .setEase(rexo::Ease::Linear)
        .setOnComplete([self = rexo::Ref<CamScript>(this), view = CamCount] {
            if (self) self->Arrive(view);
        });
}

void CamScript::Arrive(int view) {
    // A completion carrying an older view number than CamCount is ignored.
    if (view != CamCount || !Target) return;
    if (view == 0) {
        if (follow) follow->setEnabled(true);
        return;
    }
    const std::vector<rexo::Transform*> places = LevelLink::CamPositions();
    if (view < static_cast<int>(places.size()) && places[view]) Target->transform().setParent(places[view]);
    if (aimRig) aimRig->setEnabled(true);
}

}  // namespace game
