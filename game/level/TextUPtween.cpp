/*
 * Launches a reward marker once, at its start: fade, flight and removal are all scheduled
 * together, so nothing needs to run per frame.
 */
#include "game/level/TextUPtween.h"

#include "engine/core/fadable.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "game/level/Text_Up.h"

namespace game {
namespace {

void Fly(rexo::GameObject& marker, rexo::Vec2 target) {
    for (rexo::Fadable* part : marker.getComponents<rexo::Fadable>()) part->setAlpha(1);
    // The fade runs from 0.5 s to 1.0 s and the flight from 0.01 s to 1.01 s, so the marker
    // vanishes just as it arrives.
    rexo::tween::alpha(marker, 0, TextUPtween::kFadeTime)
        .setDelay(TextUPtween::kFadeDelay)
        .setEase(rexo::Ease::Linear);
    rexo::Transform* parent = marker.transform().parent();
    rexo::Vec3 to =
        parent ? Text_Up::ViewportToLocal(parent->gameObject(), target) : rexo::Vec3{target.x, target.y, 0};
    // ViewportToLocal returns a depth of 0; the marker keeps its own instead.
    to.z = marker.transform().localPosition().z;
    rexo::tween::moveLocal(marker, to, TextUPtween::kFlightTime)
        .setDelay(TextUPtween::kFlightDelay)
        .setEase(rexo::Ease::OutSine);
    marker.world().destroy(marker, TextUPtween::kLifetime);
}

}  // namespace

void TextUPtween::Start() {
    if (Is_Pos1) {
        Fly(gameObject(), kTarget1);
    } else if (Is_Pos2) {
        Fly(gameObject(), kTarget2);
    }
}

}  // namespace game
