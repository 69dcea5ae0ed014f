/*
 * Checks that the models keep the layout by which they are looked up: bones and parts by name,
 * children by index, animator states by parameter value. Lookup functions hand out the models by
 * plan, kind or variant, and the tests read names, flags and sizes from them. Where models must
 * share a mesh or be separate objects, pointers are compared, not contents. The last test welds
 * the cow rig's shared meshes while CPU copies are being dropped and leaves them without those
 * copies.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/anim/animator_controller.h"
#include "game/art/Animals.h"
#include "game/art/Army.h"
#include "game/art/Dinosaurs.h"
#include "game/art/People.h"
#include "game/art/Props.h"
#include "game/art/Vehicles.h"

namespace game::art {
namespace {

using rexo::Vec3;

// Every bone a clip drives exists in the rig, so no channel of the gaits is silently skipped.
void expectClipFitsRig(const rexo::ClipPtr& clip, const Rig& rig, const std::string& what) {
    // A failed ASSERT returns from this helper alone, which keeps a null clip from being read
    // below; the calling test goes on.
    ASSERT_TRUE(clip) << what;
    EXPECT_FALSE(clip->channels.empty()) << what;
    // find gives an index into the rig's parts, so 0 is a valid bone and a negative result means
    // the name is absent.
    for (const rexo::Channel& c : clip->channels) EXPECT_GE(rig.find(c.bone), 0) << what << ": " << c.bone;
}

TEST(Dinosaurs, FifteenDistinctBodiesWithTheGaitParts) {
    const auto& plans = DinoPlans();
    std::set<std::string_view> keys;
    std::set<std::tuple<int, unsigned>> shapes;  // stance and features
    std::set<uint32_t> colours;
    for (const DinoPlan& p : plans) {
        SCOPED_TRACE(std::string(p.key));
        keys.insert(p.key);
        shapes.insert({static_cast<int>(p.stance), p.features});
        // Packs the colour into one number, each channel cut down to a whole 0..255: a red of 0.5
        // becomes 127 and lands as 0x7F0000. Colours that differ by less than one such step can
        // count as the same.
        colours.insert(uint32_t(p.main.r * 255) << 16 | uint32_t(p.main.g * 255) << 8 |
                       uint32_t(p.main.b * 255));
        const Rig& rig = DinoRig(p);
        for (const char* bone :
             {"Body", "Neck", "Head", "Jaw", "Tail1", "Tail2", "Tail3", "LegL", "LegR", "ArmL", "ArmR"})
            EXPECT_GE(rig.find(bone), 0) << bone;
        for (const RigPart& part : rig.parts()) {
            // A part may have no mesh and serve as a joint only; one that has a mesh must have
            // triangles in it.
            if (part.mesh) {
                EXPECT_GT(part.mesh->data().triangleCount(), 0u) << part.name;
            }
        }
        DinoClips clips = DinoClipsOf(p);
        expectClipFitsRig(clips.walk, rig, "walk");
        expectClipFitsRig(clips.run, rig, "run");
        expectClipFitsRig(clips.bite, rig, "bite");
        expectClipFitsRig(clips.death, rig, "death");
        EXPECT_FALSE(clips.death->loop);
    }
    // Sets drop duplicates, so among fifteen plans two with the same stance and features would
    // leave 14 shapes and fail.
    EXPECT_EQ(keys.size(), 15u);
    EXPECT_EQ(shapes.size(), 15u);
    EXPECT_EQ(colours.size(), 15u);
    std::set<Stance> stances;
    for (const DinoPlan& p : plans) stances.insert(p.stance);
    EXPECT_EQ(stances.size(), 2u);
    // The lookup returns a reference into the list itself, hence the comparison of addresses. An
    // unknown key falls back to the first plan.
    EXPECT_EQ(&DinoPlanByKey("trihorn"), &plans[3]);
    EXPECT_EQ(&DinoPlanByKey("no such body"), &plans[0]);
}

TEST(Dinosaurs, AnchorsSitOnTheBody) {
    for (const DinoPlan& p : DinoPlans()) {
        SCOPED_TRACE(std::string(p.key));
        DinoAnchors a = DinoAnchorsOf(p);
        EXPECT_GT(a.head.z, a.torsoCenter.z);        // the head is in front
        EXPECT_LT(a.tailCenter.z, a.torsoCenter.z);  // the tail behind
        // The mouth may lie behind the chest, but by less than 1 unit.
        EXPECT_GT(a.mouth.z, a.chest.z - 1);
        EXPECT_GT(a.head.y, p.hip * 0.8f);
        EXPECT_LE(a.boundsMax.y, 14.0f);  // fits the level camera
        for (Vec3 c : a.cannons) {
            EXPECT_GT(c.y, p.hip);
            // The absolute value holds cannons on either side of the middle to the same limit.
            EXPECT_LT(std::abs(c.x), p.body.x);
        }
    }
}

TEST(Props, ChildrenSitWhereTheContactHandlerSwitchesThem) {
    // Child 0 shows the broken look, child 1 the intact one.
    for (PropKind k : {PropKind::Dumpster, PropKind::ElectricBox}) {
        const PropModel& m = PropModelOf(k);
        ASSERT_GE(m.children.parts().size(), 2u);
        // The list is flat and may hold nested parts too, so the children that count are those
        // with a negative parent, in list order. The intact look is therefore the second root,
        // which need not be parts()[1].
        const auto& top = m.children.parts();
        std::vector<const RigPart*> roots;
        for (const RigPart& p : top)
            if (p.parent < 0) roots.push_back(&p);
        ASSERT_EQ(roots.size(), 2u);
        EXPECT_EQ(roots[0]->name, kPartBroken);
        EXPECT_FALSE(roots[0]->active);
        EXPECT_EQ(roots[1]->name, kPartIntact);
        EXPECT_TRUE(roots[1]->active);
    }
    // Child 0 is a damage look switched on over the intact mesh.
    for (PropKind k : {PropKind::Container, PropKind::BusStation}) {
        const PropModel& m = PropModelOf(k);
        ASSERT_TRUE(m.mesh);
        EXPECT_EQ(m.children.parts()[0].name, kPartBroken);
        EXPECT_FALSE(m.children.parts()[0].active);
    }
    // The fan's rotor is checked by its index, the hydrant's parts below by name, so their order
    // is left open here.
    EXPECT_EQ(PropModelOf(PropKind::Fan).children.parts()[1].name, kPartRotor);
    const auto& hydrant = PropModelOf(PropKind::Hydrant).children;
    EXPECT_GE(hydrant.find(kPartBody), 0);
    EXPECT_GE(hydrant.find(kPartArrow), 0);
    // Stops the test if the part is absent, since -1 cast to size_t below would be a huge index.
    ASSERT_GE(hydrant.find(kPartBlast), 0);
    EXPECT_FALSE(hydrant.parts()[static_cast<size_t>(hydrant.find(kPartBlast))].active);
    // Walks the kinds by number, which needs the enum to run from 0 up to Count without gaps.
    for (int k = 0; k < static_cast<int>(PropKind::Count); ++k) {
        const PropModel& m = PropModelOf(static_cast<PropKind>(k));
        EXPECT_TRUE(m.mesh || !m.children.parts().empty()) << k;
        // One extent of zero makes the whole product 0, so a flat collider fails.
        EXPECT_GT(m.colliderSize.x * m.colliderSize.y * m.colliderSize.z, 0) << k;
    }
}

// A tree's leaves are a child of their own (the camera fades them alone) that casts the tree's shadow; the
// variants of a kind share the trunk and the leaves and differ by the leaves' tint, so that every tree of a
// kind draws in two instanced calls.
TEST(Props, TreesKeepTheirLeavesApartAndShareTheirMeshesAcrossVariants) {
    for (PropKind k : {PropKind::TreeBig, PropKind::TreeTall, PropKind::TreeFat, PropKind::TreePalm}) {
        // Starts anew for each kind: tints must differ between the variants of one kind, not
        // between kinds.
        std::set<float> tints;
        for (int v = 0; v < 3; ++v) {
            const PropModel& m = PropModelOf(k, v);
            ASSERT_EQ(m.children.parts().size(), 1u);
            const RigPart& crown = m.children.parts()[0];
            EXPECT_EQ(crown.name, kPartCrown);
            EXPECT_TRUE(crown.shadow && !m.shadow) << "the leaves cast the shadow, wide as they are";
            // Equal pointers, not equal contents: a copy of the same trunk would fail.
            EXPECT_EQ(m.mesh, PropModelOf(k, 0).mesh);
            EXPECT_EQ(crown.mesh, PropModelOf(k, 0).children.parts()[0].mesh);
            // Green alone stands for the tint, so variants have to differ in that channel.
            tints.insert(crown.color.g);
        }
        EXPECT_EQ(tints.size(), 3u) << static_cast<int>(k);
    }
}

TEST(Vehicles, ChildZeroIsTheWreckAndStartsOff) {
    for (int k = 0; k < static_cast<int>(VehicleKind::Count); ++k) {
        const PropModel& m = VehicleModelOf(static_cast<VehicleKind>(k));
        ASSERT_FALSE(m.children.parts().empty()) << k;
        EXPECT_EQ(m.children.parts()[0].name, kPartWreck) << k;
        EXPECT_FALSE(m.children.parts()[0].active) << k;
        EXPECT_TRUE(m.mesh) << k;
    }
    EXPECT_GE(VehicleModelOf(VehicleKind::Car).children.find("Wheel4"), 0);
}

TEST(Army, EveryUnitHasThePartsItsBehaviourUses) {
    struct Need {
        OpponentKind kind;
        std::vector<const char*> parts;
    };
    const Need needs[] = {
        {OpponentKind::Soldier,
         {kPartHealthBar, kPartHealthObj, kPartBulletPos, kPartFireEffect, kPartBlood, kPartMapIcon,
          kPartRifle}},
        {OpponentKind::Tank,
         {kPartHealthObj, kPartRefPoint, kPartTurret, kPartCannon, kPartFirePoint, kPartFireEffect,
          kPartBlastEffect, kPartDestroyObj, kPartMapIcon, "Piece1"}},
        {OpponentKind::RocketLauncher,
         {kPartHealthObj, kPartTurret, kPartCannon, kPartFirePoint, kPartBlastEffect, "Wheel1"}},
        {OpponentKind::Robot,
         {kPartHealthObj, "FirePointL", "FirePointR", "FireEffectL", "FireEffectR", kPartBlastEffect,
          "LegL"}},
        {OpponentKind::Drone,
         {"Cannon1", "Cannon2", "FirePoint1", "FirePoint2", kPartHealthObj, kPartBlastEffect, "EnemyPoint",
          "Piece4"}},
        {OpponentKind::RivalDino, {kPartHealthObj, "EnemyPoint", "Jaw", "Tail3"}},
        {OpponentKind::Jeep, {kPartWreck, kPartGun, kPartBulletPos, "Wheel1", "Wheel4", kPartMapIcon}},
        {OpponentKind::GunTower, {kPartHealthObj, kPartFirePoint, kPartFireEffect, kPartBlastEffect}},
        {OpponentKind::Turret, {kPartHorizontalAxis, kPartVerticalAxis, kPartWeapon, kPartGunEnd}},
    };
    for (const Need& n : needs) {
        // Robots are asked for by variant, here 4 of the 1 to 6 counted below; the other kinds use
        // 0.
        const UnitModel& m = UnitModelOf(n.kind, n.kind == OpponentKind::Robot ? 4 : 0);
        for (const char* part : n.parts) EXPECT_GE(m.rig.find(part), 0) << int(n.kind) << " " << part;
        EXPECT_GT(m.height, 0);
    }
    // The jeep is smashed like any vehicle: its wreck is child 0.
    EXPECT_EQ(UnitModelOf(OpponentKind::Jeep).rig.parts()[0].name, kPartWreck);
    // Six distinct robots.
    std::set<const UnitModel*> robots;
    // The set holds addresses, so it counts separate model objects.
    for (int v = 1; v <= 6; ++v) robots.insert(&UnitModelOf(OpponentKind::Robot, v));
    EXPECT_EQ(robots.size(), 6u);
}

// The state a controller enters for a parameter value: the target of the first transition that holds.
std::string stateFor(const rexo::AnimatorController& c, const std::string& parameter, float value) {
    // Looks at Equals conditions only, and one match is enough whatever else the transition asks
    // for. For the soldier, "AnimCount" at 5 gives "Walk".
    for (const rexo::Transition& t : c.transitions)
        for (const rexo::Condition& cond : t.when)
            if (cond.parameter == parameter && cond.test == rexo::Condition::Test::Equals &&
                cond.value == value)
                return t.to;
    // An empty name equals none of the expected states, so a missing transition fails the
    // comparison.
    return "";
}

TEST(Army, AnimatorsFollowTheBehavioursParameters) {
    const auto& soldier = *SoldierAnimator();
    EXPECT_EQ(stateFor(soldier, "AnimCount", 5), "Walk");
    EXPECT_EQ(stateFor(soldier, "AnimCount", 10), "Shoot");
    EXPECT_EQ(stateFor(soldier, "AnimCount", 20), "Dead");
    const auto& rival = *RivalAnimator(4);
    const char* states[] = {"Idle", "Walk", "Run", "Attack", "Died"};
    // The place in the array is the parameter value: 3 must lead to "Attack" and 4 to "Died".
    for (int i = 0; i < 5; ++i) EXPECT_EQ(stateFor(rival, "AnimCount", float(i)), states[i]);
    // The bite calls the rival's damage operation at its snap.
    bool calls = false;
    for (const auto& s : rival.states)
        if (s.name == "Attack")
            for (const auto& e : s.clip->events) calls |= e.message == "DamgetoPlayer";
    EXPECT_TRUE(calls);
    bool dies = false;
    // stateFor skips trigger conditions, so this one is searched for by hand.
    for (const auto& t : RobotAnimator(2)->transitions)
        for (const auto& c : t.when)
            dies |= c.parameter == "Dead2" && c.test == rexo::Condition::Test::Trigger;
    EXPECT_TRUE(dies);
    bool falls = false;
    for (const auto& t : PersonAnimator()->transitions)
        for (const auto& c : t.when) falls |= c.parameter == "DieAnim" && t.to == "Die";
    EXPECT_TRUE(falls);
}

TEST(Animals, LivingRigsWalkAndDeadBodiesLie) {
    for (int k = 0; k < static_cast<int>(AnimalKind::Count); ++k) {
        auto kind = static_cast<AnimalKind>(k);
        AnimalLook look = AnimalLookOf(kind);
        // An animal's look points to a plan of the same type as the dinosaurs', which is why
        // DinoRig can build its rig below.
        ASSERT_NE(look.plan, nullptr);
        AnimalClips clips = AnimalClipsOf(kind);
        expectClipFitsRig(clips.walk, DinoRig(*look.plan), look.plan->key.data());
        auto dead = DeadAnimalMesh(kind);
        Vec3 lo, hi;
        dead->data().bounds(lo, hi);
        // Lying on its side: lower than it is long.
        EXPECT_LT(hi.y - lo.y, hi.z - lo.z) << k;
    }
    // Relies on the walk being the first state in the controller's list.
    expectClipFitsRig(PersonAnimator()->states[0].clip, PersonRig(2), "person walk");
}

// With a window the rig's shared meshes keep only their GPU copy; a dead body made after that (a later
// level's animals) still holds every part.
TEST(Animals, DeadBodiesAreWholeOnceTheRigsMeshesDroppedTheirVertices) {
    const DinoPlan& plan = *AnimalLookOf(AnimalKind::Cow).plan;
    // Taken by value while the meshes still hold their vertices, as the yardstick for the second
    // build.
    const rexo::MeshData before = DinoModel(plan);
    // The switch is static and so reaches beyond this rig; it is on only around the welding and is
    // turned off again for the meshes that follow.
    rexo::Mesh::dropCpuCopiesAfterUpload(true);
    for (const RigPart& part : DinoRig(plan).parts())
        if (part.mesh) part.mesh->weld();
    rexo::Mesh::dropCpuCopiesAfterUpload(false);
    // Makes sure the copies are really gone; otherwise the comparison below would pass without
    // testing anything.
    ASSERT_FALSE(DinoRig(plan).parts().front().mesh->hasCpuCopy());
    const rexo::MeshData after = DinoModel(plan);
    // Two empty models would also be equal, so the result must hold something first.
    EXPECT_GT(after.indices.size(), 0u);
    // Indices are compared one by one, positions by their number only.
    EXPECT_EQ(after.indices, before.indices);
    EXPECT_EQ(after.positions.size(), before.positions.size());
}

}  // namespace
}  // namespace game::art
