/*
 * Builds the models of the city's props out of simple solids, with their colliders, child parts
 * and effects. PropModelOf wraps the variant and asks the memo, which on a first request calls
 * make, and make picks the builder function of the kind. Most of these fill a Builder and hand it
 * to a shared finisher (simple, tree, explosive, swapping or damaged), which caches the mesh by
 * key and sets the collider; statue and fan do this themselves. The pickup and arrow meshes at the
 * end bypass the memo and use just the mesh cache.
 */
#include "game/art/Props.h"
#include "game/art/ArtKit.h"
#include "game/art/Memo.h"

#include <cmath>
#include <string>

namespace game::art {
namespace {

using namespace kit;

// b.build() runs only when the key is not in the cache; otherwise the parts just gathered are
// dropped and the earlier mesh is returned. Two different shapes under one key would both show
// whichever was built first.
std::shared_ptr<rexo::Mesh> cached(const std::string& key, Builder& b) {
    return CachedMesh("prop." + key, [&] { return b.build(); });
}

PropModel simple(const std::string& key, Builder& b, Vec3 size, bool shadow = false) {
    PropModel m;
    m.mesh = cached(key, b);
    m.colliderSize = size;
    // Props stand on y = 0, so the box centre lies half the height up: a street light 6.4 tall
    // gets its centre at 3.2.
    m.colliderCenter = {0, size.y * 0.5f, 0};
    m.shadow = shadow;
    return m;
}

PropModel streetLight() {
    Builder b;
    b.add(mk::cylinder(0.22f, 0.5f, kDarkMetal, 8), {0, 0.25f, 0});
    b.add(mk::cylinder(0.1f, 5.8f, kDarkMetal, 6), {0, 3.2f, 0});
    b.add(LimbBetween({0, 6.0f, 0}, {0, 6.3f, 1.0f}, 0.08f, 0.07f, kDarkMetal, 5));
    b.add(mk::box({0.5f, 0.2f, 0.8f}, kDarkMetal), {0, 6.3f, 1.2f});
    b.add(mk::box({0.4f, 0.06f, 0.6f}, kWindowLit), {0, 6.18f, 1.2f});
    // The collider covers the pole alone; the arm and the lamp, out to z = 1.6, hang outside it.
    return simple("streetlight", b, {0.5f, 6.4f, 0.5f});
}

// Tree variants differ only in how light their leaves are: a shade factor of 0.9, 0.98 or 1.06.
constexpr float kLightestLeaves = 1.06f;

float leafShade(int v) {
    return 0.9f + 0.08f * (v % 3);
}

// A tree: the trunk is the prop's own mesh, the leaves its child "Crown", which casts the blob shadow (the
// camera fades the leaves alone when they stand in its way). Every variant of a kind shares both meshes,
// the leaves built in the lightest shade and tinted down, so that all trees of a kind draw in two calls.
PropModel tree(const std::string& key, int v, Builder& trunk, Builder& crown, Vec3 size) {
    PropModel m = simple(key, trunk, size);
    // Variant 0 gives 0.9 / 1.06, about 0.85, and variant 2 gives about 1, so the tint darkens the
    // shared crown and never has to brighten it.
    const float tint = leafShade(v) / kLightestLeaves;
    m.children.add({.name = kPartCrown,
                    .mesh = cached(key + ".crown", crown),
                    .shadow = true,
                    .color = {tint, tint, tint}});
    return m;
}

PropModel treeBig(int v) {
    Builder trunk, b;
    trunk.add(Frustum(0.55f, 0.35f, 3.5f, kBark, 7));
    b.add(mk::sphere(2.6f, kLeaves * kLightestLeaves, 4, 8), {0, 5.2f, 0});
    b.add(mk::sphere(1.9f, kLeavesLight * kLightestLeaves, 4, 7), {1.4f, 4.4f, 0.6f});
    b.add(mk::sphere(1.8f, kLeavesDark * kLightestLeaves, 4, 7), {-1.3f, 4.6f, -0.7f});
    // The key holds no variant, since the difference lives in the crown's tint. The collider is as
    // wide as the trunk's foot, 2 * 0.55, and leaves the spread of the crown out.
    return tree("treebig", v, trunk, b, {1.1f, 4.0f, 1.1f});
}

PropModel treeTall(int v) {
    Builder trunk, b;
    trunk.add(Frustum(0.3f, 0.2f, 2.0f, kBark, 6));
    // Each cone sits 1.8 above the last and is 3.0 high, so neighbours overlap by 1.2 and no gap
    // opens between the tiers.
    for (int k = 0; k < 3; ++k)
        b.add(mk::cone(1.7f - 0.4f * k, 3.0f, kLeavesDark * kLightestLeaves, 8), {0, 3.0f + 1.8f * k, 0});
    return tree("treetall", v, trunk, b, {0.7f, 3.5f, 0.7f});
}

PropModel treeFat(int v) {
    Builder trunk, b;
    trunk.add(Frustum(0.7f, 0.55f, 2.2f, kBark, 7));
    b.add(Ellipsoid({2.8f, 2.0f, 2.8f}, kLeavesLight * kLightestLeaves, 4, 8), {0, 3.6f, 0});
    b.add(Ellipsoid({2.0f, 1.4f, 2.0f}, kLeaves * kLightestLeaves, 4, 7), {0, 5.0f, 0});
    return tree("treefat", v, trunk, b, {1.4f, 3.5f, 1.4f});
}

PropModel treePalm(int v) {
    Builder trunk, b;
    Vec3 at{};
    // Each segment starts where the last one ended and leans further by 0.12, which bends the
    // trunk: the sideways steps from 0 to 0.6 add up to 1.8 at a height of 6.3.
    for (int k = 0; k < 6; ++k) {
        Vec3 next = at + Vec3{0.12f * k, 1.05f, 0};
        trunk.add(LimbBetween(at, next, 0.3f - 0.025f * k, 0.28f - 0.025f * k, k % 2 ? kBark : kWoodDark, 6));
        at = next;
    }
    // The leaves need the finished trunk top in at, so this loop must come second. Offset and box
    // share the same yaw, which makes each leaf point outward, and the pitch of 25 degrees lets
    // its tip hang.
    for (int k = 0; k < 6; ++k) {
        float a = k * 60.0f;
        b.add(mk::box({0.7f, 0.08f, 2.8f}, kPalmLeaves * kLightestLeaves),
              at + Quat::euler(0, a, 0) * Vec3{0, -0.3f, 1.3f}, Quat::euler(25, a, 0));
    }
    trunk.add(mk::sphere(0.35f, kBark, 3, 6), at);
    return tree("treepalm", v, trunk, b, {0.7f, 6.0f, 0.7f});
}

PropModel bench() {
    Builder b;
    for (float x : {-0.8f, 0.8f}) b.add(mk::box({0.12f, 0.45f, 0.5f}, kDarkMetal), {x, 0.22f, 0});
    // The seat slats lie at z = -0.2, -0.01 and 0.18 and the back at -0.3, so a sitter faces +z.
    for (int k = 0; k < 3; ++k) b.add(mk::box({2.0f, 0.06f, 0.16f}, kWood), {0, 0.47f, -0.2f + 0.19f * k});
    for (int k = 0; k < 2; ++k) b.add(mk::box({2.0f, 0.16f, 0.06f}, kWood), {0, 0.7f + 0.2f * k, -0.3f});
    return simple("bench", b, {2.0f, 1.0f, 0.7f});
}

PropModel chair() {
    Builder b;
    for (float x : {-0.22f, 0.22f})
        for (float z : {-0.22f, 0.22f}) b.add(mk::box({0.07f, 0.45f, 0.07f}, kWoodDark), {x, 0.22f, z});
    b.add(mk::box({0.55f, 0.07f, 0.55f}, kWood), {0, 0.47f, 0});
    b.add(mk::box({0.55f, 0.5f, 0.07f}, kWood), {0, 0.75f, -0.25f});
    return simple("chair", b, {0.6f, 1.0f, 0.6f});
}

PropModel garbageCan() {
    Builder b;
    b.add(Frustum(0.36f, 0.42f, 1.0f, kPlastic, 8));
    b.add(mk::cylinder(0.46f, 0.1f, kPlastic * 0.8f, 8), {0, 1.03f, 0});
    return simple("garbagecan", b, {0.85f, 1.1f, 0.85f});
}

PropModel garbageBag() {
    Builder b;
    b.add(Ellipsoid({0.42f, 0.38f, 0.4f}, kBlack, 3, 6), {0, 0.36f, 0});
    b.add(mk::cone(0.12f, 0.25f, kBlack, 5), {0, 0.8f, 0});
    return simple("garbagebag", b, {0.8f, 0.8f, 0.8f});
}

PropModel boxPaper() {
    Builder b;
    b.add(mk::box({0.8f, 0.6f, 0.6f}, kCardboard), {0, 0.3f, 0});
    // Half its height of 0.5 on top of the lower box at 0.6 gives 0.85; its top at 1.1 sets the
    // collider height.
    b.add(mk::box({0.6f, 0.5f, 0.5f}, kCardboard * 0.9f), {0.1f, 0.85f, 0}, Quat::euler(0, 20, 0));
    return simple("boxpaper", b, {0.8f, 1.1f, 0.6f});
}

PropModel roadBarrier() {
    Builder b;
    for (float x : {-0.8f, 0.8f})
        b.add(mk::box({0.1f, 1.0f, 0.5f}, kWhite), {x, 0.5f, 0}, Quat::euler(10, 0, 0));
    // Four pieces, 0.4 wide and 0.4 apart, form one unbroken board from -0.8 to 0.8 in alternating
    // colours.
    for (int k = 0; k < 4; ++k)
        b.add(mk::box({0.4f, 0.3f, 0.1f}, k % 2 ? kWhite : kRed), {-0.6f + 0.4f * k, 0.85f, 0});
    return simple("roadbarrier", b, {1.8f, 1.1f, 0.5f});
}

PropModel woodFence() {
    Builder b;
    // The posts stand from -1.8 to 1.8 while the rails run the full 4.0, so panels set 4 apart
    // join into one line.
    for (int k = 0; k < 5; ++k) b.add(mk::box({0.14f, 1.2f, 0.1f}, kWood), {-1.8f + 0.9f * k, 0.6f, 0});
    for (float y : {0.4f, 0.95f}) b.add(mk::box({4.0f, 0.14f, 0.06f}, kWoodDark), {0, y, 0.08f});
    return simple("woodfence", b, {4.0f, 1.2f, 0.3f});
}

PropModel ironFence() {
    Builder b;
    for (int k = 0; k < 9; ++k) {
        b.add(mk::box({0.06f, 1.4f, 0.06f}, kDarkMetal), {-1.9f + 0.475f * k, 0.7f, 0});
        b.add(mk::cone(0.07f, 0.18f, kDarkMetal, 4), {-1.9f + 0.475f * k, 1.48f, 0});
    }
    for (float y : {0.2f, 1.2f}) b.add(mk::box({4.0f, 0.06f, 0.06f}, kDarkMetal), {0, y, 0});
    return simple("ironfence", b, {4.0f, 1.5f, 0.3f});
}

PropModel brickWall() {
    Builder b;
    for (int row = 0; row < 4; ++row)
        for (int k = 0; k < 6; ++k) {
            // Odd rows move by half a brick, and the -0.25 below splits that evenly about the
            // centre: the first brick is at -2.75 in even rows and at -2.25 in odd ones.
            float shift = row % 2 ? 0.5f : 0;
            b.add(mk::box({0.96f, 0.38f, 0.5f}, kBrick * (0.9f + 0.05f * ((row + k) % 3))),
                  {-2.5f + k + shift - 0.25f, 0.2f + 0.4f * row, 0});
        }
    b.add(mk::box({6.1f, 0.12f, 0.6f}, kStone), {0, 1.66f, 0});
    return simple("brickwall", b, {6.0f, 1.7f, 0.6f});
}

PropModel mailBox() {
    Builder b;
    b.add(mk::box({0.16f, 0.8f, 0.16f}, kDarkMetal), {0, 0.4f, 0});
    b.add(mk::roundedBox({0.6f, 0.55f, 0.5f}, 0.12f, kPolice, 1), {0, 1.05f, 0});
    b.add(mk::box({0.4f, 0.05f, 0.02f}, kBlack), {0, 1.15f, 0.26f});
    return simple("mailbox", b, {0.6f, 1.35f, 0.5f});
}

PropModel healthPickup() {
    Builder b;
    b.add(mk::cylinder(0.6f, 0.2f, kWhite, 10), {0, 0.1f, 0});
    b.add(mk::box({0.8f, 0.28f, 0.25f}, kHealth), {0, 1.2f, 0});
    b.add(mk::box({0.28f, 0.8f, 0.25f}, kHealth), {0, 1.2f, 0});
    return simple("breath", b, {1.2f, 1.8f, 1.2f});
}

PropModel rubble() {
    Builder b;
    for (int k = 0; k < 6; ++k) {
        // The angle is in radians for sin and cos, while Quat::euler below takes degrees. The pile
        // depends on k alone, so it comes out the same each time it is built.
        float a = k * 1.3f;
        b.add(mk::box({0.9f, 0.5f, 0.7f}, k % 2 ? kBrick : kStone),
              {std::sin(a) * 0.8f, 0.25f + 0.2f * (k % 3), std::cos(a) * 0.7f},
              Quat::euler(10.0f * k, 37.0f * k, 5.0f * k));
    }
    return simple("rubble", b, {2.4f, 1.0f, 2.2f});
}

PropModel statue() {
    Builder b;
    b.add(mk::box({2.6f, 1.2f, 2.6f}, kStone), {0, 0.6f, 0});
    b.add(mk::box({2.0f, 0.3f, 2.0f}, kStone * 0.9f), {0, 1.35f, 0});
    // The model is put together by hand because it has two meshes: the plinth is the prop's own
    // and the figure is a child that can be handled apart from it. One collider, 4.5 high, covers
    // both.
    PropModel m;
    m.mesh = cached("statue.base", b);
    Builder fig;
    fig.add(mk::capsule(0.5f, 2.2f, kBronze, 3, 8), {0, 2.6f, 0});
    fig.add(mk::sphere(0.42f, kBronze, 3, 7), {0, 4.0f, 0});
    fig.add(LimbBetween({0.4f, 3.2f, 0}, {1.0f, 4.3f, 0.3f}, 0.14f, 0.1f, kBronze, 5));
    fig.add(LimbBetween({-0.4f, 3.2f, 0}, {-0.7f, 2.2f, 0.2f}, 0.14f, 0.1f, kBronze, 5));
    m.children.add("DestroyObj", -1, {}, cached("statue.figure", fig));
    m.colliderSize = {2.6f, 4.5f, 2.6f};
    m.colliderCenter = {0, 2.25f, 0};
    m.shadow = true;
    return m;
}

PropModel swing() {
    Builder b;
    for (float x : {-1.6f, 1.6f}) {
        b.add(LimbBetween({x, 0, -0.9f}, {x, 2.6f, 0}, 0.08f, 0.08f, kRed, 5));
        b.add(LimbBetween({x, 0, 0.9f}, {x, 2.6f, 0}, 0.08f, 0.08f, kRed, 5));
    }
    b.add(LimbBetween({-1.7f, 2.6f, 0}, {1.7f, 2.6f, 0}, 0.08f, 0.08f, kRed, 5));
    for (float x : {-0.7f, 0.7f}) {
        // The ropes span 0.65 to 2.55, from the seat up into the beam.
        b.add(mk::box({0.03f, 1.9f, 0.03f}, kMetal), {x - 0.25f, 1.6f, 0});
        b.add(mk::box({0.03f, 1.9f, 0.03f}, kMetal), {x + 0.25f, 1.6f, 0});
        b.add(mk::box({0.6f, 0.06f, 0.3f}, kYellow), {x, 0.65f, 0});
    }
    return simple("swing", b, {3.4f, 2.7f, 1.8f});
}

PropModel slide() {
    Builder b;
    b.add(mk::box({1.0f, 0.1f, 1.0f}, kYellow), {0, 2.0f, -1.0f});
    for (float x : {-0.45f, 0.45f})
        for (float z : {-1.45f, -0.55f}) b.add(mk::box({0.1f, 2.0f, 0.1f}, kRed), {x, 1.0f, z});
    // Tilted by 40 degrees, the chute drops from about y = 2.0 near the platform's edge to about
    // 0.1 at z = 1.9; its length, centre and angle have to change together.
    b.add(mk::box({0.8f, 0.08f, 3.0f}, kOrange), {0, 1.05f, 0.75f}, Quat::euler(40, 0, 0));
    for (int k = 0; k < 5; ++k) b.add(mk::box({0.8f, 0.06f, 0.12f}, kMetal), {0, 0.35f + 0.38f * k, -1.6f});
    return simple("slide", b, {1.2f, 2.2f, 3.4f});
}

PropModel seesaw() {
    Builder b;
    b.add(mk::box({0.3f, 0.5f, 0.3f}, kRed), {0, 0.25f, 0});
    b.add(mk::box({0.25f, 0.1f, 3.6f}, kPlastic), {0, 0.55f, 0}, Quat::euler(10, 0, 0));
    // 0.17 is close to the tangent of the plank's 10 degrees, so the yellow bars follow the slope:
    // y is 0.43 at z = 1.6 and 0.97 at z = -1.6.
    for (float z : {-1.6f, 1.6f}) b.add(mk::box({0.5f, 0.3f, 0.06f}, kYellow), {0, 0.7f - z * 0.17f, z});
    return simple("seesaw", b, {0.6f, 1.0f, 3.6f});
}

PropModel schoolDesk() {
    Builder b;
    b.add(mk::box({1.2f, 0.08f, 0.6f}, kWood), {0, 0.75f, 0});
    for (float x : {-0.5f, 0.5f}) b.add(mk::box({0.06f, 0.75f, 0.5f}, kMetal), {x, 0.37f, 0});
    b.add(mk::box({1.0f, 0.06f, 0.35f}, kWood), {0, 0.45f, -0.6f});
    b.add(mk::box({0.3f, 0.04f, 0.22f}, kRed), {0.2f, 0.81f, 0});
    return simple("schooldesk", b, {1.2f, 0.9f, 1.2f});
}

// A part that starts switched off, shown by the contact handler later.
RigPart hidden(const char* name, std::shared_ptr<rexo::Mesh> mesh) {
    RigPart p{name, -1, {}, {}, std::move(mesh)};
    // Switched off, the part still takes its place in the list, so the child indices do not shift.
    p.active = false;
    return p;
}

// Explosives: the body (a renderer that hides on the burst), the marker arrow above it and the blast.
PropModel explosive(const std::string& key, Builder& body, float height) {
    PropModel m;
    // Body, arrow and blast are separate children of the root, and the model has no mesh of its
    // own, so that hiding the body does not take the other two with it.
    m.children.add(kPartBody, -1, {}, cached(key, body));
    m.children.add(kPartArrow, -1, {0, height + 1.2f, 0}, BlastArrowMesh());
    m.children.addEffect(kPartBlast, -1, {0, height * 0.5f, 0}, Effect::Explosion);
    m.colliderSize = {0.9f, height, 0.9f};
    m.colliderCenter = {0, height * 0.5f, 0};
    return m;
}

PropModel hydrant() {
    Builder b;
    b.add(mk::cylinder(0.24f, 0.75f, kRed, 8), {0, 0.38f, 0});
    b.add(mk::sphere(0.26f, kRed, 3, 8), {0, 0.78f, 0});
    b.add(mk::cylinder(0.1f, 0.6f, kRed * 0.85f, 6), {0, 0.5f, 0}, Quat::euler(0, 0, 90));
    b.add(mk::cylinder(0.32f, 0.08f, kRed * 0.8f, 8), {0, 0.04f, 0});
    return explosive("hydrant", b, 1.0f);
}

PropModel barrel() {
    Builder b;
    b.add(mk::cylinder(0.45f, 1.2f, kRed, 10), {0, 0.6f, 0});
    // The hoops have a radius 0.02 larger than the barrel's, otherwise they would vanish inside
    // it.
    for (float y : {0.25f, 0.95f}) b.add(mk::cylinder(0.47f, 0.06f, kDarkMetal, 10), {0, y, 0});
    b.add(mk::box({0.5f, 0.3f, 0.02f}, kYellow), {0, 0.6f, 0.46f});
    return explosive("barrel", b, 1.2f);
}

// Child 0 the broken look, child 1 the intact one: the contact handler swaps them.
PropModel swapping(const std::string& key, Builder& intact, Builder& broken, Vec3 size, Effect brokenEffect) {
    PropModel m;
    // The broken look must be added first to be child 0. Its index is kept as the parent of the
    // effect, which thus belongs to the hidden part and not to the root.
    int b = m.children.add(hidden(kPartBroken, cached(key + ".broken", broken)));
    m.children.addEffect(EffectName(brokenEffect), b, {0, size.y * 0.7f, 0}, brokenEffect, true);
    m.children.add(kPartIntact, -1, {}, cached(key, intact));
    m.colliderSize = size;
    m.colliderCenter = {0, size.y * 0.5f, 0};
    return m;
}

PropModel dumpster() {
    Builder intact, broken;
    intact.add(mk::box({2.4f, 1.3f, 1.4f}, kPlastic * 0.8f), {0, 0.75f, 0});
    intact.add(mk::box({2.5f, 0.12f, 1.5f}, kDarkMetal), {0, 1.46f, 0});
    for (float x : {-1.0f, 1.0f})
        intact.add(mk::cylinder(0.1f, 0.1f, kTyre, 6), {x, 0.08f, 0.5f}, Quat::euler(0, 0, 90));
    broken.add(mk::box({2.5f, 0.7f, 1.5f}, kPlastic * 0.6f), {0, 0.35f, 0}, Quat::euler(0, 0, 8));
    for (int k = 0; k < 4; ++k)
        broken.add(mk::box({0.4f, 0.3f, 0.4f}, k % 2 ? kCardboard : kBlack), {-1.4f + 0.9f * k, 0.15f, 1.1f},
                   Quat::euler(0, 30.0f * k, 0));
    return swapping("dumpster", intact, broken, {2.4f, 1.5f, 1.4f}, Effect::Smoke);
}

PropModel electricBox() {
    Builder intact, broken;
    intact.add(mk::box({1.2f, 1.5f, 0.6f}, kMetal), {0, 0.75f, 0});
    intact.add(mk::box({0.5f, 0.5f, 0.02f}, kYellow), {0, 1.0f, 0.31f});
    intact.add(mk::box({1.3f, 0.1f, 0.7f}, kDarkMetal), {0, 1.55f, 0});
    broken.add(mk::box({1.2f, 1.0f, 0.6f}, kDarkMetal), {0, 0.5f, 0}, Quat::euler(12, 0, -6));
    broken.add(mk::box({1.1f, 0.1f, 0.6f}, kMetal), {0.6f, 0.05f, 0.7f}, Quat::euler(0, 40, 0));
    return swapping("electricbox", intact, broken, {1.2f, 1.6f, 0.6f}, Effect::Sparks);
}

// Child 0 shows the damage on top of the intact mesh (container, bus station).
PropModel damaged(const std::string& key, Builder& intact, Builder& damage, Vec3 size, Effect effect) {
    PropModel m;
    // Unlike in swapping, the intact mesh belongs to the prop itself and stays in view, so the
    // damage shapes must stick out of it to be seen.
    m.mesh = cached(key, intact);
    int d = m.children.add(hidden(kPartBroken, cached(key + ".broken", damage)));
    m.children.addEffect(EffectName(effect), d, {0, size.y * 0.8f, 0}, effect, true);
    m.colliderSize = size;
    m.colliderCenter = {0, size.y * 0.5f, 0};
    m.shadow = true;
    return m;
}

PropModel container(int v) {
    Color paint = Awning(v);
    Builder b, dents;
    b.add(mk::box({6.0f, 2.5f, 2.4f}, paint), {0, 1.25f, 0});
    for (int k = 0; k < 12; ++k)
        b.add(mk::box({0.12f, 2.3f, 2.46f}, paint * 0.85f), {-2.75f + 0.5f * k, 1.25f, 0});
    b.add(mk::box({1.0f, 1.2f, 0.05f}, kWindow), {1.5f, 1.4f, 1.22f});
    b.add(mk::box({0.9f, 2.0f, 0.05f}, kDoor), {-1.5f, 1.0f, 1.22f});
    dents.add(mk::box({2.0f, 1.2f, 0.1f}, kBlack * 1.5f), {0.5f, 1.4f, 1.24f}, Quat::euler(0, 0, 15));
    dents.add(mk::box({6.1f, 0.3f, 2.5f}, kDarkMetal), {0, 2.55f, 0}, Quat::euler(0, 0, -4));
    // The paint is baked into the mesh, so the number is part of the key; without it all
    // containers would take the colour of the first one built. The 4 is the length of the awning
    // table.
    return damaged("container" + std::to_string(v % 4), b, dents, {6.0f, 2.6f, 2.4f}, Effect::Smoke);
}

PropModel busStation() {
    Builder b, glass;
    for (float x : {-2.4f, 2.4f}) b.add(mk::box({0.12f, 2.8f, 0.12f}, kDarkMetal), {x, 1.4f, -0.7f});
    b.add(mk::box({5.2f, 0.15f, 2.0f}, kDarkMetal), {0, 2.85f, 0});
    b.add(mk::box({5.0f, 2.2f, 0.06f}, kGlass), {0, 1.5f, -0.8f});
    b.add(mk::box({3.0f, 0.1f, 0.5f}, kWood), {0, 0.55f, -0.5f});
    b.add(mk::box({1.2f, 1.6f, 0.1f}, kYellow), {2.9f, 1.6f, 0});
    glass.add(mk::box({5.0f, 0.6f, 0.06f}, kDarkMetal), {0, 0.3f, -0.8f});
    for (int k = 0; k < 6; ++k)
        glass.add(mk::box({0.5f, 0.04f, 0.4f}, kGlass), {-2.0f + 0.8f * k, 0.03f, 0.2f * (k % 3)},
                  Quat::euler(0, 23.0f * k, 0));
    PropModel m = damaged("busstation", b, glass, {5.2f, 3.0f, 2.0f}, Effect::Dust);
    return m;
}

// Child 0 the mast, child 1 the rotor that the contact handler switches off.
PropModel fan() {
    Builder mast, rotor;
    mast.add(Frustum(0.45f, 0.2f, 7.0f, kWhite, 8));
    mast.add(mk::box({0.5f, 0.5f, 1.0f}, kWhite), {0, 7.1f, 0});
    // Offset and blade are turned by the same angle, so each blade, 3.0 long, starts at the hub.
    // The hub is the origin of the mesh, which lets the rotor turn about it.
    for (int k = 0; k < 3; ++k)
        rotor.add(mk::box({0.35f, 3.0f, 0.08f}, kWhite), Quat::euler(0, 0, 120.0f * k) * Vec3{0, 1.5f, 0},
                  Quat::euler(0, 0, 120.0f * k));
    rotor.add(mk::sphere(0.3f, kRed, 3, 6));
    PropModel m;
    m.children.add("Mast", -1, {}, cached("fan.mast", mast));
    m.children.add(kPartRotor, -1, {0, 7.1f, 0.6f}, cached("fan.rotor", rotor));
    // The collider holds the mast; the blades, which reach up to about 10.1, are left out.
    m.colliderSize = {1.0f, 7.5f, 1.0f};
    m.colliderCenter = {0, 3.75f, 0};
    m.shadow = true;
    return m;
}

// The switch has no default, so a compiler can warn about a kind added without a builder. Kinds
// with a single look ignore v.
PropModel make(PropKind kind, int v) {
    switch (kind) {
        case PropKind::StreetLight:
            return streetLight();
        case PropKind::TreePalm:
            return treePalm(v);
        case PropKind::TreeBig:
            return treeBig(v);
        case PropKind::TreeTall:
            return treeTall(v);
        case PropKind::TreeFat:
            return treeFat(v);
        case PropKind::Bench:
            return bench();
        case PropKind::ChairWood:
            return chair();
        case PropKind::GarbageCan:
            return garbageCan();
        case PropKind::GarbageBag:
            return garbageBag();
        case PropKind::BoxPaper:
            return boxPaper();
        case PropKind::RoadBarrier:
            return roadBarrier();
        case PropKind::WoodFence:
            return woodFence();
        case PropKind::IronFence:
            return ironFence();
        case PropKind::BrickWall:
            return brickWall();
        case PropKind::Hydrant:
            return hydrant();
        case PropKind::Barrel:
            return barrel();
        case PropKind::ElectricBox:
            return electricBox();
        case PropKind::MailBox:
            return mailBox();
        case PropKind::BusStation:
            return busStation();
        case PropKind::Container:
            return container(v);
        case PropKind::Dumpster:
            return dumpster();
        case PropKind::Fan:
            return fan();
        case PropKind::Statue:
            return statue();
        case PropKind::HealthPickup:
            return healthPickup();
        case PropKind::Rubble:
            return rubble();
        case PropKind::Swing:
            return swing();
        case PropKind::Slide:
            return slide();
        case PropKind::Seesaw:
            return seesaw();
        case PropKind::SchoolDesk:
            return schoolDesk();
        case PropKind::Count:
            break;
    }
    // Reached for Count or a value outside the enum: a model with default fields.
    return {};
}

// Kinds whose look changes with the variant, and how many looks they have.
int variantsOf(PropKind kind) {
    switch (kind) {
        case PropKind::TreePalm:
        case PropKind::TreeBig:
        case PropKind::TreeTall:
        case PropKind::TreeFat:
            // Equal to the 3 in leafShade; a higher number would make extra models that look
            // alike.
            return 3;
        case PropKind::Container:
            // Equal to the number of awning colours and to the 4 in the container's key.
            return 4;
        default:
            // One and not zero, because the count is a divisor when the variant is wrapped; with 1
            // any variant becomes 0 and shares a single model.
            return 1;
    }
}

}  // namespace

// The variant may be any integer: with three looks, a palm of variant -1 becomes 2 and one of 4
// becomes 1. The wrapped number is part of the memo's key, so equal looks share one model.
const PropModel& PropModelOf(PropKind kind, int variant) {
    return ModelOfVariant(kind, variant, variantsOf(kind), make);
}

std::shared_ptr<rexo::Mesh> BlastArrowMesh() {
    Builder arrow;
    // Turned by 180 degrees, the cone points down at the thing it marks, and the shaft goes above
    // it. The origin is at the cone, so explosive has to lift the arrow clear of the body.
    arrow.add(mk::cone(0.35f, 0.5f, kRed, 4), {0, 0, 0}, Quat::euler(180, 0, 0));
    arrow.add(mk::box({0.18f, 0.45f, 0.18f}, kRed), {0, 0.45f, 0});
    return cached("blastarrow", arrow);
}

std::shared_ptr<rexo::Mesh> CoinPickupMesh() {
    Builder b;
    // Turned 90 degrees about x, the disc stands on its edge and faces along z. The inner disc is
    // 0.02 thicker, so it shows on both faces.
    b.add(mk::cylinder(0.55f, 0.14f, kUiCoin, 12), {}, Quat::euler(90, 0, 0));
    b.add(mk::cylinder(0.36f, 0.16f, kYellow * 0.85f, 12), {}, Quat::euler(90, 0, 0));
    return cached("pickup.coin", b);
}

std::shared_ptr<rexo::Mesh> EnergyPickupMesh() {
    Builder b;
    b.add(mk::roundedBox({0.6f, 0.9f, 0.6f}, 0.1f, rgb(80, 200, 120), 1));
    b.add(mk::box({0.3f, 0.14f, 0.3f}, kDarkMetal), {0, 0.52f, 0});
    // At 0.62 deep against the body's 0.6, the stripe stands out by 0.01 at front and back.
    b.add(mk::box({0.1f, 0.45f, 0.62f}, kYellow), {0, 0.08f, 0}, Quat::euler(0, 0, 25));
    return cached("pickup.energy", b);
}

std::shared_ptr<rexo::Mesh> BlastCrateMesh() {
    Builder b;
    b.add(mk::box({2.4f, 2.4f, 2.4f}, kRed), {0, 1.2f, 0});
    for (float y : {0.35f, 2.05f}) b.add(mk::box({2.46f, 0.3f, 2.46f}, kBlack), {0, y, 0});
    // The turned square shows as a diamond at front and back, 0.05 beyond the box and 0.02 beyond
    // the black bands.
    b.add(mk::box({1.0f, 1.0f, 2.5f}, kYellow), {0, 1.2f, 0}, Quat::euler(0, 0, 45));
    return cached("pickup.crate", b);
}

std::shared_ptr<rexo::Mesh> RdxBoxMesh() {
    Builder b;
    // Centred on the origin, unlike the crate above, which stands on y = 0; to rest on the ground
    // it has to be raised by half its height, 0.55.
    b.add(mk::box({1.1f, 1.1f, 1.1f}, kWood));
    b.add(mk::box({1.14f, 0.16f, 1.14f}, kWood * 0.7f));
    return cached("pickup.rdxbox", b);
}

}  // namespace game::art
