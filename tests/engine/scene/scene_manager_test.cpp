/*
 * Exercises the scene list of a World and the ways of switching scenes. Each test registers the
 * same three scenes, giving build positions Boot 0, Menu 1 and Loading 2, then looks for the
 * objects the scene callbacks create.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene_manager.h"
#include "support/test_world.h"

using namespace rexo;
using rexo::testing::TestWorld;

namespace {
void addScenes(World& w) {
    // This object is marked to survive, so it must still be found after Boot has been replaced by
    // Menu and Menu by Loading.
    w.scenes().addScene("Boot", [](World& wl) { wl.createObject("service").markSurvivesSceneChange(); });
    w.scenes().addScene("Menu", [](World& wl) { wl.createObject("menu"); });
    w.scenes().addScene("Loading", [](World& wl) { wl.createObject("loading"); });
}
}  // namespace

TEST(Scenes, BuildListByNameAndPosition) {
    TestWorld w;
    addScenes(*w);
    EXPECT_EQ(w->scenes().indexOf("Menu"), 1);
    EXPECT_EQ(w->scenes().nameAt(2), "Loading");
    EXPECT_EQ(w->scenes().indexOf("Nope"), -1);
    EXPECT_FALSE(w->scenes().load("Nope"));
    EXPECT_EQ(w->scenes().streamProgress("Menu"), 1.0f);
    EXPECT_EQ(w->scenes().streamProgress(" "), 0.0f);
}

TEST(Scenes, BackgroundLoadReportsProgressThenReplacesAndNotifies) {
    TestWorld w;
    addScenes(*w);
    w->scenes().loadNow(0);
    std::vector<int> loaded;
    w->scenes().subscribeLoaded([&](int i) { loaded.push_back(i); });
    auto load = w->scenes().loadAsync(1);
    ASSERT_TRUE(load);
    std::vector<float> seen;
    while (!load->isDone()) {
        w.step();
        seen.push_back(load->progress());
        // Caps the wait at 99 frames, so a load that never finishes fails here instead of hanging
        // the run.
        ASSERT_LT(seen.size(), 100u);
    }
    ASSERT_GE(seen.size(), 3u) << "progress spans several frames";
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_GT(seen.front(), 0.0f);
    // The value before the last must be below 1, so full progress shows only in the frame that
    // finishes the load. The size check above keeps this index valid.
    EXPECT_LT(seen[seen.size() - 2], 1.0f);
    EXPECT_EQ(seen.back(), 1.0f);
    EXPECT_EQ(loaded, (std::vector<int>{1}));
    EXPECT_NE(w->find("service"), nullptr);
    EXPECT_NE(w->find("menu"), nullptr);
    EXPECT_EQ(w->scenes().activeName(), "Menu");

    w->scenes().load("Loading");
    w.step();
    EXPECT_EQ(w->find("menu"), nullptr);
    EXPECT_NE(w->find("loading"), nullptr);
    EXPECT_NE(w->find("service"), nullptr);
    EXPECT_EQ(loaded, (std::vector<int>{1, 2}));
}
