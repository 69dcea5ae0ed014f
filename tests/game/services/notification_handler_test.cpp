/*
 * Checks how a launch turns a list of texts and a list of delays in hours into a planned series of
 * notifications, and which reminder files the parser accepts. Planner installs a plug-in that
 * writes to a file, launch() creates the handler with its texts, and planned() reads the series
 * back from that file. The start position and the stop flag come from stored preferences, so a
 * test has to set them before launch().
 */
#include "game/services/NotificationHandler.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/paths.h"
#include "engine/sdk/notifications/notifications.h"
#include "engine/store/kv_store.h"
#include "game/data/ReminderTexts.h"
#include "support/test_world.h"

namespace {
namespace nt = rexo::notifications;
using game::NotificationHandler;
using rexo::Prefs;

// A plug-in of its own for each test, on a file in the test's data folder.
struct Planner {
    rexo::testing::TestWorld w;
    // Initialised after w, so the data folder is asked for once the test world exists.
    std::filesystem::path file = rexo::paths::userDataDir() / "planner-test.json";
    Planner() { nt::Plugin::installGlobal(std::make_unique<nt::Plugin>(nt::Options{.file = file})); }
    // Runs before the members are destroyed, so the global plug-in is gone before the world is.
    ~Planner() { nt::Plugin::installGlobal(nullptr); }

    // Creates a planner (a launch) with these texts, and the delays when given.
    void launch(std::vector<std::string> texts, std::vector<int32_t> delays = {}) {
        // Held open while the fields are filled. The tests read the plan straight after launch()
        // without a step, so planning has to be done by the time the scope closes.
        rexo::World::BuildScope build(*w);
        auto& h = w.make("NotificationHandler").addComponent<NotificationHandler>();
        h.Allnotificaiontexts = std::move(texts);
        // An empty list leaves the component's own delays in place.
        if (!delays.empty()) h.AllTimervalueinhrs = std::move(delays);
    }
    std::vector<nt::Planned> planned() { return nt::readSeries(file); }
};

std::vector<std::string> texts(int n) {
    std::vector<std::string> t;
    // Numbered from 1, so position 0 carries "text 1".
    for (int i = 1; i <= n; ++i) t.push_back("text " + std::to_string(i));
    return t;
}

struct Case {
    const char* what;
    int texts;
    std::vector<int32_t> delays;  // empty: the 14 defaults
    int startIndex, stop;
    std::vector<int> positions;  // planned, in order
};

TEST(NotificationHandler, PlansOneReminderPerTextThatHasADelayFromTheStoredPosition) {
    // Multiples of 72 hours: a reminder every three days, the fourteenth after 14 * 72 = 1008
    // hours, or 42 days.
    const std::vector<int32_t> defaults{72, 144, 216, 288, 360, 432, 504, 576, 648, 720, 792, 864, 936, 1008};
    // Positions need both a text and a delay, so the shorter list sets the end. In the last case
    // three texts give three turns, -2, -1 and 0, and just the turn at 0 has a text; the skipped
    // turns are not made up for at the end.
    const Case cases[] = {
        {"five texts, default delays", 5, {}, 0, 0, {0, 1, 2, 3, 4}},
        {"fourteen texts", 14, {}, 0, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
        {"more delays than texts", 2, {5, 6, 7}, 0, 0, {0, 1}},
        {"more texts than delays", 5, {5, 6, 7}, 0, 0, {0, 1, 2}},
        {"stored start position", 5, {}, 3, 0, {3, 4}},
        {"Stopnotification = 1 starts again at 0", 5, {}, 3, 1, {0, 1, 2, 3, 4}},
        {"a start position below 0 skips the missing ones", 3, {}, -2, 0, {0}},
    };
    for (const Case& c : cases) {
        Planner p;
        Prefs::SetInt("Notificationtimerindex", c.startIndex);
        Prefs::SetInt("Stopnotification", c.stop);
        // Taken before the launch; the tolerance of 5 seconds below covers the time in between.
        int64_t now = std::time(nullptr);
        p.launch(texts(c.texts), c.delays);
        const auto& delays = c.delays.empty() ? defaults : c.delays;
        auto series = p.planned();
        ASSERT_EQ(series.size(), c.positions.size()) << c.what;
        for (size_t k = 0; k < series.size(); ++k) {
            int pos = c.positions[k];
            // The planned message has a space put in front of the text.
            EXPECT_EQ(series[k].message, " text " + std::to_string(pos + 1)) << c.what;
            EXPECT_EQ(series[k].title, "Rexopolis") << c.what;
            // Delays are hours and planned times are seconds, so 72 becomes 259200.
            EXPECT_NEAR(series[k].time - now, delays[pos] * 3600, 5) << c.what;
            EXPECT_GE(series[k].id, 0);
        }
        if (c.stop == 1) {
            // The restart is also written back, so the old position 3 does not return at the next
            // launch.
            EXPECT_EQ(Prefs::GetInt("Notificationtimerindex"), 0);
        }
    }
}

TEST(NotificationHandler, EveryLaunchReplacesTheSeries) {
    Planner p;
    p.launch(texts(5));
    auto first = p.planned();
    // Second launch in the same world and on the same file: one entry must remain, not six.
    p.launch({"only one"});
    auto second = p.planned();
    ASSERT_EQ(first.size(), 5u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].message, " only one");
    EXPECT_EQ(NotificationHandler::Instance->Notificationindexvalue, 0);
}

TEST(NotificationHandler, ShippedTextsFillTheFourteenDefaultDelays) {
    auto shipped = game::ReminderTexts::Shipped();
    EXPECT_EQ(shipped.texts.size(), 14u);
    std::string why;
    // One empty entry rejects the whole list, as do a value that is no array and broken JSON.
    EXPECT_FALSE(game::ReminderTexts::Parse(R"({"reminders": ["a", ""]})", &why));
    EXPECT_FALSE(game::ReminderTexts::Parse(R"({"reminders": "a"})", &why));
    EXPECT_FALSE(game::ReminderTexts::Parse("{", &why));
    EXPECT_EQ(game::ReminderTexts::Parse(R"({"reminders": ["a", "b"]})", &why)->texts.size(), 2u);
}

}  // namespace
