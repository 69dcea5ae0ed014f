/*
 * Checks object lifetime, the transform hierarchy, component and tag lookup, and templates, with
 * each test working in a world of its own. Objects come from w.make, the world itself is reached
 * through w->, and w.step runs frames. An object or component passed to destroy goes away only
 * when a step has run, so tests hold a Ref across the step and ask it afterwards. Transform reads
 * are checked straight after the write, with no step between.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/behaviour.h"
#include "engine/core/prefab.h"
#include "engine/scene/scene_manager.h"
#include "support/test_world.h"

using namespace rexo;
using rexo::testing::TestWorld;

namespace {
// Marker and Other add nothing to Behaviour; they exist so that lookups by type have two distinct
// types to tell apart.
class Marker : public Behaviour {};
class Other : public Behaviour {};
}  // namespace

TEST(Refs, ReadNullAfterDestructionAndSlotReuse) {
    TestWorld w;
    GameObject& a = w.make("a");
    Marker& m = a.addComponent<Marker>();
    Ref<GameObject> ra(a);
    Ref<Marker> rm(m);
    // A handle to the derived type converts to one of its base, and must go null with it.
    Ref<Behaviour> rb = rm;
    w->destroy(a);
    EXPECT_TRUE(ra) << "destruction waits for the end of the frame";
    w.step();
    EXPECT_FALSE(ra);
    EXPECT_FALSE(rm);
    EXPECT_FALSE(rb);
    // New objects reuse the slots; the old handles stay null.
    for (int i = 0; i < 10; ++i) w.make("n" + std::to_string(i)).addComponent<Marker>();
    EXPECT_FALSE(ra);
    EXPECT_FALSE(rm);
}

#ifndef NDEBUG
// Going through a handle whose object is gone stops a debug build at the dereference, not later.
TEST(RefsDeathTest, DereferencingAStaleHandleStopsADebugBuild) {
    // The threadsafe style runs the test binary again for each death check instead of only
    // forking, which keeps threads already running from upsetting it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The block runs in a child process, so the world it builds and the abort it causes stay out
    // of this one. destroyImmediate makes the handle stale without a step.
    EXPECT_DEATH(
        {
            TestWorld w;
            GameObject& a = w.make("a");
            Ref<GameObject> ra(a);
            w->destroyImmediate(a);
            (void)ra->name();
        },
        "dereferenced a null or stale Ref");
    // A Ref that never pointed at anything meets the same check as a stale one.
    Ref<Marker> none;
    EXPECT_DEATH((void)*none, "dereferenced a null or stale Ref");
}
#endif

TEST(Refs, SurviveOnlyWhatSurvivesASceneChange) {
    TestWorld w;
    w->scenes().addScene("A", [](World& wl) { wl.createObject("inA"); });
    w->scenes().addScene("B", [](World& wl) { wl.createObject("inB"); });
    // Index 0 is scene A, the first one added; inA can be found as soon as loadNow returns.
    w->scenes().loadNow(0);
    GameObject& keeper = w.make("keeper");
    keeper.markSurvivesSceneChange();
    // The child is not marked itself: it must survive because its parent does.
    GameObject& child = w.make("child", &keeper.transform());
    Ref<GameObject> inA(w->find("inA")), rk(keeper), rc(child);
    // Unlike loadNow, load is given a step to take effect before the handles are checked.
    w->scenes().load("B");
    w.step();
    EXPECT_FALSE(inA);
    EXPECT_TRUE(rk);
    EXPECT_TRUE(rc);
    EXPECT_NE(w->find("inB"), nullptr);
}

TEST(Hierarchy, SetParentKeepsOrDropsTheWorldPose) {
    TestWorld w;
    GameObject& parent = w.make("parent");
    parent.transform().setPosition({10, 0, 0});
    parent.transform().setRotation(Quat::euler(0, 90, 0));
    parent.transform().setLocalScale({2, 2, 2});
    GameObject& kept = w.make("kept");
    kept.transform().setPosition({1, 2, 3});
    // With true the object stays where it was in the world. Under a parent scaled by 2, a world
    // scale of 1 means its local scale has to become 0.5.
    kept.transform().setParent(&parent.transform(), true);
    EXPECT_NEAR(Vec3::distance(kept.transform().position(), {1, 2, 3}), 0, 1e-4f);
    EXPECT_NEAR(kept.transform().lossyScale().x, 1, 1e-5f);

    GameObject& moved = w.make("moved");
    moved.transform().setPosition({0, 0, 1});
    moved.transform().setParent(&parent.transform(), false);
    // Local (0,0,1) under a parent turned right and scaled 2: two units to the right of it.
    EXPECT_NEAR(Vec3::distance(moved.transform().position(), {12, 0, 0}), 0, 1e-4f);
    EXPECT_NEAR(Vec3::distance(moved.transform().forward(), Vec3::right()), 0, 1e-4f);
    // A direction is turned but not scaled: with the parent's scale of 2 applied, the result would
    // lie 1 away from the unit vector right.
    EXPECT_NEAR(Vec3::distance(parent.transform().transformDirection(Vec3::forward()), Vec3::right()), 0,
                1e-4f);

    // Children keep their order; moving the parent moves them.
    EXPECT_EQ(parent.transform().child(0), &kept.transform());
    EXPECT_EQ(parent.transform().child(1), &moved.transform());
    // Moving the parent from x 10 to 20 carries the child from 12 to 22, its local offset
    // unchanged.
    parent.transform().setPosition({20, 0, 0});
    EXPECT_NEAR(moved.transform().position().x, 22, 1e-4f);
    EXPECT_EQ(parent.transform().find("moved"), &moved.transform());
}

// Marking a moved subtree stops where it is marked already and unread; every way of reading a transform
// below must make the next move reach it again.
TEST(Hierarchy, EveryReadOfAMovedSubtreeSeesTheNextMove) {
    TestWorld w;
    GameObject& root = w.make("root");
    GameObject& mid = w.make("mid", &root.transform());
    GameObject& leaf = w.make("leaf", &mid.transform());
    leaf.transform().setLocalPosition({0, 0, 1});
    Transform& r = root.transform();
    Transform& l = leaf.transform();
    // The leaf is watched, not the root that gets moved, so an entry for it proves that the move
    // travelled down two levels.
    l.watchMoves();
    MoveLog& log = w->moveLog();
    // take empties the log, so each call answers only for the moves since the call before. That is
    // why a second call with no move between expects false.
    auto logged = [&] {
        auto moved = log.take();
        return std::any_of(moved.begin(), moved.end(), [&](const Ref<Transform>& t) { return t == &l; });
    };
    EXPECT_TRUE(logged()) << "logged when first watched";

    uint64_t stamp = l.changeStamp();
    r.setPosition({1, 0, 0});
    // Nothing reads the leaf between these two moves, so the second one finds the subtree marked
    // already.
    r.setPosition({2, 0, 0});
    EXPECT_NE(l.changeStamp(), stamp);
    stamp = l.changeStamp();  // read only the stamp
    r.setPosition({3, 0, 0});
    EXPECT_NE(l.changeStamp(), stamp);

    EXPECT_TRUE(logged());
    r.setPosition({4, 0, 0});  // the log was taken: the move must log the leaf again
    EXPECT_TRUE(logged());
    EXPECT_FALSE(logged());

    r.setPosition({5, 0, 0});
    // This read refreshes mid but not the leaf, leaving the two in different states when the next
    // move comes down from the root.
    EXPECT_NEAR(mid.transform().position().x, 5, 1e-5f);  // a read above the leaf only
    r.setPosition({6, 0, 0});
    mid.transform().setLocalRotation(Quat::euler(0, 90, 0));
    // The root is at x 6, and mid's quarter turn about y swings the leaf's local (0,0,1) to
    // (1,0,0), which gives x 7.
    EXPECT_NEAR(Vec3::distance(l.position(), {7, 0, 0}), 0, 1e-5f);
    r.setPosition({8, 0, 0});
    r.setPosition({9, 0, 0});
    // Two unread moves end at x 9; mid is still turned, so the leaf lies at 10.
    EXPECT_NEAR(Vec3::distance(l.position(), {10, 0, 0}), 0, 1e-5f);
    EXPECT_TRUE(logged());
}

TEST(Components, FoundOnObjectChildrenAndParent) {
    TestWorld w;
    GameObject& root = w.make("root");
    GameObject& mid = w.make("mid", &root.transform());
    GameObject& leaf = w.make("leaf", &mid.transform());
    Marker& onLeaf = leaf.addComponent<Marker>();
    Other& onRoot = root.addComponent<Other>();
    EXPECT_EQ(root.getComponentInChildren<Marker>(), &onLeaf);
    EXPECT_EQ(leaf.getComponentInParent<Other>(), &onRoot);
    EXPECT_EQ(mid.getComponent<Marker>(), nullptr);
    // Switching mid off makes the leaf below it inactive too, so the search skips its component
    // unless true asks for inactive objects as well.
    mid.setActive(false);
    EXPECT_EQ(root.getComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(root.getComponentInChildren<Marker>(true), &onLeaf);
    EXPECT_EQ(root.getComponentsInChildren<Marker>(true).size(), 1u);

    Ref<Marker> removed(onLeaf);
    // This destroys the component alone; the objects carrying the hierarchy stay.
    w->destroy(onLeaf);
    w.step();
    EXPECT_FALSE(removed);
    EXPECT_NE(w->find("root"), nullptr);
    EXPECT_EQ(w->find("leaf"), nullptr) << "find skips inactive objects";
}

TEST(Finding, ByNameAndExactTag) {
    TestWorld w;
    w.make("car").setTag("Car");
    w.make("car2").setTag("car");
    GameObject& hidden = w.make("car3");
    hidden.setTag("Car");
    hidden.setActive(false);
    // Only the first car counts: car2's tag differs in case, and car3 is inactive.
    EXPECT_EQ(w->findAllWithTag("Car").size(), 1u);
    EXPECT_EQ(w->findWithTag("car")->name(), "car2");
    EXPECT_EQ(GameObject::find("car2"), w->find("car2"));

    // Found in the order the objects were made, whatever the order of tagging; retagged and destroyed
    // objects leave their old tag.
    GameObject& first = w.make("first");
    GameObject& second = w.make("second");
    GameObject& third = w.make("third");
    // Tagged in the order third, first, second, so that a list kept in tagging order would fail
    // the comparison below.
    third.setTag("Unit");
    first.setTag("Unit");
    second.setTag("Unit");
    // Active again, the object shows up under Car once more, in its place by creation order.
    hidden.setActive(true);
    EXPECT_EQ(w->findAllWithTag("Unit"), (std::vector<GameObject*>{&first, &second, &third}));
    first.setTag("Car");
    w->destroy(second);
    w.step();
    EXPECT_EQ(w->findAllWithTag("Unit"), (std::vector<GameObject*>{&third}));
    EXPECT_EQ(w->findAllWithTag("Car"), (std::vector<GameObject*>{w->find("car"), &hidden, &first}));
    // Each object still alive carries another tag here, so the default tag finds nothing until
    // third is given it back.
    EXPECT_EQ(w->findWithTag("Untagged"), nullptr);
    third.setTag("Untagged");
    EXPECT_EQ(w->findWithTag("Untagged"), &third);
    EXPECT_TRUE(w->findAllWithTag("Unit").empty());
}

TEST(Templates, CopyBuildsAFreshObjectAtAPose) {
    TestWorld w;
    // Static because a local struct cannot use the automatic variables of the function around it.
    // Starting at -1 tells an Awake that never ran from one that ran before the field was filled,
    // which would leave 0.
    static int awakeWithField = -1;
    struct Filled : Behaviour {
        int value = 0;
        void Awake() override { awakeWithField = value; }
    };
    Templates& templates = w->subsystem<Templates>();
    // The builder returns the root of what it makes; the Lid comes along as its child.
    templates.add("Crate", [](World& wl) -> GameObject& {
        GameObject& g = wl.createObject("Crate");
        g.addComponent<Filled>().value = 7;  // filled in before Awake
        wl.createObject("Lid", &g.transform());
        return g;
    });
    GameObject& parent = w.make("parent");
    parent.transform().setPosition({0, 5, 0});
    // The pose is in world space: the parent stands at y 5, yet the copy must end up at (1,2,3).
    GameObject* a = templates.instantiate("Crate", {1, 2, 3}, Quat::euler(0, 90, 0), &parent.transform());
    GameObject* b = templates.instantiate("Crate", {4, 5, 6}, {});
    // Fatal on failure, since the lines below dereference the pointers.
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(awakeWithField, 7);
    EXPECT_EQ(a->transform().parent(), &parent.transform());
    EXPECT_NEAR(Vec3::distance(a->transform().position(), {1, 2, 3}), 0, 1e-4f);
    EXPECT_NE(a->transform().find("Lid"), nullptr);
    EXPECT_EQ(templates.instantiate("Missing", {}, {}), nullptr);
    // The templates are this world's.
    TestWorld other;
    EXPECT_FALSE(other->subsystem<Templates>().has("Crate"));
    EXPECT_TRUE(templates.has("Crate"));
}
