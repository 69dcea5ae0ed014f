/*
 * Runs an armoured unit from its first health value to its death. RecieveDamage lowers TankHealth,
 * redraws the bar and, at zero or below, shows the blasts, lets the derived kind add its part
 * through blasted and calls ForceObj, which counts the kill, knocks the body away, throws the
 * parts and checks the level target. TargetPos links the rest: Settarget fills it a second after
 * Start, and aimPivot and chase do nothing while it is null.
 */
#include "game/opponents/ArmouredUnit.h"

#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/math/random.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/log.h"
#include "game/common/Layers.h"
#include "game/level/LevelServices.h"
#include "game/level/PlayArea.h"
#include "game/opponents/BulletType.h"
#include "game/opponents/LevelState.h"
#include "game/opponents/MyBullet.h"

namespace game {
namespace {

// The kinds that count a death, by the dying object's exact tag. Tanks and robots switch their blast
// effect off again at the end of their step.
struct DeathRow {
    std::string_view tag;
    KillKind kind;
    bool blastOffAfter;
};
constexpr DeathRow kDeathRows[] = {
    {"militarytanker", KillKind::Tank, true},
    {"wallstatue", KillKind::Statue, false},
    {"MailBox", KillKind::MailBox, false},
    {"Robot", KillKind::Robot, true},
};

void SetActive(const rexo::Ref<rexo::GameObject>& obj, bool on) {
    if (rexo::GameObject* o = obj.get()) o->setActive(on);
}

}  // namespace

void ArmouredUnit::Start() {
    TankHealth = TankMainHealth;
    invoke("Settarget", kSetTargetDelay, [this] { Settarget(); });
    if (rexo::GameObject* bar = HealthObj.get()) {
        rexo::Vec3 at = bar->transform().localPosition();
        bar->transform().setLocalPosition({at.x, at.y, -0.1f});
    }
}

void ArmouredUnit::Settarget() {
    TargetPos = SelectedDino();
}

void ArmouredUnit::aimPivot() {
    rexo::GameObject* pivot = RefPoint.get();
    rexo::GameObject* target = TargetPos.get();
    if (NeedRotation && pivot && target)
        pivot->transform().lookAt(target->transform().position() + rexo::Vec3{0, CoorectionHeight, 0});
}

void ArmouredUnit::chase() {
    rexo::NavMeshAgent* agent = m_agent.get();
    rexo::GameObject* target = TargetPos.get();
    // IsBlasted is set before the knock-away, so a dead unit gets no new destination.
    if (!IsBlasted && !IsFixedPostion && agent && agent->isActiveAndEnabled() && target)
        agent->setDestination(target->transform().position());
}

void ArmouredUnit::launch() const {
    // BulletCount is read but not advanced here; moving on to the next projectile is left to the
    // caller.
    if (rexo::GameObject* muzzle = firepoint.get())
        BulletType::LaunchArmyShot(BulletCount, muzzle->transform());
}

void ArmouredUnit::ShotDino() {
    if (!HasGun || HoldFire()) return;
    HurtDino(DamagePercent, DinoHurt{true, 0});
}

void ArmouredUnit::RecieveDamage(int damge) {
    TankHealth -= damge == 0 ? SelectedDinoDamage() : static_cast<float>(damge);
    // With 100 main health and a hit of 30, fill is 0.7 and becomes the bar's x scale; y and z
    // stay as they were.
    float fill = TankHealth / TankMainHealth;
    if (rexo::GameObject* bar = HealthObj.get()) {
        rexo::Vec3 s = bar->transform().localScale();
        bar->transform().setLocalScale({fill, s.y, s.z});
    }
    if (fill > 0) return;
    IsBlasted = true;
    SetActive(BlastEffect, true);
    SetActive(HealthObj, false);
    DeathBlast.instantiate(world(), transform().position(), rexo::Quat::identity());
    // Runs before ForceObj, so what the derived kind does here is done before the body is retagged
    // and pushed.
    blasted();
    ForceObj(force_obj, gameObject(), false, true);
    SetActive(DestroyObj, false);
}

void ArmouredUnit::ForceObj(int speed, rexo::GameObject& obj, bool _remove, bool noY) {
    // The tag must be read before it is replaced below; once retagged, the object matches no row
    // and a further call adds no second kill.
    for (const DeathRow& row : kDeathRows) {
        if (!obj.compareTag(row.tag)) continue;
        KillCountStep(row.kind, obj.transform().position());
        if (row.blastOffAfter) SetActive(BlastEffect, false);
        break;
    }
    obj.setTag("SecondHit");
    obj.setLayer(kLayerKnocked);
    if (speed <= 0) {
        obj.setTag("Finish");
    } else {
        auto* body = obj.getComponent<rexo::Rigidbody>();
        if (!body) body = &obj.addComponent<rexo::Rigidbody>();
        if (noY) body->setConstraints(body->constraints() | rexo::kFreezePositionY);
        // Always towards -x, whichever way the dinosaur faces.
        body->addForce({-3.0f * speed, 2.0f * speed, 0});
        rexo::log::info("army", "destroy " + obj.name());
        // Removes the Rigidbody, not the object, after 3 s.
        obj.world().destroy(*body, kBodyLifetime);
    }
    if (_remove) obj.setActive(false);
    throwParts(speed);
    // The kill step above has to come first for this check to see the new count.
    CheckLevelTarget();
    if (rexo::GameObject* next = Nextmission.get()) {
        PlayArea::IsIn_missionComplete = true;
        next->setActive(true);
        if (PlayArea* level = PlayArea::mYScript.get()) level->MissionCompleteIn();
    }
}

// With speed 50 a part gets a force between -250 and 250 along x and between 100 and 250 upwards;
// with speed 0 it is merely released to gravity.
void ArmouredUnit::throwParts(int speed) const {
    for (const rexo::Ref<rexo::Rigidbody>& part : ChildObjectForBlast) {
        rexo::Rigidbody* body = part.get();
        if (!body) continue;
        body->setKinematic(false);
        body->setUseGravity(true);
        float a = static_cast<float>(rexo::Random::range(-5, 5)),
              b = static_cast<float>(rexo::Random::range(2, 5));
        body->addForce({speed * a, speed * b, 0});
    }
}

}  // namespace game
