/*
 * Watches the distance to the dinosaur, starts a repeating volley once and breaks the drone up
 * when its health is gone. Update aims the cannons and sets the schedule going; from then on Shoot
 * runs on its timer and looks only at health, not at range. ApplyDamage lowers the health, shows
 * it on the bar and at zero calls ForceObj. That counts the kill, retags the wreck, throws the
 * pieces and then checks the level target and the next mission.
 */
#include "game/opponents/DroneController.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/math/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/log.h"
#include "engine/render/particle_system.h"
#include "game/common/Layers.h"
#include "game/level/DinoController.h"
#include "game/level/LevelServices.h"
#include "game/level/PlayArea.h"
#include "game/opponents/BulletType.h"
#include "game/opponents/LevelState.h"

namespace game {
namespace {

void SetActive(const rexo::Ref<rexo::GameObject>& obj, bool on) {
    if (rexo::GameObject* o = obj.get()) o->setActive(on);
}

void LaunchAt(int child, const rexo::Ref<rexo::Transform>& muzzle) {
    if (rexo::Transform* at = muzzle.get()) BulletType::LaunchArmyShot(child, *at);
}

}  // namespace

void DroneController::Start() {
    // Overwrites any mf_Health set in the scene; mf_MainHealth is the value to tune.
    mf_Health = mf_MainHealth;
    mg_Target = SelectedDino();
    if (rexo::GameObject* bar = mg_HealthObj.get()) {
        rexo::Vec3 at = bar->transform().localPosition();
        bar->transform().setLocalPosition({at.x, at.y, -0.1f});
    }
}

void DroneController::Update() {
    rexo::GameObject* target = mg_Target.get();
    if (mf_Health <= 0 || !target) return;
    const rexo::Vec3 aim = target->transform().position();
    _dist = rexo::Vec3::distance(transform().position(), aim);
    // Out of range only the aiming stops; a schedule already started keeps firing.
    if (_dist > mf_DisttoShoot) return;
    for (const rexo::Ref<rexo::GameObject>& cannon : mg_Canons)
        if (rexo::GameObject* c = cannon.get()) c->transform().lookAt(aim + rexo::Vec3{0, kAimRaise, 0});
    // Nothing in this class clears the flag, so the schedule starts once per drone. Without it
    // every frame in range would add another one.
    if (mb_CanShoot) return;
    rexo::log::info("army", "---- Shoot Now");
    mb_CanShoot = true;
    // Volleys come 1.0, 1.7, 2.4 s after the dinosaur is first in range, and so on.
    invokeRepeating("Shoot", kFirstVolley, kVolleyRate, [this] { Shoot(); });
}

void DroneController::Shoot() {
    // The schedule is not cancelled at death; this test makes its remaining calls do nothing.
    if (mf_Health <= 0) return;
    // A count of 1 launches children 2 and 1, the next volley 3 and 2, up to 21 and 20. The count
    // is then 21, above kLastChild, so it restarts at 1.
    int c = BulletCount > kLastChild ? 1 : BulletCount;
    BulletCount = c + 1;
    for (const rexo::Ref<rexo::ParticleSystem>& flash : FireEffect)
        if (rexo::ParticleSystem* f = flash.get()) f->play();
    // The second shot of a volley takes the child the first one took in the volley before.
    LaunchAt(BulletCount, mt_FirePos[0]);
    LaunchAt(BulletCount - 1, mt_FirePos[1]);
    // It hurts at once, whether the shots hit or the level is still being played.
    if (DinoController* dino = DinoController::myScript.get()) dino->ApplyDamagetoDino(kVolleyDamage);
}

void DroneController::ApplyDamage() {
    if (mf_Health > 0)
        mf_Health -= SelectedDinoDamage() * 0.5f;
    else
        rexo::log::info("army", "---- Drone Blast");
    rexo::GameObject* bar = mg_HealthObj.get();
    // With a dinosaur damage of 20 a hit takes 10, so 60 health becomes 50 and the bar's x scale
    // about 0.83.
    float fill = mf_Health / mf_MainHealth;
    if (bar) {
        rexo::Vec3 s = bar->transform().localScale();
        bar->transform().setLocalScale({fill, s.y, s.z});
        // Read back from the bar, so its scale decides the death; a drone without a bar uses the
        // ratio itself.
        fill = bar->transform().localScale().x;
    }
    if (fill > 0) return;
    SetActive(mg_BlastEffect, true);
    // Switching off the parent hides the bar along with anything else under that parent.
    if (bar && bar->transform().parent()) bar->transform().parent()->gameObject().setActive(false);
    SetActive(mg_EnemyPoint, false);
    DeathBlast.instantiate(world(), transform().position(), rexo::Quat::identity());
    ForceObj(force_obj, gameObject(), false, false);
}

void DroneController::ForceObj(int speed, rexo::GameObject& obj, bool, bool) {
    rexo::log::info("army", "blasted " + obj.tag());
    // Must be tested before the retag below, which keeps a later call on the same object from
    // counting the kill twice.
    if (obj.compareTag("Drone")) {
        KillCountStep(KillKind::Drone, obj.transform().position());
        SetActive(mg_BlastEffect, false);
    }
    obj.setTag("SecondHit");
    obj.setLayer(kLayerKnocked);
    throwPieces(speed);
    // Only the drone's own object gets a falling body; another object passed in is just retagged
    // and moved to the other layer.
    if (&obj == &gameObject()) fall();
    CheckLevelTarget();
    if (rexo::GameObject* next = Nextmission.get()) {
        // Raised before the next mission's object wakes. From here on BarrelBlast::ShotDino takes
        // no more health either.
        PlayArea::IsIn_missionComplete = true;
        next->setActive(true);
        if (PlayArea* level = PlayArea::mYScript.get()) level->MissionCompleteIn();
    }
}

void DroneController::throwPieces(int speed) const {
    for (const rexo::Ref<rexo::Rigidbody>& piece : mlist_Obj) {
        rexo::Rigidbody* body = piece.get();
        if (!body) continue;
        // A kinematic body ignores forces, so this has to come before addForce.
        body->setKinematic(false);
        body->setUseGravity(true);
        // The integer range leaves out its upper bound: a is -5 to 4 and b is 2 to 4. At speed 50
        // a piece gets -250 to 200 sideways and 100 to 200 upwards.
        const float a = static_cast<float>(rexo::Random::range(-5, 5)),
                    b = static_cast<float>(rexo::Random::range(2, 5));
        body->addForce({speed * a, speed * b, 0});
        body->setAngularVelocity({static_cast<float>(rexo::Random::range(-1, 1)),
                                  static_cast<float>(rexo::Random::range(-1, 1)),
                                  static_cast<float>(rexo::Random::range(-1, 1))});
    }
}

// The wreck drops to the ground instead of hanging in the air where it died; it is not pushed.
void DroneController::fall() {
    // An existing body is left as it is; a new one falls under gravity.
    if (!getComponent<rexo::Rigidbody>()) gameObject().addComponent<rexo::Rigidbody>();
}

}  // namespace game
