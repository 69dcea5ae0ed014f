/*
 * Builds jointed human figures and the state machines that move them. humanRig makes the common
 * body out of cached meshes; PersonRig calls it with clothing colours picked by variant, while
 * SoldierRig asks for a helmet and then hangs a pack and a rifle on the body. The animators get
 * their limbs from HumanLimbs, which shares the hip height with the rigs. Rigs and controllers are
 * made on first request and shared after that.
 */
#include "game/art/People.h"
#include "game/art/ArtKit.h"
#include "game/art/Memo.h"

#include <string>

namespace game::art {
namespace {

using namespace kit;

// helmet comes last and defaults to false, so PersonRig lists just four colours and gets heads
// with hair.
struct Outfit {
    Color shirt, trousers, skin, hair;
    bool helmet = false;
};

// The mesh is cached under the key alone: when the key is already built, fill does not run and its
// colours are ignored, so each outfit needs a key of its own.
std::shared_ptr<rexo::Mesh> part(const std::string& key, const std::function<void(Builder&)>& fill) {
    return BuiltMesh("human." + key, fill);
}

Rig humanRig(const std::string& key, const Outfit& o) {
    Rig rig;
    // Body sits at the hip and the other parts hang from it, so their offsets count from 0.95
    // above the ground.
    int body = rig.add("Body", -1, {0, kPersonHip, 0}, part(key + ".torso", [&](Builder& b) {
                           b.add(mk::roundedBox({0.5f, 0.65f, 0.3f}, 0.08f, o.shirt, 1), {0, 0.35f, 0});
                           b.add(mk::box({0.46f, 0.2f, 0.28f}, o.trousers), {0, 0.02f, 0});
                       }));
    rig.add("Head", body, {0, 0.78f, 0}, part(key + ".head", [&](Builder& b) {
                b.add(mk::sphere(0.17f, o.skin, 3, 7), {0, 0.12f, 0});
                if (o.helmet) {
                    b.add(mk::sphere(0.2f, kArmyDark, 3, 7), {0, 0.2f, 0}, {}, {1, 0.75f, 1});
                } else {
                    // Set back by 0.03, the hair ends at z = 0.15 and leaves the face, which
                    // reaches 0.17, in front.
                    b.add(mk::sphere(0.18f, o.hair, 3, 7), {0, 0.18f, -0.03f}, {}, {1, 0.7f, 1});
                }
                b.add(mk::box({0.2f, 0.04f, 0.02f}, kBlack), {0, 0.14f, 0.16f});
            }));
    auto leg = part(key + ".leg", [&](Builder& b) {
        b.add(mk::box({0.17f, 0.82f, 0.2f}, o.trousers), {0, -0.41f, 0});
        // The shoe spans 0.83 to 0.95 below the hip, which puts its sole at y = 0.
        b.add(mk::box({0.18f, 0.12f, 0.3f}, kBlack), {0, -0.89f, 0.05f});
    });
    rig.add("LegL", body, {-0.13f, 0, 0}, leg);
    rig.add("LegR", body, {0.13f, 0, 0}, leg);
    auto arm = part(key + ".arm", [&](Builder& b) {
        b.add(mk::box({0.13f, 0.6f, 0.15f}, o.shirt), {0, -0.3f, 0});
        b.add(mk::sphere(0.07f, o.skin, 2, 5), {0, -0.63f, 0});
    });
    rig.add("ArmL", body, {-0.33f, 0.62f, 0}, arm);
    rig.add("ArmR", body, {0.33f, 0.62f, 0}, arm);
    return rig;
}

}  // namespace

rexo::gait::Limbs HumanLimbs() {
    rexo::gait::Limbs l;
    l.tail = {};
    l.jaw = "";
    l.size = kPersonHip;
    return l;
}

const Rig& PersonRig(int variant) {
    static Memo<int, Rig> rigs;
    // Six variants, as many as there are shirts: 7 shares the rig of 1, and -1 that of 5. Person 5
    // wears shirt 5 but trousers 1, since that table has four entries.
    int v = ((variant % 6) + 6) % 6;
    return rigs.get(v, [v] {
        return humanRig("person" + std::to_string(v), {Shirt(v), Trousers(v), SkinTone(v), Hair(v)});
    });
}

const Rig& SoldierRig() {
    static const Rig rig = [] {
        Rig r = humanRig("soldier", {kKhaki, kKhakiDark, kSkin, kBlack, true});
        int body = r.find("Body");
        r.add("Pack", body, {0, 0.4f, -0.22f}, part("soldier.pack", [](Builder& b) {
                  b.add(mk::roundedBox({0.38f, 0.45f, 0.18f}, 0.05f, kArmyGreen, 1));
              }));
        // The rifle is held across the chest, muzzle forward; the shot ray starts at its muzzle.
        int rifle = r.add(kPartRifle, body, {0.12f, 0.45f, 0.28f}, part("soldier.rifle", [](Builder& b) {
                              b.add(mk::box({0.07f, 0.1f, 0.95f}, kBlack), {0, 0, 0.2f});
                              b.add(mk::box({0.08f, 0.18f, 0.3f}, kWoodDark), {0, -0.06f, -0.28f});
                              b.add(mk::box({0.05f, 0.16f, 0.06f}, kBlack), {0, -0.1f, 0.1f});
                          }));
        // A bare point without a mesh, just past the barrel, whose front end lies at 0.2 + 0.475 =
        // 0.675.
        r.add(kPartBulletPos, rifle, {0, 0, 0.72f}, nullptr);
        return r;
    }();
    return rig;
}

// Running starts above a Pace of 3.2 and ends below 2.6; at 3.0 a walker keeps walking and a
// runner keeps running, so small changes of speed do not make the states flicker. After standing,
// a body passes through Walk before it can run.
rexo::ControllerPtr PersonAnimator() {
    using namespace rexo::gait;
    static const rexo::ControllerPtr c = [] {
        Limbs l = HumanLimbs();
        Stride w = walk();
        w.length = 0.8f, w.legSwing = 30, w.armSwing = 25;
        Stride r = run();
        r.length = 0.5f, r.legSwing = 45, r.armSwing = 40, r.lean = 12;
        auto ctrl = std::make_shared<rexo::AnimatorController>();
        ctrl->states = {{"Walk", share(biped(l, w))},
                        {"Run", share(biped(l, r))},
                        {"Stand", share(idle(l))},
                        {"Die", share(deathFall(l, 0.9f, 1.0f, {0, 0, -0.6f}))}};
        // "Still" is set while the body does not move, so that the walk cycle never plays in place; "Pace"
        // is its speed, which turns the walk into a run.
        ctrl->transitions = {
            {.to = "Die", .when = {rexo::trigger("DieAnim")}, .fade = 0.1f},
            {.to = "Walk", .when = {rexo::trigger("CurrentAnimationtrig")}, .fade = 0.1f},
            {.from = "Walk", .to = "Stand", .when = {rexo::isTrue("Still")}, .fade = 0.25f},
            {.from = "Run", .to = "Stand", .when = {rexo::isTrue("Still")}, .fade = 0.25f},
            {.from = "Stand", .to = "Walk", .when = {rexo::isFalse("Still")}, .fade = 0.15f},
            {.from = "Walk", .to = "Run", .when = {rexo::greater("Pace", 3.2f)}, .fade = 0.2f},
            {.from = "Run", .to = "Walk", .when = {rexo::less("Pace", 2.6f)}, .fade = 0.2f}};
        return ctrl;
    }();
    return c;
}

rexo::ControllerPtr SoldierAnimator() {
    using namespace rexo::gait;
    static const rexo::ControllerPtr c = [] {
        Limbs l = HumanLimbs();
        auto ctrl = std::make_shared<rexo::AnimatorController>();
        ctrl->states = {{"Idle", share(idle(l, 2.5f))},
                        {"Walk", share(biped(l, walk()))},
                        {"Shoot", share(shoot(l, 0.6f))},
                        {"Dead", share(deathFall(l, 0.9f, -1.0f))}};
        // The target names must match the names in the state list above letter for letter.
        ctrl->transitions = {{.to = "Walk", .when = {rexo::equals("AnimCount", 5)}},
                             {.to = "Shoot", .when = {rexo::equals("AnimCount", 10)}},
                             {.to = "Dead", .when = {rexo::equals("AnimCount", 20)}, .fade = 0.1f}};
        return ctrl;
    }();
    return c;
}

}  // namespace game::art
