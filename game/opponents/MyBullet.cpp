/*
 * Flies a reusable projectile from launch to recycling. Launch places and activates it, OnEnable
 * starts the steering period, and Update drives it until the range is used up. A trigger contact
 * goes through the tag table, shows an effect and recycles after a delay, while a solid collision
 * scores through FromBulletHit and recycles at once. Both kinds of contact pass meets first, and
 * canMove is the flag that tells a flying projectile from a spent one.
 */
#include "game/opponents/MyBullet.h"

#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/log.h"
#include "game/opponents/AttackDino.h"
#include "game/opponents/DroneController.h"
#include "game/opponents/Robot_AI.h"
#include "game/opponents/SoldierController.h"
#include "game/opponents/TanksAi.h"

namespace game {
namespace {

using rexo::GameObject;

// With Contains, "Robot2" still finds the robot row; with Exact, "Soldier2" finds none.
enum class TagMatch { Exact, Contains };

// Who takes a projectile's hit, first match wins. A damage of 0 stands for the dinosaur's own damage.
struct ProjectileTarget {
    TagMatch match;
    std::string_view tag;
    void (*hit)(GameObject&);
};

// The damage is a template argument because the table's function pointers take only the object. An
// object with the tag but without the component is left alone.
template <class T, int Damage>
void Receive(GameObject& o) {
    if (T* t = o.getComponent<T>()) t->RecieveDamage(Damage);
}

void HitDrone(GameObject& o) {
    if (auto* d = o.getComponent<DroneController>()) d->ApplyDamage();
}

void HitRival(GameObject& o) {
    if (auto* d = o.getComponent<AttackDino>()) d->ApplyDamage(2);
}

constexpr ProjectileTarget kTargets[] = {
    {TagMatch::Exact, "militarytanker", Receive<TanksAi, 0>},
    {TagMatch::Exact, "wallstatue", Receive<TanksAi, 0>},
    {TagMatch::Exact, "MailBox", Receive<TanksAi, 0>},
    {TagMatch::Exact, "Soldier", Receive<SoldierController, 0>},
    {TagMatch::Contains, "Drone", HitDrone},
    {TagMatch::Contains, "AttackDino", HitRival},
    {TagMatch::Contains, "Robot", Receive<Robot_AI, 1>},
};

// Null means no row fits, and hit then falls back to FromBulletHit.
const ProjectileTarget* TargetOf(const std::string& tag) {
    for (const ProjectileTarget& t : kTargets) {
        bool matches = t.match == TagMatch::Exact ? tag == t.tag : tag.find(t.tag) != std::string::npos;
        if (matches) return &t;
    }
    return nullptr;
}

void SetActive(const rexo::Ref<GameObject>& obj, bool on) {
    if (GameObject* o = obj.get()) o->setActive(on);
}

}  // namespace

void MyBullet::Launch(rexo::Vec3 position, const rexo::Quat* facing) {
    // Only a change from inactive to active runs OnEnable, so a projectile still in use is
    // switched off first.
    if (gameObject().activeSelf()) gameObject().setActive(false);
    if (facing)
        transform().setPositionAndRotation(position, *facing);
    else
        transform().setPosition(position);
    canMove = true;
    gameObject().setActive(true);
}

void MyBullet::OnEnable() {
    // A resetobj left from the last impact would otherwise switch the new flight off midway, and
    // an old DisbaleLook would cut its steering short.
    cancelInvoke();
    _islookat = true;
    invoke("DisbaleLook", kLookTime, [this] { DisbaleLook(); });
}

void MyBullet::Update() {
    if (!canMove) return;
    if (rexo::Transform* target = Trans.get(); target && _islookat) transform().lookAt(target->position());
    // Set anew each frame so that the velocity follows the turn made by lookAt.
    if (auto* body = gameObject().getComponent<rexo::Rigidbody>())
        body->setVelocity(transform().forward() * speed);
    // Distance is summed from speed, not measured. At the default 200 a frame of 0.02 s adds 4,
    // and the range of 350 is used up after 1.75 s.
    dist += speed * world().clock().deltaTime();
    if (dist >= range) {
        canMove = false;
        resetobj();
    }
}

bool MyBullet::meets(const GameObject& other) const {
    // A spent projectile shows its impact; what it crosses afterwards is not hit.
    return canMove && !(passThrough & rexo::layerBit(other.layer())) && !other.getComponent<MyBullet>();
}

void MyBullet::OnTriggerEnter(rexo::Collider& other) {
    GameObject& obj = other.gameObject();
    if (!meets(obj)) return;
    hit(obj);
    // Stops Update from setting the velocity again and makes meets refuse further contacts while
    // the effect shows.
    canMove = false;
    // The impact shows where it happened.
    if (auto* body = gameObject().getComponent<rexo::Rigidbody>()) body->setVelocity({});
    bool rival = obj.tag().find("AttackDino") != std::string::npos;
    SetActive(rival ? BloodParticle : ExploPtcl, true);
    invoke("resetobj", kResetDelay, [this] { resetobj(); });
}

void MyBullet::hit(GameObject& obj) {
    if (const ProjectileTarget* target = TargetOf(obj.tag()))
        target->hit(obj);
    else
        FromBulletHit(obj, &gameObject());
}

void MyBullet::OnCollisionEnter(const rexo::Collision& collision) {
    if (!meets(collision.gameObject)) return;
    rexo::log::info("bullet", "blast ");
    FromBulletHit(collision.gameObject, &gameObject());
    resetobj();
}

void MyBullet::resetobj() {
    dist = 0;
    transform().setLocalPosition({});
    if (auto* body = gameObject().getComponent<rexo::Rigidbody>()) {
        body->setVelocity({});
        body->setKinematic(false);
    }
    SetActive(ExploPtcl, false);
    SetActive(BloodParticle, false);
    _islookat = false;
    gameObject().setActive(false);
}

}  // namespace game
