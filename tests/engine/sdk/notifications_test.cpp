/*
 * Checks how planned notifications are stored and, on request, handed to the desktop as timers.
 * The plug-in turns each delay into an absolute time and writes the series to a JSON file, which a
 * later plug-in or readSeries picks up. In the hand-off test a runner records the commands instead
 * of executing them; it is called from a worker, so the record is read only after the plug-in is
 * destroyed.
 */
#include "engine/sdk/notifications/notifications.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <mutex>

namespace {
namespace fs = std::filesystem;
namespace nt = rexo::notifications;
using namespace std::chrono_literals;

struct TempDir {
    fs::path path;
    TempDir() {
        std::string p = (fs::temp_directory_path() / "rexo-notify-XXXXXX").string();
        path = mkdtemp(p.data());
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

nt::Notification note(int id, std::chrono::seconds delay, std::string message) {
    return {.id = id, .delay = delay, .title = "Rexopolis", .message = std::move(message)};
}

TEST(Notifications, SeriesIsStoredAndReplacedByTheNextPlan) {
    TempDir dir;
    fs::path file = dir.path / "sub" / "notifications.json";
    // Clock readings before and after scheduling bracket the stored time, so the checks hold even
    // if a second ticks over in between: it must lie 259200 s after some moment of the run.
    int64_t before = std::time(nullptr);
    {
        nt::Plugin p({.file = file});
        p.cancelAll();
        p.schedule(note(11, 72h, " first"));
        p.schedule(note(12, 144h, " second"));
    }
    auto first = nt::readSeries(file);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].id, 11);
    EXPECT_EQ(first[0].title, "Rexopolis");
    EXPECT_EQ(first[0].message, " first");
    EXPECT_GE(first[0].time, before + 72 * 3600);
    EXPECT_LE(first[0].time, std::time(nullptr) + 72 * 3600);

    nt::Plugin second({.file = file});
    EXPECT_EQ(second.planned(), first);  // a new run sees what the last one planned
    // Cancelling first is what makes the new plan replace the old one. The file then holds only id
    // 13, not 11 and 12 as well.
    second.cancelAll();
    second.schedule(note(13, 10h, " again"));
    auto replaced = nt::readSeries(file);
    ASSERT_EQ(replaced.size(), 1u);
    EXPECT_EQ(replaced[0].id, 13);
    // The suffix is appended to a copy of the path, giving notifications.json.tmp. No such
    // temporary file may remain beside the finished one.
    EXPECT_FALSE(fs::exists(fs::path(file) += ".tmp"));
}

TEST(Notifications, DamagedFilesReadAsEmptyOrKeepTheirGoodEntries) {
    EXPECT_TRUE(nt::parseSeries("", "t").empty());
    EXPECT_TRUE(nt::parseSeries("{\"notifications\": 3}", "t").empty());
    EXPECT_TRUE(nt::parseSeries("[1,2]", "t").empty());
    // Of the five entries, the text id, the bare 7 and the negative id are dropped one by one. The
    // first and last survive, so index 1 is the entry with id 2.
    auto some = nt::parseSeries(R"({"notifications":[{"id":1,"time":5,"title":"a","message":"b"},
        {"id":"x","time":5,"title":"a","message":"b"}, 7, {"id":-4,"time":1,"title":"a","message":"b"},
        {"id":2,"time":9,"title":"c","message":"d"}]})",
                                "t");
    ASSERT_EQ(some.size(), 2u);
    EXPECT_EQ(some[1], (nt::Planned{2, 9, "c", "d"}));
    TempDir dir;
    std::ofstream(dir.path / "n.json") << "{not json";
    EXPECT_TRUE(nt::Plugin({.file = dir.path / "n.json"}).planned().empty());
}

TEST(Notifications, ListingIsSoonestFirst) {
    // The later entry is passed first, so the order of the output must come from sorting by time.
    std::string text = nt::formatSeries({{2, 2000000000, "R", " later"}, {1, 1000000000, "R", " sooner"}});
    EXPECT_LT(text.find(" sooner"), text.find(" later"));
    // rfind with position 0 is a starts-with test: the first line must begin with id 1 and two
    // spaces.
    EXPECT_EQ(text.rfind("1  ", 0), 0u);
    EXPECT_NE(text.find("R: sooner\n"), std::string::npos);
}

TEST(Notifications, DesktopHandOffCancelsThenMakesOneTimerPerNotificationWithoutAShell) {
    TempDir dir;
    std::mutex m;
    std::vector<std::vector<std::string>> ran;
    auto runner = [&](const std::vector<std::string>& argv) {
        // The runner is called on the plug-in's worker thread, so the shared list needs the lock
        // while the plug-in lives.
        std::lock_guard lock(m);
        ran.push_back(argv);
        return 0;
    };
    {
        nt::Plugin off({.file = dir.path / "a.json", .runner = runner});
        off.cancelAll();
        off.schedule(note(1, 1h, "x"));
        EXPECT_FALSE(off.handsToDesktop());
    }
    EXPECT_TRUE(ran.empty());  // off by default
    {
        // The prefix holds a dot and a space; both become dashes in the unit names below. The stop
        // command uses a wildcard after the prefix to catch every timer of an earlier plan.
        nt::Plugin on({.file = dir.path / "b.json",
                       .desktopReminders = true,
                       .unitPrefix = "com.rexo game",
                       .runner = runner});
        EXPECT_TRUE(on.handsToDesktop());
        on.cancelAll();
        on.schedule(note(42, 72h, "-rf; $(reboot)"));
    }  // the worker finishes its queue before the plug-in goes
    ASSERT_EQ(ran.size(), 2u);
    EXPECT_EQ(ran[0], (std::vector<std::string>{"systemctl", "--user", "stop", "com-rexo-game-*.timer"}));
    // Every argument is its own list element, so no shell interprets the $(...) in the message.
    // The "--" ends the options of notify-send, which keeps a message starting with "-rf" plain
    // text. The delay of 72 h becomes 72 * 3600 = 259200 s.
    const std::vector<std::string> timer{"systemd-run",
                                         "--user",
                                         "--quiet",
                                         "--collect",
                                         "--unit=com-rexo-game-42",
                                         "--on-active=259200s",
                                         "--timer-property=AccuracySec=1min",
                                         "notify-send",
                                         "--app-name=Rexopolis",
                                         "--",
                                         "Rexopolis",
                                         "-rf; $(reboot)"};
    EXPECT_EQ(ran[1], timer);
}

}  // namespace
