/*
 * Turns the message "fire" into one shell: a copy made at the muzzle, put on its side's layer and
 * pushed off with a force, followed by smoke and sound. Without a muzzle or a copy it stops before
 * any of these effects.
 */
#include "game/opponents/weaponFire.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/math/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/log.h"
#include "engine/render/particle_system.h"
#include "game/common/Layers.h"

namespace game {

void weaponFire::Awake() {
    m_AudioSource = gameObject().getComponentInParent<rexo::AudioSource>();
    rexo::Transform* root = &transform();
    while (root->parent()) root = root->parent();
    // Read once, so retagging the root later does not change the layer of its shells.
    _tag = root->gameObject().tag();
}

bool weaponFire::OnMessage(std::string_view message) {
    if (message != "fire") return false;
    fire();
    return true;
}

void weaponFire::fire() {
    rexo::log::info("turret", "shot");
    rexo::Transform* muzzle = Gun_End.get();
    if (!muzzle) return;
    rexo::GameObject* shell = Shell.instantiate(world(), muzzle->position(), muzzle->rotation());
    if (!shell) return;
    // Small beside the default force of 5000: a sideways 20 bends the path by about 0.23 degrees.
    rexo::Vec3 spread{rexo::Random::range(-randomDir, randomDir), rexo::Random::range(-randomDir, randomDir),
                      rexo::Random::range(-randomDir, randomDir)};
    // A negative layer means that the tag names none; the shell then keeps its template's layer.
    if (int layer = LayerByName(_tag); layer >= 0) shell->setLayer(layer);
    if (auto* body = shell->getComponent<rexo::Rigidbody>())
        body->addForce(spread + muzzle->forward() * shellSpeed);
    if (rexo::ParticleSystem* smoke = m_smokeBarrel.get()) smoke->play();
    if (rexo::AudioSource* source = m_AudioSource.get(); source && soundFire) source->playOneShot(soundFire);
}

}  // namespace game
