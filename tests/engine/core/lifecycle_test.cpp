#include <gtest/gtest.h>

#include <functional>

#include "recorder.h"
#include "support/test_world.h"

using namespace rexo;
using rexo::testing::Recorder;
using rexo::testing::TestWorld;
using Log = std::vector<std::string>;

namespace {
Log only(const Log& log, std::initializer_list<std::string> keep) {
    Log out;
    for (const auto& e : log)
        for (const auto& k : keep)
            if (e == k || (e.size() > k.size() && e.ends_with("." + k))) out.push_back(e);
    return out;
}
}  // namespace

TEST(LifeCycle, FrameOrderFixedUpdateLateThenTimedCallsAndRoutinesBetween) {
    Log log;  // outlives the world, whose teardown still calls OnDisable
    TestWorld w;
    GameObject& go = w.make();
    struct Probe : Recorder {
        using Recorder::Recorder;
        Log* l = nullptr;
        void Start() override {
            Recorder::Start();
            invokeRepeating("tick", 0, 0.02f, [this] { l->push_back("Timed"); });
            startRoutine(Loop());
        }
        Routine Loop() {
            for (;;) {
                co_await WaitFrame{};
                l->push_back("Routine");
            }
        }
    };
    Probe& p = go.addComponent<Probe>(&log);
    p.l = &log;
    EXPECT_EQ(log, (Log{"Awake", "OnEnable"}));
    log.clear();
    w->frame(0.02f);  // first frame: Start, one fixed step
    log.clear();
    w->frame(0.02f);
    Log firstTimed = only(log, {"FixedUpdate", "Update", "Timed", "Routine", "LateUpdate"});
    EXPECT_EQ(firstTimed, (Log{"FixedUpdate", "Update", "Timed", "Routine", "LateUpdate"}));
}

// Each per-frame call visits the behaviours that override it, in the order they became live, also after
// one of them has been skipped for not overriding it or has been disabled and enabled again.
TEST(LifeCycle, PerFrameCallsKeepTheOrderBehavioursBecameLive) {
    Log log;
    TestWorld w;
    struct Early : Behaviour {
        Log* l;
        std::string id;
        Early(Log* lg, std::string i) : l(lg), id(std::move(i)) {}
        void Update() override { l->push_back(id + ".Update"); }
    };
    struct Late : Early {
        using Early::Early;
        void LateUpdate() override { l->push_back(id + ".LateUpdate"); }
    };
    GameObject& go = w.make();
    Early& a = go.addComponent<Early>(&log, "a");
    go.addComponent<Late>(&log, "b");
    go.addComponent<Early>(&log, "c");
    w.step(2);
    log.clear();
    w.step();
    EXPECT_EQ(log, (Log{"a.Update", "b.Update", "c.Update", "b.LateUpdate"}));
    a.setEnabled(false);
    a.setEnabled(true);
    go.addComponent<Late>(&log, "d");
    w.step();
    log.clear();
    w.step();
    EXPECT_EQ(log, (Log{"b.Update", "c.Update", "a.Update", "d.Update", "b.LateUpdate", "d.LateUpdate"}));
}

TEST(LifeCycle, AwakeOnEnableStartDisableDestroyRules) {
    Log log;  // outlives the world, whose teardown still calls OnDisable
    TestWorld w;
    GameObject& go = w.make("a", nullptr, /*active=*/false);
    Recorder& r = go.addComponent<Recorder>(&log);
    w.step();
    EXPECT_TRUE(log.empty()) << "an object created inactive is not awoken";

    go.setActive(true);
    EXPECT_EQ(log, (Log{"Awake", "OnEnable"}));
    w.step();
    EXPECT_EQ(only(log, {"Start"}).size(), 1u);
    w.step(3);
    EXPECT_EQ(only(log, {"Start"}).size(), 1u) << "Start runs once";

    log.clear();
    r.setEnabled(false);
    r.setEnabled(true);
    go.setActive(false);
    go.setActive(true);
    EXPECT_EQ(log, (Log{"OnDisable", "OnEnable", "OnDisable", "OnEnable"}));

    log.clear();
    int before = r.updates;
    go.setActive(false);
    w.step(2);
    EXPECT_EQ(r.updates, before) << "inactive objects get no Update";
    w->destroy(go);
    w.step();
    EXPECT_EQ(log, (Log{"OnDisable", "OnDestroy"}));
}

TEST(LifeCycle, ActivationReachesWholeHierarchiesAndStartWaitsForEnable) {
    Log log;  // outlives the world, whose teardown still calls OnDisable
    TestWorld w;
    GameObject& root = w.make("root", nullptr, false);
    GameObject& child = w.make("child", &root.transform());
    child.addComponent<Recorder>(&log, "child");
    Recorder& off = root.addComponent<Recorder>(&log, "root");
    off.setEnabled(false);
    root.setActive(true);
    // Awake runs for a disabled behaviour on an active object; OnEnable does not.
    EXPECT_EQ(log, (Log{"root.Awake", "child.Awake", "child.OnEnable"}));
    w.step();
    EXPECT_EQ(only(log, {"root.Start"}).size(), 0u);
    off.setEnabled(true);
    w.step();
    EXPECT_EQ(only(log, {"root.Start"}).size(), 1u);
    log.clear();
    root.setActive(false);
    EXPECT_EQ(log, (Log{"root.OnDisable", "child.OnDisable"}));
}

