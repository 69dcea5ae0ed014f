/*
 * Resolves a hit on a blastable object, with flags choosing between a pick-up and a heavy blast. A
 * pick-up gives its reward, switches its object off and leaves a timed call to hide its text. The
 * heavy object is thrown and hidden, and its box may stay on as a larger trigger through which
 * OnTriggerEnter throws loose pieces. objectBlasted opens that second stage, and timed calls to
 * diablecoll and NormaliseObject wind it down.
 */
#include "game/opponents/Hit_Rdx.h"

#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/store/kv_store.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/level/Dino_Obj.h"
#include "game/level/LevelServices.h"
#include "game/state/MyGameprefs.h"

namespace game {
namespace {

constexpr float kUpwards = 3;

void AddToStored(std::string_view key, int amount) {
    rexo::Prefs::SetInt(key, rexo::Prefs::GetInt(key) + amount);
}

}  // namespace

void Hit_Rdx::BlastObject() {
    if (rexo::GameObject* arrow = DestroyBlasterArrow.get()) arrow->setActive(false);
    if (IsHelath_obj) {
        // The pick-up refills the dinosaur's health.
        rexo::log::info("pickup", "PlayerHealth Increased::");
        // Heals by the full main health, so the refill does not depend on how much was lost.
        if (const Dino_Obj* dino = Dino_Obj::mee.get()) HealDino(dino->DinoMainHealth);
        collect();
        showText(RefillEnergy.get(), "FullHealth", &Hit_Rdx::FullHealth);
    } else if (IsCoins_obj) {
        AddToStored(MyGameprefs::TotalMoney, kCoins);
        collect();
        showText(CashDisplayText.get(), "CashDisplay", &Hit_Rdx::CashDisplay);
    } else if (IsLivesEnergy_obj) {
        AddToStored(MyGameprefs::NoOfEnergies, 1);  // its text announces one more energy
        collect();
        showText(EnergyBar.get(), "Energy", &Hit_Rdx::Energy);
    } else if (isAlive) {
        // Runs once, since blastHeavy clears isAlive. Pick-ups do not test that flag; collect
        // switches their object off instead.
        blastHeavy();
    }
}

void Hit_Rdx::BlastandKill() {
    rexo::log::info("pickup", "blast obj");
    BlastObject();
}

void Hit_Rdx::collect() {
    if (rexo::GameObject* effect = ObjParticle.get()) {
        // Detached first, or the effect would disappear with the object switched off below.
        effect->transform().setParent(nullptr);
        effect->setActive(true);
    }
    gameObject().setActive(false);
}

// Timed calls run on an inactive object too, so the hide still comes after the pick-up is switched off.
void Hit_Rdx::showText(rexo::Text* text, const char* hide, void (Hit_Rdx::*hider)()) {
    // Without a text the panel stays hidden too, because no timed call would follow to take it
    // down.
    if (!text) return;
    if (rexo::Image* panel = TextBGImg.get()) panel->gameObject().setActive(true);
    text->gameObject().setActive(true);
    // The string names the timed call, while the member pointer is what actually runs.
    invoke(hide, kTextTime, [this, hider] { (this->*hider)(); });
}

void Hit_Rdx::hideText(rexo::Text* text) {
    if (rexo::Image* panel = TextBGImg.get()) panel->gameObject().setActive(false);
    if (text) text->gameObject().setActive(false);
}

void Hit_Rdx::CashDisplay() {
    hideText(CashDisplayText.get());
}

void Hit_Rdx::Energy() {
    hideText(EnergyBar.get());
}

void Hit_Rdx::FullHealth() {
    hideText(RefillEnergy.get());
}

void Hit_Rdx::blastHeavy() {
    isAlive = false;
    // From now on OnTriggerEnter throws the "rdxBox" pieces it meets; before the blast it ignores
    // them.
    objectBlasted = true;
    if (rexo::GameObject* effect = blastParticle.get()) effect->setActive(true);
    auto* body = getComponent<rexo::Rigidbody>();
    if (body) {
        // At mass 5 the same force gives a fifth of the acceleration that a thrown piece of mass 1
        // gets.
        body->setMass(5);
        body->addExplosionForce(radius, transform().position(), power, kUpwards);
    }
    if (auto* renderer = getComponent<rexo::MeshRenderer>()) {
        renderer->setMaterial(objectBlastMaterial);
        renderer->setEnabled(false);
    }
    if (body) body->addForce({0, 10, 0});
    auto* box = getComponent<rexo::BoxCollider>();
    if (!box) return;
    if (DisableCollider) {
        // With the box off there is no trigger, so this object throws no pieces through it.
        box->setEnabled(false);
        return;
    }
    box->setTrigger(true);
    // A box of side 1 becomes 6 and reaches 2.5 further on each side.
    box->setSize(box->size() + rexo::Vec3::one() * kGrowth);
    // A contact made after the blast resets the size 1.5 s later, when this call has already
    // switched the box off: contact at 0.4 s, box off at 1 s, reset at 1.9 s.
    invoke("diablecoll", kTriggerTime, [this] { diablecoll(); });
}

void Hit_Rdx::NormaliseObject() {
    if (auto* box = getComponent<rexo::BoxCollider>()) box->setSize(rexo::Vec3::one());
}

void Hit_Rdx::diablecoll() {
    if (auto* box = getComponent<rexo::BoxCollider>()) box->setEnabled(false);
}

void Hit_Rdx::OnTriggerEnter(rexo::Collider& other) {
    rexo::GameObject& obj = other.gameObject();
    if (obj.compareTag("rdxBox") && objectBlasted) {
        throwPiece(obj);
        normaliseLater();
    } else if (obj.compareTag("Enemy") || obj.compareTag("blastObject")) {
        normaliseLater();
    }
}

void Hit_Rdx::throwPiece(rexo::GameObject& piece) {
    auto* body = piece.getComponent<rexo::Rigidbody>();
    // Pieces may come without a body; one is added so that the forces below have something to act
    // on.
    if (!body) body = &piece.addComponent<rexo::Rigidbody>();
    body->setUseGravity(true);
    // A trigger passes through things; as a solid box the thrown piece can land and collide.
    if (auto* box = piece.getComponent<rexo::BoxCollider>()) box->setTrigger(false);
    body->setMass(1);
    body->addExplosionForce(radius, transform().position(), power, kUpwards);
    // A straight upward push on top of the explosion, which pushes away from this object's
    // position.
    body->addForce({0, 100, 0});
}

void Hit_Rdx::normaliseLater() {
    invoke("NormaliseObject", kNormaliseDelay, [this] { NormaliseObject(); });
}

}  // namespace game
