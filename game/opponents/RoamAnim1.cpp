/*
 * Drives an animal from its distance to the dinosaur: out of range it only winds SpeedToLook down,
 * in range it is turned, moved along its own forward axis and set walking or running. SpeedToLook
 * carries over between frames and scales the animal's position when look picks a heading. CallDied
 * and a fatal bump both set Is_Died, which ends the work in Update.
 */
#include "game/opponents/RoamAnim1.h"

#include "engine/anim/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/platform/log.h"
#include "game/opponents/LevelState.h"

namespace game {
namespace {

void Play(rexo::GameObject* model, std::string_view clip, bool fade) {
    // A missing model or clip player is ignored here, so callers may pass an empty reference.
    auto* clips = model ? model->getComponent<rexo::ClipPlayer>() : nullptr;
    if (!clips) return;
    if (fade)
        clips->crossFade(clip);
    else
        clips->play(clip);
}

}  // namespace

void RoamAnim1::Start() {
    DistanceToFind = 80;
    Is_Died = false;
    if (auto* sound = getComponent<rexo::AudioSource>()) sound->setLoop(true);
}

rexo::GameObject* RoamAnim1::dino() const {
    return Dinos ? Dinos.get() : SelectedDino();
}

void RoamAnim1::Update() {
    rexo::GameObject* model = Animal1.get();
    rexo::GameObject* target = dino();
    // Stopping at Is_Died also keeps the walk or run clip from fading over the death clip.
    if (Is_Died || !model || !target) return;
    const rexo::Vec3 d = target->transform().position();
    DistanceBt = rexo::Vec3::distance(model->transform().position(), d);
    if (DistanceBt > static_cast<float>(DistanceToFind)) {
        if (SpeedToLook > 0) SpeedToLook -= kLookStep;
        return;
    }
    look(*model, d);
    rexo::Transform& body = model->transform();
    const rexo::Vec3 ahead = Is_ToFixAngle ? body.forward() : -body.forward();
    body.setPosition(body.position() + ahead * (Animal1Speed * rexo::Time::deltaTime()));
    if (SpeedToLook <= kLookMax) SpeedToLook += kLookStep;
    if (Is_Hunt) {
        Play(model, "RunNew", true);
        // Set after this frame's step, so the hunting speed counts from the next frame on, and
        // nothing here lowers it again when Is_Hunt is cleared.
        Animal1Speed = kHuntSpeed;
    } else {
        Play(model, "WalkNew", true);
    }
    if (SpeedToLook <= kLookMax) SpeedToLook += kLookStep;
}

// The look rules as the scene sets them: the points s x A + D and s x A - D are the animal's own choice of
// heading, not the dinosaur's position.
void RoamAnim1::look(rexo::GameObject& model, rexo::Vec3 d) {
    // On one axis, with A = 10, D = 30 and s = 0.5, both flags set give 5 + 30 = 35, and exactly
    // one set gives 5 - 30 = -25. With neither set the model faces the dinosaur directly, at its
    // own height so that it doesn't tilt.
    const rexo::Vec3 a = model.transform().position();
    const float s = SpeedToLook;
    rexo::Vec3 at = d;
    if (TowardsDino && Is_ToFixAngle)
        at = a * s + d;
    else if (TowardsDino != Is_ToFixAngle)
        at = a * s - d;
    else {
        model.transform().lookAt({d.x, a.y, d.z});
        return;
    }
    transform().lookAt({at.x, transform().position().y, at.z});
}

void RoamAnim1::stopSound() {
    if (auto* sound = getComponent<rexo::AudioSource>()) sound->stop();
}

void RoamAnim1::CallDied() {
    if (rexo::GameObject* model = Animal1.get()) {
        Play(model, "DieNew", false);
        if (rexo::Transform* dead = model->transform().child(1)) dead->gameObject().setActive(true);
        if (rexo::Transform* living = model->transform().child(0)) living->gameObject().setActive(false);
    }
    stopSound();
    Is_Died = true;
}

void RoamAnim1::OnCollisionEnter(const rexo::Collision& collision) {
    // The Is_Died test keeps a second bump from restarting the death clip.
    if (Is_Died || collision.collider.isTrigger() || !collision.gameObject.compareTag("Dinos")) return;
    Play(Animal1.get(), "DieNew", false);
    rexo::log::info("animal", "Dino");
    stopSound();
    Is_Died = true;
}

}  // namespace game
