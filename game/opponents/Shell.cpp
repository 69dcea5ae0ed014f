/*
 * Gives a shell two ways to end: a timer started in Start, and the first trigger contact, which
 * plays the blast and schedules removal. The object stays active between blast and removal so that
 * effects attached to it can go on.
 */
#include "game/opponents/Shell.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"

namespace game {

void Shell::Start() {
    startRoutine(expire());
}

rexo::Routine Shell::expire() {
    co_await rexo::WaitSeconds{lifeTime};
    world().destroy(gameObject());
}

void Shell::OnTriggerEnter(rexo::Collider&) {
    // One blast: the shell stops and hides at once, its effect plays out before it is removed.
    if (blasted_) return;
    // Set before anything else, so further contacts in the time before removal can't start a
    // second blast.
    blasted_ = true;
    if (rexo::ParticleSystem* fx = m_ExplosionParticles.get()) fx->play();
    if (rexo::AudioSource* sound = m_ExplosionAudio.get()) sound->play();
    if (auto* body = gameObject().getComponent<rexo::Rigidbody>()) {
        // The velocity is cleared while the body is still dynamic; once kinematic, gravity and
        // forces no longer move it.
        body->setVelocity({});
        body->setKinematic(true);
    }
    if (auto* collider = gameObject().getComponent<rexo::Collider>()) collider->setEnabled(false);
    if (auto* renderer = gameObject().getComponent<rexo::MeshRenderer>()) renderer->setEnabled(false);
    world().destroy(gameObject(), kRemoveAfterBlast);
}

}  // namespace game
