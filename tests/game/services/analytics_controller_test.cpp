/*
 * Checks that analytics starts only once its dependency check has passed, and that the game
 * carries on without it when the check fails. Each test points the user data folder at a place of
 * its own, adds the controller to a world and steps frames until the worker's answer is in. The
 * folder has to be changed before the component is added, so that the check sees the new one.
 */
#include "game/services/AnalyticsController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/platform/paths.h"
#include "support/test_world.h"

namespace {
namespace fs = std::filesystem;
using game::AnalyticsController;

// Runs frames until the controller has handled the dependency check (it finishes on a worker thread).
void startService(rexo::testing::TestWorld& w, AnalyticsController& c) {
    // Gives up silently after 400 rounds, at least 0.8 seconds of sleep, so the caller has to
    // check initialised itself.
    for (int i = 0; i < 400 && !c.initialised; ++i) {
        w.step();
        // The worker runs in real time, which stepping simulated frames does not use up.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// Changes the user data folder for one scope; the destructor puts the old one back even when an
// ASSERT leaves the test early.
struct DataDir {
    // Initialised before the constructor's body runs, so it holds the folder from before the
    // change.
    fs::path saved = rexo::paths::userDataDir();
    explicit DataDir(const fs::path& dir) { rexo::paths::setUserDataDir(dir); }
    ~DataDir() { rexo::paths::setUserDataDir(saved); }
};

TEST(AnalyticsController, StartsTheServiceAfterTheCheckAndLogsOnlyThen) {
    rexo::testing::TestWorld w;
    DataDir dir(rexo::paths::userDataDir() / "analytics-ok");
    auto& c = w.make("AdManager").addComponent<AnalyticsController>();
    EXPECT_EQ(AnalyticsController::Instance, &c);
    c.LogEvent("before", "p", "v");  // not started: nothing is logged
    EXPECT_FALSE(c.initialised);
    startService(w, c);
    ASSERT_TRUE(c.initialised);
    ASSERT_NE(c.app, nullptr);
    EXPECT_TRUE(c.app->analyticsCollectionEnabled());
    EXPECT_TRUE(c.app->crashCollectionEnabled());
    c.LogEvent("level_end", "level", "4");
    // The service is still running here, so an event has to be in the file by the time LogEvent
    // returns.
    std::ifstream log(c.app->sessionLog());
    std::string all((std::istreambuf_iterator<char>(log)), {});
    EXPECT_EQ(all.find("before"), std::string::npos);
    EXPECT_NE(all.find("\"level_end\""), std::string::npos);
    EXPECT_NE(all.find("session_start"), std::string::npos);
    // Destroyed immediately, so that the shutdown can be checked on the next line without running
    // a frame.
    w->destroyImmediate(c.gameObject());
    EXPECT_EQ(rexo::analytics::App::defaultInstance(), nullptr);
}

TEST(AnalyticsController, MissingDependenciesLeaveTheServiceOffAndTheGameRunning) {
    rexo::testing::TestWorld w;
    fs::path blocker = rexo::paths::userDataDir() / "analytics-blocked";
    // The temporary stream closes at the end of this statement, so the file is in place before the
    // controller starts. No folder can be created under a name that a file already has.
    std::ofstream(blocker) << "a file where the folder should be";
    DataDir dir(blocker);
    auto& c = w.make("AdManager").addComponent<AnalyticsController>();
    // Available is also the value before the check has answered, so the loop waits for it to
    // change.
    for (int i = 0; i < 100 && c.dependencyStatus == rexo::analytics::DependencyStatus::Available; ++i) {
        w.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(c.dependencyStatus, rexo::analytics::DependencyStatus::FolderMissing);
    EXPECT_FALSE(c.initialised);
    c.LogEvent("ignored", "p", "v");
    c.TestCaughtError();
    w.step(5);
    EXPECT_EQ(c.app, nullptr);
}

}  // namespace