TEST(LifeCycle, BuildScopeDefersAwakeUntilTheBuilderIsDone) {
    Log log;  // outlives the world, whose teardown still calls OnDisable
    TestWorld w;
    {
        World::BuildScope scope(*w);
        GameObject& go = w.make();
        go.addComponent<Recorder>(&log);
        EXPECT_TRUE(log.empty());
    }
    EXPECT_EQ(log, (Log{"Awake", "OnEnable"}));
}

// A recorder whose Awake then runs more (builds, adds components).
struct AwakeRuns : Recorder {
    AwakeRuns(Log* log, std::string id, std::function<void()> run)
        : Recorder(log, std::move(id)), run_(std::move(run)) {}
    void Awake() override {
        Recorder::Awake();
        run_();
    }
    std::function<void()> run_;
};

// An Awake that builds more (a spawner filling a marker) ends a nested build while the outer build's end is
// still refreshing: what it made and changed in the part already refreshed comes alive at once, in hierarchy
// order, the spawner itself among it (it goes live before its Awake returns), and the outer build's later
// objects after it.
TEST(LifeCycle, ANestedBuildInAnAwakeComesAliveInHierarchyOrder) {
    Log log;  // outlives the world, whose teardown still calls OnDisable
    TestWorld w;
    {
        World::BuildScope scope(*w);
        GameObject& root = w.make("root");
        GameObject& marker = w.make("marker", &root.transform());
        marker.addComponent<Recorder>(&log, "marker");
        Recorder& off = marker.addComponent<Recorder>(&log, "off");
        off.setEnabled(false);
        GameObject& hidden = w.make("hidden", &marker.transform(), false);
        hidden.addComponent<Recorder>(&log, "hidden");
        w.make("spawner", &root.transform()).addComponent<AwakeRuns>(&log, "spawner", [&] {
            World::BuildScope nested(*w);
            w.make("unit", &marker.transform()).addComponent<Recorder>(&log, "unit");
            off.setEnabled(true);
            hidden.setActive(true);
        });
        w.make("later", &root.transform()).addComponent<Recorder>(&log, "later");
    }
    EXPECT_EQ(log, (Log{"marker.Awake", "marker.OnEnable", "off.Awake", "spawner.Awake", "off.OnEnable",
                        "hidden.Awake", "hidden.OnEnable", "unit.Awake", "unit.OnEnable", "spawner.OnEnable",
                        "later.Awake", "later.OnEnable"}));
}

// The same when the refresh cut into is an activation (its children were never queued), and the spawner is
// added in an Awake to an object refreshed already: what the activation has still to reach, and every Awake
// under way, come alive before the nested build's own objects.
TEST(LifeCycle, ANestedBuildCatchesUpOnTheRefreshItCutInto) {
    Log log;
    TestWorld w;
    GameObject& parent = w.make("parent", nullptr, false);
    GameObject& first = w.make("first", &parent.transform());
    first.addComponent<Recorder>(&log, "first");
    w.make("adder", &parent.transform()).addComponent<AwakeRuns>(&log, "adder", [&] {
        first.addComponent<AwakeRuns>(&log, "spawner", [&] {
            World::BuildScope nested(*w);
            w.make("unit").addComponent<Recorder>(&log, "unit");
        });
    });
    w.make("last", &parent.transform()).addComponent<Recorder>(&log, "last");
    {
        World::BuildScope scope(*w);
        parent.setActive(true);
    }
    EXPECT_EQ(log, (Log{"first.Awake", "first.OnEnable", "adder.Awake", "spawner.Awake", "spawner.OnEnable",
                        "adder.OnEnable", "last.Awake", "last.OnEnable", "unit.Awake", "unit.OnEnable"}));
}

TEST(Destroy, WaitsForItsScaledDelayAndEndOfFrame) {
    TestWorld w;
    GameObject& go = w.make();
    Ref<GameObject> ref(go);
    w->destroy(go, 0.5f);
    w.runFor(0.45f);
    EXPECT_TRUE(ref);
    w->clock().setTimeScale(0);
    w.runFor(2.0f);
    EXPECT_TRUE(ref) << "paused time does not count";
    w->clock().setTimeScale(1);
    w.runFor(0.1f);
    EXPECT_FALSE(ref);
}

TEST(Destroy, DuringUpdateOfAnotherObjectIsSafe) {
    TestWorld w;
    struct Killer : Behaviour {
        Ref<GameObject> victim;
        void Update() override {
            if (victim) world().destroy(*victim);
            GameObject::create("spawned");
        }
    };
    Log log;
    GameObject& victim = w.make("victim");
    victim.addComponent<Recorder>(&log);
    w.make("killer").addComponent<Killer>().victim = victim;
    w.step(3);
    EXPECT_EQ(w->find("victim"), nullptr);
    EXPECT_EQ(only(log, {"OnDestroy"}).size(), 1u);
    EXPECT_EQ(w->findAllWithTag("Untagged").size(), 4u);  // killer + three spawned
}
