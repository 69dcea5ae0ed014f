/*
 * Builds the opponents' rigs, collider boxes and animator controllers out of simple shapes.
 * UnitModelOf first reduces the variant to what matters for the kind, then has make build the
 * model for that pair and keeps it. Builders add a parent before its children, because a child is
 * attached by the index that add returned; shared helpers hang on guns, health bars and map icons.
 * The animators are made apart from the rigs and reach parts by name, so a name such as Barrel
 * must be the same in both.
 */
#include "game/art/Army.h"
#include "game/art/ArtKit.h"
#include "game/art/Memo.h"

#include <array>
#include <string>

#include "engine/anim/gaits.h"
#include "game/art/Dinosaurs.h"
#include "game/art/People.h"
#include "game/art/Vehicles.h"
#include "game/common/Layers.h"

namespace game::art {
namespace {

using namespace kit;

// Whatever changes the shape has to be part of the key, since meshes are asked for by key: a
// health bar 2.0 wide uses army.healthback.20 and army.healthfill.20.
std::shared_ptr<rexo::Mesh> mesh(const std::string& key, const std::function<void(Builder&)>& fill) {
    return BuiltMesh("army." + key, fill);
}

// The default name stands here because a default argument may be given only once; the definition
// further down must not repeat it.
void addMapIcon(Rig& rig, const char* name = kPartMapIcon);

}  // namespace

// The fill's left edge sits at the bar's left end, so that shrinking its x scale empties it from the right.
void AddHealthBar(Rig& rig, float y, float width) {
    // The back plate is 0.12 wider than the fill, which leaves a rim of 0.06 at either end.
    int bar = rig.add(kPartHealthBar, -1, {0, y, 0},
                      mesh("healthback." + std::to_string(int(width * 10)), [&](Builder& b) {
                          b.add(mk::box({width + 0.12f, 0.34f, 0.1f}, kHealthBack));
                      }));
    RigPart fill{kPartHealthObj,
                 bar,
                 {-width * 0.5f, 0, 0},
                 {},
                 mesh("healthfill." + std::to_string(int(width * 10)), [&](Builder& b) {
                     // The box is shifted by half its width so that the part's origin lies on its
                     // left edge. With width 2 the part sits at x = -1 and the fill spans -1 to 1;
                     // an x scale of 0.5 leaves -1 to 0.
                     b.add(mk::box({width, 0.24f, 0.14f}, kHealthBar), {width * 0.5f, 0, 0});
                 })};
    // The depth becomes 0.14 * 0.9 = 0.126, still more than the plate's 0.1, so the fill shows in
    // front of the plate from either side. Only x is left at 1, for the health to scale.
    fill.scale = {1, 0.9f, 0.9f};
    rig.add(std::move(fill));
}

namespace {

// Where the unit's map icon stands, high above it on the map layer; the map draws the kind's picture there.
void addMapIcon(Rig& rig, const char* name) {
    // The part has no mesh and no parent part, so it keeps its place over the unit whatever the
    // turret or body does.
    RigPart icon{name, -1, {0, 60, 0}, {}, nullptr};
    icon.layer = kLayerMiniMap;
    rig.add(std::move(icon));
}

void addPieces(Rig& rig, int parent, const std::vector<Vec3>& at, Vec3 size, Color color) {
    // Only the x size enters the key, so pieces of equal x size must also agree in their other
    // sizes and colour. The tank's 0.8 gives piece.8 and the launcher's 0.9 gives piece.9.
    auto piece =
        mesh("piece." + std::to_string(int(size.x * 10)), [&](Builder& b) { b.add(mk::box(size, color)); });
    // The names count from 1 in the order of the positions, so reordering the list renames the
    // pieces.
    for (size_t i = 0; i < at.size(); ++i) rig.add(kPartPiece + std::to_string(i + 1), parent, at[i], piece);
}

// The k-th of the four diagonal headings, for arms, rotors and feet set round a body.
Quat diagonal(int k) {
    // k from 0 to 3 gives 45, 135, 225 and 315 degrees. Multiplying an offset along z by the
    // result places a part on that heading, and using it as the rotation too makes the part point
    // outwards.
    return Quat::euler(0, 45.0f + 90.0f * k, 0);
}

// A fire point with its muzzle flash; a unit with several guns tells them apart by the suffix.
void addGun(Rig& r, int parent, Vec3 at, const std::string& suffix = "") {
    // The flash is a child of the fire point and so follows the barrel. Both names take the same
    // suffix, which lets code that knows one find the other: the robot uses L and R, the drone 1
    // and 2.
    int fire = r.add(kPartFirePoint + suffix, parent, at, nullptr);
    r.addEffect(kPartFireEffect + suffix, fire, {}, Effect::MuzzleFlash, true);
}

// What every fighting machine ends with: its blast at death, its health bar and its map icon.
void addCombatParts(Rig& r, Vec3 blastAt, Effect blast, float barY, float barWidth,
                    const char* icon = kPartMapIcon) {
    // The blast hangs on the root and not on a moving part, so blastAt is in the unit's own frame.
    r.addEffect(kPartBlastEffect, -1, blastAt, blast);
    AddHealthBar(r, barY, barWidth);
    addMapIcon(r, icon);
}

// The centre is measured from the unit's origin. For a unit standing on the ground it is half the
// box's height, as with the tank's 2.4 and 1.2; the height is a separate value and may exceed the
// box, as the tank's 3.0 does.
void setBounds(UnitModel& m, Vec3 colliderSize, Vec3 colliderCenter, float height) {
    m.colliderSize = colliderSize;
    m.colliderCenter = colliderCenter;
    m.height = height;
}

UnitModel soldier() {
    UnitModel m;
    m.rig = SoldierRig();
    // The soldier's rig already brings its muzzle point, so the flash is attached to that part by
    // name instead of through addGun.
    int bullet = m.rig.find(kPartBulletPos);
    m.rig.addEffect(kPartFireEffect, bullet, {}, Effect::MuzzleFlash, true);
    m.rig.addEffect(kPartBlood, -1, {0, 1.2f, 0}, Effect::Blood);
    AddHealthBar(m.rig, 2.3f, 1.0f);
    addMapIcon(m.rig);
    setBounds(m, {0.7f, 1.9f, 0.6f}, {0, 0.95f, 0}, 1.9f);
    return m;
}

UnitModel tank() {
    UnitModel m;
    Rig& r = m.rig;
    r.add("Hull", -1, {}, mesh("tank.hull", [](Builder& b) {
              b.add(mk::box({3.4f, 1.0f, 5.4f}, kArmyGreen), {0, 1.0f, 0});
              b.add(mk::wedge({3.4f, 0.5f, 1.0f}, kArmyGreen), {0, 1.25f, 3.2f});
              for (float x : {-1.55f, 1.55f}) {
                  b.add(mk::roundedBox({0.7f, 0.9f, 5.8f}, 0.3f, kTyre, 1), {x, 0.45f, 0});
                  // Five rollers stand at z = -2.2, -1.1, 0, 1.1 and 2.2. They are 0.72 wide
                  // against the track's 0.7, so their ends just show.
                  for (int k = 0; k < 5; ++k)
                      b.add(mk::cylinder(0.32f, 0.72f, kDarkMetal, 8), {x, 0.42f, -2.2f + 1.1f * k},
                            Quat::euler(0, 0, 90));
              }
              b.add(mk::box({0.8f, 0.3f, 0.5f}, kYellow * 0.8f), {-1.0f, 1.55f, -2.4f});
          }));
    r.add(kPartRefPoint, -1, {0, 2.1f, 0}, nullptr);
    // The cannon and the details are children of the turret, and the fire point is a child of the
    // cannon: turning the turret carries them along, and raising the cannon moves only the gun and
    // its flash.
    int turret = r.add(kPartTurret, -1, {0, 1.5f, -0.2f}, mesh("tank.turret", [](Builder& b) {
                           b.add(mk::roundedBox({2.4f, 0.9f, 2.8f}, 0.25f, kArmyDark, 1), {0, 0.45f, 0});
                           b.add(mk::cylinder(0.45f, 0.3f, kArmyGreen, 8), {0.5f, 1.0f, -0.5f});
                       }));
    int cannon =
        r.add(kPartCannon, turret, {0, 0.5f, 1.3f}, mesh("tank.cannon", [](Builder& b) {
                  // Cylinders stand along y around their middle, so the barrel is tipped onto z
                  // and moved by half its length. It then runs from the pivot at 0 to 3.2, the
                  // muzzle ring ends at 3.35, and the fire point at 3.4 lies just in front.
                  b.add(mk::cylinder(0.17f, 3.2f, kArmyDark, 8), {0, 0, 1.6f}, Quat::euler(90, 0, 0));
                  b.add(mk::cylinder(0.24f, 0.5f, kArmyDark, 8), {0, 0, 3.1f}, Quat::euler(90, 0, 0));
              }));
    addGun(r, cannon, {0, 0, 3.4f});
    r.add(kPartDestroyObj, turret, {}, mesh("tank.details", [](Builder& b) {
              b.add(mk::cylinder(0.04f, 2.2f, kBlack, 4), {-0.8f, 2.0f, -0.9f});
              b.add(mk::box({0.2f, 0.2f, 0.9f}, kBlack), {0.5f, 1.3f, -0.2f});
          }));
    addPieces(r, -1, {{-1.55f, 1.0f, 2.0f}, {1.55f, 1.0f, -2.0f}, {0, 1.6f, -2.6f}}, {0.8f, 0.15f, 1.4f},
              kArmyDark);
    addCombatParts(r, {0, 1.5f, 0}, Effect::BigExplosion, 3.6f, 2.6f);
    setBounds(m, {3.4f, 2.4f, 5.8f}, {0, 1.2f, 0}, 3.0f);
    return m;
}

// Jeeps: the body with wheels; the launcher carries a rocket pod, the gun jeep a gun on a post.
void jeepBody(Rig& r, Color paint) {
    // Paints are told apart by their green channel alone, so two paints used here must differ in
    // it.
    r.add("Chassis", -1, {}, mesh("jeep.body." + std::to_string(int(paint.g * 255)), [&](Builder& b) {
              b.add(mk::roundedBox({2.1f, 0.9f, 4.2f}, 0.15f, paint, 1), {0, 0.9f, 0});
              b.add(mk::box({1.9f, 0.6f, 0.1f}, kGlass), {0, 1.55f, 0.9f}, Quat::euler(-15, 0, 0));
              b.add(mk::box({2.0f, 0.08f, 1.6f}, paint * 0.8f), {0, 1.37f, -0.9f});
              b.add(mk::cylinder(0.35f, 0.3f, kTyre, 8), {0, 1.0f, -2.2f}, Quat::euler(90, 0, 0));
          }));
    auto wheel = mesh("jeep.wheel", [](Builder& b) {
        b.add(mk::cylinder(0.42f, 0.35f, kTyre, 10), {}, Quat::euler(0, 0, 90));
        b.add(mk::cylinder(0.2f, 0.37f, kMetal, 6), {}, Quat::euler(0, 0, 90));
    });
    // The wheels are numbered front to back and, within an axle, from negative to positive x: 1 is
    // at x = -1, z = 1.4 and 4 at x = 1, z = -1.4. Their height of 0.42 is the tyre's radius,
    // which sets them on the ground.
    int n = 1;
    for (float z : {1.4f, -1.4f})
        for (float x : {-1.0f, 1.0f}) r.add(kPartWheel + std::to_string(n++), -1, {x, 0.42f, z}, wheel);
}

UnitModel rocketLauncher() {
    UnitModel m;
    Rig& r = m.rig;
    jeepBody(r, kArmyGreen);
    r.add(kPartRefPoint, -1, {0, 2.0f, -0.9f}, nullptr);
    int turret = r.add(kPartTurret, -1, {0, 1.45f, -0.9f}, mesh("launcher.base", [](Builder& b) {
                           b.add(mk::cylinder(0.6f, 0.3f, kArmyDark, 10), {0, 0.15f, 0});
                       }));
    int pod = r.add(kPartCannon, turret, {0, 0.7f, 0}, mesh("launcher.pod", [](Builder& b) {
                        b.add(mk::box({1.4f, 0.8f, 1.9f}, kArmyDark), {0, 0, 0});
                        // Three columns at x = -0.45, 0 and 0.45 and two rows at y = -0.18 and
                        // 0.18 give six tube mouths, just proud of the pod's front face at z =
                        // 0.95.
                        for (int i = 0; i < 3; ++i)
                            for (int j = 0; j < 2; ++j)
                                b.add(mk::cylinder(0.16f, 0.1f, kBlack, 6),
                                      {-0.45f + 0.45f * i, -0.18f + 0.36f * j, 0.96f}, Quat::euler(90, 0, 0));
                    }));
    addGun(r, pod, {0, 0, 1.1f});
    // The rockets fill only the upper row of tubes, y = 0.18. They are a part of their own on the
    // pod, so they can be treated apart from it and still tilt with it.
    r.add(kPartDestroyObj, pod, {}, mesh("launcher.rockets", [](Builder& b) {
              for (int i = 0; i < 3; ++i)
                  b.add(mk::cone(0.14f, 0.4f, kRed, 5), {-0.45f + 0.45f * i, 0.18f, 1.15f},
                        Quat::euler(90, 0, 0));
          }));
    addPieces(r, -1, {{0, 1.5f, 1.2f}, {0.8f, 1.3f, -1.8f}}, {0.9f, 0.1f, 0.9f}, kArmyDark);
    addCombatParts(r, {0, 1.2f, 0}, Effect::BigExplosion, 3.4f, 2.0f);
    setBounds(m, {2.1f, 2.4f, 4.2f}, {0, 1.2f, 0}, 2.8f);
    return m;
}

UnitModel gunJeep() {
    UnitModel m;
    Rig& r = m.rig;
    // Child 0 is the wreck, as on every vehicle the dinosaur can smash.
    RigPart wreck{kPartWreck, -1, {}, {}, mesh("jeep.wreck", [](Builder& b) {
                      // The shell is 0.02 larger than the chassis in width and length, so that
                      // their side faces do not coincide and flicker when both are drawn.
                      b.add(mk::box({2.12f, 0.3f, 4.22f}, kBlack * 1.4f), {0, 1.3f, 0});
                  })};
    // The wreck starts switched off and has to be added before jeepBody, or the chassis would take
    // its place as the first child.
    wreck.active = false;
    int w = r.add(std::move(wreck));
    r.addEffect("Fire", w, {0, 1.5f, 0}, Effect::Fire, true);
    jeepBody(r, kKhaki);
    int post = r.add("GunPost", -1, {0, 1.4f, -0.9f}, mesh("jeep.post", [](Builder& b) {
                         b.add(mk::cylinder(0.1f, 1.0f, kDarkMetal, 6), {0, 0.5f, 0});
                     }));
    int gun = r.add(kPartGun, post, {0, 1.1f, 0}, mesh("jeep.gun", [](Builder& b) {
                        b.add(mk::box({0.35f, 0.35f, 0.8f}, kDarkMetal));
                        b.add(mk::cylinder(0.07f, 1.2f, kBlack, 6), {0, 0.02f, 0.9f}, Quat::euler(90, 0, 0));
                        b.add(mk::box({0.9f, 0.6f, 0.05f}, kArmyGreen), {0, 0.1f, 0.3f});
                    }));
    // The barrel is 1.2 long around z = 0.9 and ends at 1.5, so shots start 0.05 in front of it.
    r.add(kPartBulletPos, gun, {0, 0.02f, 1.55f}, nullptr);
    addMapIcon(r);
    setBounds(m, {2.1f, 2.2f, 4.2f}, {0, 1.1f, 0}, 2.6f);
    return m;
}

struct RobotLook {
    // Height of the leg joints above the ground; the robot's other measures are scaled from it.
    float hip;
    Color body, trim, visor;
    int head;  // 0 box, 1 dome, 2 antennae
};
// Variants count from 1, so variant v is row v - 1. A further row also needs the upper limit of 6
// raised in robot, UnitModelOf and RobotAnimator.
constexpr std::array<RobotLook, 6> kRobots{{
    {1.8f, kRobotGrey, kRobotDark, kVisor, 0},
    {2.1f, kRobotDark, kRed, rgb(255, 120, 90), 1},
    {2.4f, kRobotGrey, kYellow, kVisor, 2},
    {2.0f, rgb(170, 176, 186), rgb(80, 150, 210), rgb(140, 255, 170), 1},
    {2.7f, kRobotDark, kOrange, rgb(255, 200, 80), 0},
    {3.0f, kRobotGrey, rgb(140, 90, 190), rgb(250, 120, 250), 2},
}};

UnitModel robot(int variant) {
    // Variants out of range take the nearest one: 0 becomes 1 and 9 becomes 6.
    int v = std::clamp(variant, 1, 6);
    const RobotLook& k = kRobots[v - 1];
    // The shapes are drawn for a hip height of 2, so variant 1 with 1.8 is built at 0.9 of the
    // size and variant 6 with 3.0 at 1.5.
    float s = k.hip / 2.0f;
    std::string key = "robot" + std::to_string(v);
    UnitModel m;
    Rig& r = m.rig;
    int body =
        r.add("Body", -1, {0, k.hip, 0}, mesh(key + ".torso", [&](Builder& b) {
                  b.add(mk::roundedBox(Vec3{1.6f, 1.3f, 1.0f} * s, 0.2f * s, k.body, 1), {0, 0.8f * s, 0});
                  b.add(mk::box(Vec3{1.0f, 0.4f, 0.1f} * s, k.trim), {0, 0.9f * s, 0.52f * s});
                  b.add(mk::box(Vec3{0.9f, 0.5f, 0.7f} * s, k.trim), {0, 0.05f * s, 0});
                  for (float x : {-1.0f, 1.0f})
                      b.add(mk::sphere(0.38f * s, k.trim, 3, 6), {x * 0.9f * s, 1.3f * s, 0});
              }));
    r.add("Head", body, Vec3{0, 1.6f, 0} * s, mesh(key + ".head", [&](Builder& b) {
              if (k.head == 1)
                  b.add(mk::sphere(0.45f * s, k.body, 3, 8), {0, 0.25f * s, 0});
              else
                  b.add(mk::roundedBox(Vec3{0.8f, 0.55f, 0.7f} * s, 0.1f * s, k.body, 1), {0, 0.25f * s, 0});
              b.add(mk::box(Vec3{0.6f, 0.16f, 0.1f} * s, k.visor), {0, 0.3f * s, 0.37f * s});
              if (k.head == 2)
                  for (float x : {-0.25f, 0.25f})
                      b.add(mk::cylinder(0.03f * s, 0.7f * s, kDarkMetal, 4), {x * s, 0.85f * s, 0});
          }));
    auto leg = mesh(key + ".leg", [&](Builder& b) {
        // Dividing by s cancels the scaling that follows, so the thigh is 0.55 and the shin 0.45
        // of the hip height. The mesh hangs down from the joint at its origin, which makes a leg
        // swing from the hip, and the foot's underside ends at -hip, on the ground.
        b.add(mk::box(Vec3{0.45f, k.hip * 0.55f / s, 0.5f} * s, k.trim), {0, -k.hip * 0.27f, 0});
        b.add(mk::box(Vec3{0.38f, k.hip * 0.45f / s, 0.42f} * s, k.body), {0, -k.hip * 0.75f, 0.05f * s});
        b.add(mk::box(Vec3{0.6f, 0.2f, 0.9f} * s, k.trim), {0, -k.hip + 0.1f * s, 0.15f * s});
    });
    r.add("LegL", body, Vec3{-0.45f, 0, 0} * s, leg);
    r.add("LegR", body, Vec3{0.45f, 0, 0} * s, leg);
    auto arm = mesh(key + ".arm", [&](Builder& b) {
        b.add(mk::box(Vec3{0.35f, 0.9f, 0.35f} * s, k.body), {0, -0.45f * s, 0});
        b.add(mk::box(Vec3{0.4f, 0.4f, 1.1f} * s, kDarkMetal), {0, -0.95f * s, 0.35f * s});
        b.add(mk::cylinder(0.1f * s, 0.5f * s, kBlack, 6), {0, -0.95f * s, 1.1f * s}, Quat::euler(90, 0, 0));
    });
    for (int side = 0; side < 2; ++side) {
        // Side 0 is the left arm at negative x. Both arms share one mesh, and the fire point sits
        // on the arm so that it swings with it.
        float x = side ? 1.1f : -1.1f;
        int a = r.add(side ? "ArmR" : "ArmL", body, Vec3{x, 1.3f, 0} * s, arm);
        addGun(r, a, Vec3{0, -0.95f, 1.4f} * s, side ? "R" : "L");
    }
    r.add(kPartRefPoint, -1, {0, k.hip + 1.8f * s, 0}, nullptr);
    r.add(kPartDestroyObj, body, Vec3{0, 1.2f, -0.6f} * s, mesh(key + ".pack", [&](Builder& b) {
              b.add(mk::box(Vec3{1.0f, 0.8f, 0.4f} * s, k.trim));
          }));
    // For variant 4, with hip 2.0 and s = 1, the top is 4.2 and the health bar floats at 4.8. The
    // collider reaches from the ground to the same top.
    float top = k.hip + 2.2f * s;
    addCombatParts(r, {0, k.hip, 0}, Effect::Explosion, top + 0.6f, 2.0f);
    setBounds(m, {2.2f * s, top, 1.4f * s}, {0, top * 0.5f, 0}, top);
    return m;
}

UnitModel drone() {
    UnitModel m;
    Rig& r = m.rig;
    int body = r.add("Body", -1, {}, mesh("drone.body", [](Builder& b) {
                         b.add(mk::roundedBox({1.6f, 0.6f, 1.6f}, 0.2f, kRobotDark, 1));
                         b.add(mk::sphere(0.35f, kVisor, 3, 6), {0, -0.25f, 0.6f});
                         for (int k = 0; k < 4; ++k) {
                             Quat q = diagonal(k);
                             // An arm is 1.4 long around 1.2, so it covers 0.5 to 1.9 from the
                             // centre, and the rotor added below sits at its tip.
                             b.add(mk::box({0.2f, 0.15f, 1.4f}, kRobotGrey), q * Vec3{0, 0.1f, 1.2f}, q);
                         }
                     }));
    auto rotor = mesh("drone.rotor", [](Builder& b) {
        b.add(mk::cylinder(0.15f, 0.3f, kDarkMetal, 6));
        b.add(mk::box({1.4f, 0.04f, 0.16f}, kBlack), {0, 0.18f, 0});
        b.add(mk::box({0.16f, 0.04f, 1.4f}, kBlack), {0, 0.18f, 0});
    });
    for (int k = 0; k < 4; ++k) {
        Quat q = diagonal(k);
        // The rotors carry the numbered piece names that addPieces gives elsewhere, so code
        // looking for pieces finds them here. They hang on the body and have their origin on their
        // own axis, which lets them spin in place.
        r.add(kPartPiece + std::to_string(k + 1), body, q * Vec3{0, 0.25f, 1.9f}, rotor);
    }
    auto cannon = mesh("drone.cannon", [](Builder& b) {
        b.add(mk::box({0.3f, 0.3f, 0.5f}, kDarkMetal));
        b.add(mk::cylinder(0.08f, 0.9f, kBlack, 6), {0, 0, 0.6f}, Quat::euler(90, 0, 0));
    });
    for (int k = 0; k < 2; ++k) {
        int c = r.add(kPartCannon + std::to_string(k + 1), body, {k ? 0.6f : -0.6f, -0.45f, 0.2f}, cannon);
        addGun(r, c, {0, 0, 1.1f}, std::to_string(k + 1));
    }
    addCombatParts(r, {}, Effect::Explosion, 1.4f, 1.8f, "EnemyPoint");
    // The box reaches down below the body, where the dinosaur's descending shots pass.
    setBounds(m, {3.0f, 2.6f, 3.0f}, {0, -0.8f, 0}, 1.0f);
    return m;
}

UnitModel gunTower() {
    UnitModel m;
    Rig& r = m.rig;
    r.add("Base", -1, {}, mesh("tower.base", [](Builder& b) {
              b.add(Frustum(1.6f, 1.1f, 5.0f, kStone * 0.8f, 8));
              b.add(mk::cylinder(1.8f, 0.4f, kArmyDark, 8), {0, 0.2f, 0});
              b.add(mk::cylinder(1.3f, 0.3f, kArmyDark, 8), {0, 5.1f, 0});
          }));
    int head =
        r.add("Head", -1, {0, 5.3f, 0}, mesh("tower.head", [](Builder& b) {
                  b.add(mk::roundedBox({1.8f, 1.2f, 1.8f}, 0.2f, kArmyGreen, 1), {0, 0.6f, 0});
                  for (float x : {-0.35f, 0.35f})
                      b.add(mk::cylinder(0.12f, 1.8f, kBlack, 6), {x, 0.6f, 1.6f}, Quat::euler(90, 0, 0));
              }));
    // One fire point serves both barrels. It lies midway between them, 0.1 beyond their ends at z
    // = 2.5.
    addGun(r, head, {0, 0.6f, 2.6f});
    addCombatParts(r, {0, 5.5f, 0}, Effect::BigExplosion, 7.6f, 2.2f);
    setBounds(m, {3.0f, 6.6f, 3.0f}, {0, 3.3f, 0}, 6.6f);
    return m;
}

UnitModel turret() {
    UnitModel m;
    Rig& r = m.rig;
    r.add("Base", -1, {}, mesh("turret.base", [](Builder& b) {
              b.add(mk::cylinder(1.4f, 0.8f, kArmyDark, 10), {0, 0.4f, 0});
              for (int k = 0; k < 4; ++k) {
                  Quat q = diagonal(k);
                  b.add(mk::box({0.5f, 0.3f, 1.4f}, kDarkMetal), q * Vec3{0, 0.15f, 1.2f}, q);
              }
          }));
    int yaw = r.add(kPartHorizontalAxis, -1, {0, 0.8f, 0}, mesh("turret.yaw", [](Builder& b) {
                        b.add(mk::cylinder(1.0f, 0.5f, kArmyGreen, 10), {0, 0.25f, 0});
                        b.add(mk::box({1.6f, 1.0f, 1.4f}, kArmyGreen), {0, 0.9f, 0});
                    }));
    // The tilt axis is a child of the turning one, so the gun is raised in the direction it
    // already faces. Swapping the two would tip the turning axis over.
    int pitch = r.add(kPartVerticalAxis, yaw, {0, 1.0f, 0.3f}, nullptr);
    // The weapon carries the animator; its barrel is the part the recoil moves.
    int weapon = r.add(kPartWeapon, pitch, {}, nullptr);
    int barrel =
        r.add("Barrel", weapon, {}, mesh("turret.gun", [](Builder& b) {
                  b.add(mk::cylinder(0.18f, 2.4f, kBlack, 8), {0, 0, 1.3f}, Quat::euler(90, 0, 0));
                  b.add(mk::cylinder(0.26f, 0.4f, kDarkMetal, 8), {0, 0, 2.5f}, Quat::euler(90, 0, 0));
              }));
    // The gun end hangs on the barrel, so the muzzle flash moves back with the recoil.
    int end = r.add(kPartGunEnd, barrel, {0, 0, 2.8f}, nullptr);
    r.addEffect(kPartSmoke, end, {}, Effect::MuzzleFlash, true);
    setBounds(m, {2.8f, 2.4f, 2.8f}, {0, 1.2f, 0}, 2.4f);
    return m;
}

UnitModel rival(int planIndex) {
    // The index is limited before the cast, because a negative number would turn into a huge one.
    // Unlike the robots, plans count from 0.
    const DinoPlan& plan = DinoPlans()[static_cast<size_t>(std::clamp(planIndex, 0, kDinoPlanCount - 1))];
    DinoAnchors a = DinoAnchorsOf(plan);
    UnitModel m;
    m.rig = DinoRig(plan);
    AddHealthBar(m.rig, a.boundsMax.y + 1.0f, 3.0f);
    addMapIcon(m.rig, "EnemyPoint");
    Vec3 size = a.boundsMax - a.boundsMin;
    // The box leaves out part of the body's height and length and is moved forward by a tenth of
    // the length. With z from -5 to 5 it is 7 long around 1, so it covers -2.5 to 4.5 and drops
    // far more at the back than at the front.
    setBounds(m, {size.x, size.y * 0.8f, size.z * 0.7f},
              {0, size.y * 0.45f, (a.boundsMax.z + a.boundsMin.z) * 0.5f + size.z * 0.1f}, a.boundsMax.y);
    return m;
}

UnitModel make(OpponentKind kind, int v) {
    switch (kind) {
        case OpponentKind::Soldier:
            return soldier();
        case OpponentKind::Tank:
            return tank();
        case OpponentKind::RocketLauncher:
            return rocketLauncher();
        case OpponentKind::Robot:
            return robot(v);
        case OpponentKind::Drone:
            return drone();
        case OpponentKind::RivalDino:
            return rival(v);
        case OpponentKind::Jeep:
            return gunJeep();
        case OpponentKind::GunTower:
            return gunTower();
        case OpponentKind::Turret:
            return turret();
        case OpponentKind::Count:
            break;
    }
    // Count and values outside the enum end here and give a model with an empty rig.
    return {};
}

}  // namespace

const UnitModel& UnitModelOf(OpponentKind kind, int variant) {
    static Memo<std::pair<int, int>, UnitModel> models;
    // The variant is settled before it becomes part of the key, so requests with the same result
    // share one entry: a tank of variant 3 is stored under 0, and robots 0 and 1 are the same
    // model.
    int v = kind == OpponentKind::Robot       ? std::clamp(variant, 1, 6)
            : kind == OpponentKind::RivalDino ? std::clamp(variant, 0, kDinoPlanCount - 1)
                                              : 0;
    return models.get({static_cast<int>(kind), v}, [&] { return make(kind, v); });
}

rexo::ControllerPtr RobotAnimator(int variant) {
    using namespace rexo::gait;
    static Memo<int, rexo::ControllerPtr> made;
    int v = std::clamp(variant, 1, 6);
    return made.get(v, [v] {
        // A robot has neither tail nor jaw, so these names are emptied to leave the gaits no such
        // part to move. The hip height passes the robot's size on to the motions.
        Limbs l;
        l.tail = {};
        l.jaw = "";
        l.size = kRobots[v - 1].hip;
        Stride w = walk();
        // Only these four values differ from the common walk; the other ones stay as walk()
        // returns them.
        w.length = 1.3f, w.legSwing = 20, w.armSwing = 6, w.bob = 0.06f;
        auto ctrl = std::make_shared<rexo::AnimatorController>();
        ctrl->states = {{"Idle", share(idle(l, 2.0f))},
                        {"Walk", share(biped(l, w))},
                        {"Dead", share(deathFall(l, 1.0f, 1.0f))}};
        // The death transition names no state to leave, so it is not tied to Idle or Walk, and no
        // transition leads out of Dead by name. In between, Forwards above 0.5 walks and below 0.5
        // idles.
        ctrl->transitions = {{.to = "Dead", .when = {rexo::trigger("Dead2")}, .fade = 0.1f},
                             {.from = "Idle", .to = "Walk", .when = {rexo::greater("Forwards", 0.5f)}},
                             {.from = "Walk", .to = "Idle", .when = {rexo::less("Forwards", 0.5f)}}};
        return rexo::ControllerPtr(ctrl);
    });
}

rexo::ControllerPtr RivalAnimator(int plan) {
    static Memo<int, rexo::ControllerPtr> made;
    int p = std::clamp(plan, 0, kDinoPlanCount - 1);
    return made.get(p, [p] {
        DinoClips clips = DinoClipsOf(DinoPlans()[static_cast<size_t>(p)], "DamgetoPlayer");
        auto ctrl = std::make_shared<rexo::AnimatorController>();
        ctrl->states = {{"Idle", clips.idle},
                        {"Walk", clips.walk},
                        {"Run", clips.run},
                        {"Attack", clips.bite},
                        {"Died", clips.death}};
        // The position in this list is the AnimCount value that selects the state: 0 is Idle, 3
        // Attack and 4 Died. A new name belongs at the end, or the numbers after it shift, and it
        // must match a state above.
        const char* names[] = {"Idle", "Walk", "Run", "Attack", "Died"};
        for (int i = 0; i < 5; ++i)
            ctrl->transitions.push_back(
                {.to = names[i], .when = {rexo::equals("AnimCount", float(i))}, .fade = 0.2f});
        return rexo::ControllerPtr(ctrl);
    });
}

const UnitModel& SmallTankModel() {
    static const UnitModel m = [] {
        UnitModel u;
        // Hull, tracks, turret and barrel are a single part here, so the turret cannot turn by
        // itself as the big tank's does.
        u.rig.add("Body", -1, {}, mesh("smalltank.body", [](Builder& b) {
                      b.add(mk::box({1.6f, 0.6f, 2.4f}, kArmyGreen), {0, 0.5f, 0});
                      for (float x : {-0.8f, 0.8f})
                          b.add(mk::roundedBox({0.35f, 0.5f, 2.6f}, 0.15f, kTyre, 1), {x, 0.25f, 0});
                      b.add(mk::roundedBox({1.0f, 0.45f, 1.1f}, 0.12f, kArmyDark, 1), {0, 1.02f, -0.1f});
                      b.add(mk::cylinder(0.08f, 1.3f, kArmyDark, 6), {0, 1.05f, 1.0f}, Quat::euler(90, 0, 0));
                  }));
        setBounds(u, {1.9f, 1.3f, 2.6f}, {0, 0.65f, 0}, 1.3f);
        return u;
    }();
    return m;
}

rexo::ControllerPtr SmallTankAnimator() {
    using namespace rexo::gait;
    static const rexo::ControllerPtr c = [] {
        Limbs l;
        // The model has no tail, jaw or head, so the death falls are given no such parts to move.
        l.tail = {};
        l.jaw = "";
        l.head = "";
        l.size = 0.6f;
        // Standing and driving share a clip without any movement; the two states exist so that the
        // controller can tell them apart.
        rexo::Clip still;
        still.length = 1.0f;
        auto ctrl = std::make_shared<rexo::AnimatorController>();
        ctrl->states = {{"Idle", share(still)},
                        {"MoveForward", share(still)},
                        {"Dead1", share(deathFall(l, 0.8f, 1.0f))},
                        {"Dead2", share(deathFall(l, 0.8f, -1.0f))},
                        {"Dead3", share(deathFall(l, 1.2f, 1.0f, {0, 0, -0.8f}))}};
        // Each death is chosen by a flag with the same name as its state, so the names in this
        // list serve as both.
        for (const char* dead : {"Dead1", "Dead2", "Dead3"})
            ctrl->transitions.push_back({.to = dead, .when = {rexo::isTrue(dead)}, .fade = 0.1f});
        ctrl->transitions.push_back(
            {.from = "Idle", .to = "MoveForward", .when = {rexo::isTrue("MoveForward")}});
        // Clearing MoveForward does not stop the tank: the way back waits for the flag Idle. If
        // both flags were set, each state would lead to the other, so one is to be cleared when
        // the other is set.
        ctrl->transitions.push_back({.from = "MoveForward", .to = "Idle", .when = {rexo::isTrue("Idle")}});
        return rexo::ControllerPtr(ctrl);
    }();
    return c;
}

rexo::ControllerPtr TurretWeaponAnimator() {
    using namespace rexo::gait;
    static const rexo::ControllerPtr c = [] {
        auto ctrl = std::make_shared<rexo::AnimatorController>();
        rexo::Clip rest;
        rest.length = 1.0f;
        // The recoil finds its part by the name Barrel, which turret() gives to the child of the
        // weapon. Moving the barrel and not the weapon leaves the aim of the two axes alone.
        ctrl->states = {{"Rest", share(rest)}, {"Fire", share(recoil("Barrel", 0.4f, 0.3f, "fire"))}};
        // Firing needs the trigger, while the return has no condition and comes when the clip has
        // ended, so a shot plays through before the weapon rests.
        ctrl->transitions = {{.to = "Fire", .when = {rexo::trigger("Fire")}, .fade = 0.02f},
                             {.from = "Fire", .to = "Rest", .fade = 0.05f, .atEnd = true}};
        return ctrl;
    }();
    return c;
}

}  // namespace game::art
