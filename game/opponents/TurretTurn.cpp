/*
 * Splits turret control between a slow search and a per-frame turn. The search routine writes
 * Target, TargetDistance and TargetON; LateUpdate reads them and either aims or holds. Aiming
 * works out a limited yaw and pitch, moves the stored rotations a bounded step towards them and
 * writes them to the axes, and once on target it hands over to the weapons' reload counters. Start
 * must run first, as it takes the rest rotations and sizes those counters.
 */
#include "game/opponents/TurretTurn.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/physics/box_collider.h"
#include "engine/platform/log.h"

namespace game {
namespace {

using rexo::Quat;
using rexo::Vec3;

float SignOf(float v) {
    return v >= 0 ? 1.0f : -1.0f;
}

}  // namespace

void TurretTurn::Start() {
    // The barrel's rest rotation has to be read before anything turns it, because aim() builds
    // each new pitch on top of it.
    if (rexo::Transform* pitch = VerticalAxis.get()) originalBarrel = pitch->rotation();
    startRoutine(FindClosestTarget());
    if (EnemiesTag.empty()) rexo::log::warn("turret", "No NameEnemiesTag !");
    // One counter per weapon, all ready at once. fire() indexes both lists together, so Weap must
    // not grow after this.
    nextFire.resize(Weap.size(), 0.0f);
    if (rexo::Transform* yaw = HorizontalAxis.get()) HorizontalAxis_v = yaw->rotation();
    // Only the axis's own tilt is kept; aim() multiplies a fresh yaw in front of it.
    original = Quat::euler(HorizontalAxis_v.eulerAngles().x, 0, 0);
    VerticalAxis_v = Quat{0, 0, 0, 0};
}

rexo::Routine TurretTurn::FindClosestTarget() {
    for (;;) {
        TargetON = false;
        // Starts above the limit, so the first object in range wins the comparison. With nothing
        // found it stays at 600 for the default range.
        TargetDistance = 2 * range;
        Vec3 aimPoint{};
        if (!EnemiesTag.empty()) {
            const auto* box = getComponent<rexo::BoxCollider>();
            const Vec3 lift{0, box ? box->size().y * 0.5f : 0, 0};
            const Vec3 from = transform().position();
            for (rexo::GameObject* candidate :
                 world().subsystem<TurretTargets>().Tagged(world(), EnemiesTag)) {
                const Vec3 at = candidate->transform().position();
                const float d = (at - from).sqrLength();
                // Both sides are squared: with range 300 an object 10 units away scores 100 and
                // counts, one 18 units away scores 324 and does not.
                if (d >= range || d >= TargetDistance) continue;
                TargetDistance = d;
                TargetON = true;
                aimPoint = at + lift;
            }
        }
        Target = aimPoint;
        co_await rexo::WaitSeconds{searchTimeDelay};
    }
}

const std::vector<rexo::GameObject*>& TurretTargets::Tagged(rexo::World& world, const std::string& tag) {
    for (const auto& [name, objects] : found_)
        if (name == tag) return objects;
    // The reference points into found_, so it holds only until another tag is added or the next
    // frame clears the list.
    return found_.emplace_back(tag, world.findAllWithTag(tag)).second;
}

void TurretTurn::LateUpdate() {
    rexo::Transform* yaw = HorizontalAxis.get();
    rexo::Transform* pitch = VerticalAxis.get();
    if (!yaw || !pitch) return;
    if (TargetON)
        aim(*yaw, *pitch);
    else
        rest(*yaw, *pitch);
}

// Without a target the axes hold where they are.
void TurretTurn::rest(rexo::Transform& yaw, rexo::Transform& pitch) {
    HorizontalAxis_v = Quat::rotateTowards(HorizontalAxis_v, yaw.rotation(), maxTurn());
    yaw.setRotation(HorizontalAxis_v);
    VerticalAxis_v = Quat::rotateTowards(VerticalAxis_v, pitch.rotation(), maxTurn());
    setPitch(pitch);
}

void TurretTurn::aim(rexo::Transform& yaw, rexo::Transform& pitch) {
    dirToTarget = Target - yaw.position();
    dirXZ = Vec3::projectOnPlane(dirToTarget, Vec3::up());
    forwardXZ = Vec3::projectOnPlane(transform().forward(), Vec3::up());
    float b = transform().rotation().eulerAngles().y;
    // Brings the heading into -180 to 180, so that 270 becomes -90.
    if (b < 0) b += 360;
    if (b > 180) b -= 360;
    // The angle between the vectors has no sign; the cross product's y supplies it. A turret
    // heading 90 with a target 30 degrees to the positive side gives 120, inside the default
    // limits of 0 to 180.
    const float h = b + Vec3::angle(forwardXZ, dirXZ) * SignOf(Vec3::cross(forwardXZ, dirXZ).y);
    const float yawDeg = rexo::mathf::clamp(h, b - HorizontalConstraint, b + HorizontalConstraint);
    const bool outsideYaw = yawDeg != h;
    const Quat qH = Quat::angleAxis(yawDeg, Vec3::up());

    Quat qV = Quat::identity();
    bool outsidePitch = false;
    // Outside the yaw limits qV stays the identity, so the target pitch is the rest pitch.
    if (!outsideYaw) {
        dirToTarget = Target - pitch.position();
        const Vec3 r = qH * Vec3::right();
        dirYZ = Vec3::projectOnPlane(dirToTarget, r);
        forwardYZ = Vec3::projectOnPlane(qH * Vec3::forward(), r);
        const float p = Vec3::angle(forwardYZ, dirYZ) * SignOf(Vec3::dot(r, Vec3::cross(forwardYZ, dirYZ)));
        // A positive turn about the right axis tips the barrel down, hence the swapped signs: an
        // UpConstraint of 30 lets p go no lower than -30.
        const float pc = rexo::mathf::clamp(p, -UpConstraint, -DownConstraint);
        outsidePitch = pc != p;
        qV = Quat::angleAxis(pc, Vec3::right());
    }

    newRotationX = qH * original;
    // When one transform serves as both axes, yaw and pitch go into a single rotation, since a
    // second write would replace the first.
    if (&yaw == &pitch) {
        newRotationX = newRotationX * qV;
        HorizontalAxis_v = Quat::rotateTowards(HorizontalAxis_v, newRotationX, maxTurn());
    } else {
        HorizontalAxis_v = Quat::rotateTowards(HorizontalAxis_v, newRotationX, maxTurn());
        newRotationY = originalBarrel * qV;
        VerticalAxis_v = Quat::rotateTowards(VerticalAxis_v, newRotationY, maxTurn());
        setPitch(pitch);
    }
    yaw.setRotation(HorizontalAxis_v);

    const bool turned = Quat::angle(HorizontalAxis_v, newRotationX) == 0;
    // The default range gives 0.75 x 300 = 225, which is 15 units.
    if (!outsideYaw && !outsidePitch && TargetDistance < kFireShare * range && turned) fire();
}

void TurretTurn::setPitch(rexo::Transform& pitch) const {
    // Only the stored pitch is applied; the yaw is read back from the axis so that this write does
    // not undo it.
    pitch.setRotation(Quat::euler(VerticalAxis_v.eulerAngles().x, pitch.rotation().eulerAngles().y, 0));
}

void TurretTurn::fire() {
    for (size_t i = 0; i < Weap.size(); ++i) {
        // Counters fall only in calls made while the turret is on target. A FireRate of 1 takes
        // about 100 such calls to run down.
        if (nextFire[i] > 0) {
            nextFire[i] -= kReloadStep;
            continue;
        }
        nextFire[i] = Weap[i].FireRate;
        rexo::Transform* weapon = Weap[i].Weapon.get();
        animatorWeap = weapon ? weapon->gameObject().getComponent<rexo::Animator>() : nullptr;
        if (rexo::Animator* animator = animatorWeap.get()) animator->setTrigger("Fire");
    }
}

}  // namespace game
