// Runs the rexopolis executable headless: screenshots and runs without any GL.
#include <gtest/gtest.h>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/store/sqlite_store.h"
#include "game/data/DinoCatalogue.h"

namespace fs = std::filesystem;

namespace {

struct RunResult {
    int status = -1;
    std::string out;
};

// The executable sits beside the test programs' folder in the build tree (build/app/rexopolis).
fs::path executable() {
    // /proc/self/exe links to the running test program, so the result does not depend on the
    // working directory: build/x/test goes up twice to build, then down to build/app/rexopolis.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "app" / "rexopolis";
}

// Gives each test a data folder that all its default runs share, so progress saved by one run is
// there for the next run of the same test, and TearDown removes it before another test starts.
class AppRun : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure in SetUp makes googletest skip the test body, so a missing build gives
        // this one message instead of a string of failed runs.
        if (!fs::exists(executable())) GTEST_FAIL() << "build the rexopolis target first: " << executable();
        // The process id keeps test programs running side by side apart.
        dir = fs::temp_directory_path() / ("rexo_app_test_" + std::to_string(getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // With errors, the run's standard error is read as well.
    RunResult run(const std::string& args, const std::string& env = "SDL_VIDEODRIVER=offscreen",
                  bool errors = false) {
        // The environment assignment stands before the program, so it holds for this run only. The
        // shell splits args, which is how '' in a test case becomes an empty argument. Tests that
        // pass their own --data-dir rely on args coming after the default one.
        std::string cmd = env + " " + executable().string() + " --data-dir " + dir.string() + " " + args +
                          (errors ? " 2>&1" : " 2>/dev/null");
        RunResult r;
        FILE* p = popen(cmd.c_str(), "r");
        std::array<char, 512> buf;
        while (p && fgets(buf.data(), buf.size(), p)) r.out += buf.data();
        int st = p ? pclose(p) : -1;
        // pclose returns a wait status, not an exit code. WEXITSTATUS has a meaning only when
        // WIFEXITED holds; otherwise -1 is reported, which no real exit code can equal.
        r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
        return r;
    }
    fs::path dir;
};

}  // namespace

// Distinct colours in a PNG (sampled), or -1 when it cannot be read or has the wrong size.
int colourCount(const fs::path& png) {
    int w = 0, h = 0, n = 0;
    // The last argument asks for 3 channels whatever the file holds, so pixel i starts at byte i *
    // 3; n only receives the file's own channel count.
    uint8_t* px = stbi_load(png.c_str(), &w, &h, &n, 3);
    if (!px || w != 1280 || h != 720) {
        if (px) stbi_image_free(px);
        return -1;
    }
    std::set<int> colours;
    // Reads every 97th pixel, 9,502 of the 921,600. As 97 shares no factor with the width of 1280,
    // the samples drift across the columns instead of repeating a few. Each colour is packed into
    // one int: (255, 128, 0) becomes 16,744,448.
    for (int i = 0; i < w * h; i += 97) colours.insert(px[i * 3] << 16 | px[i * 3 + 1] << 8 | px[i * 3 + 2]);
    stbi_image_free(px);
    return static_cast<int>(colours.size());
}

// The boot's debug rule switches the log as the configuration says; a log switch given on the command line
// wins over it either way.
TEST_F(AppRun, TheCommandLineLogSwitchWinsOverTheBootsDebugRule) {
    const struct {
        const char* set;
        bool menuLineLogged;
    } cases[] = {{"--set debug.log=true", true}, {"--set debug.log=false", false}};
    for (const auto& c : cases) {
        // 3.5 s outlasts the boot's 3 s wait, so the menu is due in both cases and a missing line
        // means the log was off.
        RunResult r = run(std::string("--headless --seconds 3.5 ") + c.set, "SDL_VIDEODRIVER=dummy", true);
        EXPECT_EQ(r.status, 0) << c.set;
        EXPECT_EQ(r.out.find("loading scene 1 'Menu'") != std::string::npos, c.menuLineLogged)
            << c.set << r.out;
    }
}

TEST_F(AppRun, ScreenshotAtOneSecondEndsTheRun) {
    fs::path shot = dir / "out.png";
    RunResult r = run("--headless --screenshot " + shot.string() + " --at 1");
    ASSERT_EQ(r.status, 0) << r.out;
    // No --frames or --seconds is given, so the picture itself ends the run. Frame 60 at 1 s means
    // a headless frame lasts 1/60 s, and the comma in the pattern keeps 60 from matching 600.
    EXPECT_NE(r.out.find("\"frames\":60,"), std::string::npos) << "ends right after the picture: " << r.out;
    EXPECT_NE(r.out.find("\"graphics\":true"), std::string::npos) << r.out;
    // An unreadable or wrongly sized picture counts as -1, so it fails here too.
    EXPECT_GT(colourCount(shot), 8) << "the game's first scene, not a cleared screen";
}

TEST_F(AppRun, DemoSceneIsLitFoggedAndHasSky) {
    fs::path shot = dir / "demo.png";
    RunResult r = run("--headless --demo --screenshot " + shot.string() + " --at 1");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_GT(colourCount(shot), 100) << "shaded faces, fog and a sky gradient";
}

TEST_F(AppRun, ScreenshotRunKeepsGoingToItsStopCondition) {
    fs::path shot = dir / "mid.png";
    // At 1/60 s a frame, 0.25 s is about frame 15, so reaching 40 shows that the picture did not
    // end the run.
    RunResult r = run("--headless --set window.width=320 --set window.height=180 --screenshot " +
                      shot.string() + " --at 0.25 --frames 40");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("\"frames\":40,\"drawn\":1,"), std::string::npos)
        << "only the picture's frame is drawn: " << r.out;
    EXPECT_TRUE(fs::exists(shot));
    RunResult late =
        run("--headless --set window.width=320 --set window.height=180 --seconds 0.2 --screenshot " +
            (dir / "late.png").string() + " --at 1");
    EXPECT_EQ(late.status, 1) << "the run ended before the picture was due";
    EXPECT_FALSE(fs::exists(dir / "late.png"));
}

TEST_F(AppRun, HeadlessRunWithoutAPictureDrawsNothing) {
    // The default offscreen driver can draw, as the screenshot tests show, so a drawn count of 0
    // means drawing was skipped, not impossible.
    RunResult r = run("--headless --frames 30");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("\"frames\":30,\"drawn\":0,"), std::string::npos) << r.out;
}

TEST_F(AppRun, WithoutAnyGlTheGameStillRuns) {
    RunResult r = run("--headless --frames 5", "SDL_VIDEODRIVER=dummy");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("\"frames\":5,"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"graphics\":false"), std::string::npos) << r.out;
    RunResult shot = run("--headless --screenshot " + (dir / "none.png").string(), "SDL_VIDEODRIVER=dummy");
    EXPECT_EQ(shot.status, 1) << "a requested picture that cannot be made fails the run";
    EXPECT_FALSE(fs::exists(dir / "none.png"));
}

// A run that ends during a level's loading screen, while worker threads still prepare its city, waits for
// them before the art they make from goes away (before, about one such exit in three corrupted the heap).
TEST_F(AppRun, ARunEndingWhileTheCityIsPreparedExitsCleanly) {
    // Repeated because the outcome depends on thread timing, so a single clean exit would prove
    // little.
    for (int attempt = 0; attempt < 3; ++attempt) {
        RunResult r = run("--headless --level 15 --frames 3", "SDL_VIDEODRIVER=dummy", true);
        ASSERT_EQ(r.status, 0) << "attempt " << attempt << ": " << r.out;
        EXPECT_NE(r.out.find("\"scene\":\"Loading\""), std::string::npos) << "ends on the loading screen";
    }
}

TEST_F(AppRun, BadNumbersAndEmptyNamesAreRefusedWithTheOptionsMessage) {
    // The large whole numbers are picked to look valid if cut to 32 bits: 4294967297 would become
    // level 1, -4294967296 dinosaur 0, and 4294967298 the end of the range 1-2. They must be
    // refused by their full value.
    const std::pair<std::string, std::string> cases[] = {
        {"--seconds nan", "--seconds needs a number"},
        {"--seconds inf", "--seconds needs a number"},
        {"--at nan", "--at needs a number"},
        {"--at -1", "--at needs a number"},
        {"--level 4294967297", "--level needs 1..15"},
        {"--dino -4294967296", "--dino needs 0..14"},
        {"--frames 99999999999", "--frames needs a whole number"},
        {"--levels 1-4294967298", "--levels needs A-B"},
        {"--screenshot ''", "--screenshot needs a file name"},
        {"--data-dir ''", "--data-dir needs a folder"},
        {"--set headless.frame_time=0", "--set headless.frame_time needs a frame time"},
        {"--set headless.frame_time=-0.01", "--set headless.frame_time needs a frame time"},
        {"--set headless.frame_time=1e-30", "--set headless.frame_time needs a frame time"},
        {"--set headless.frame_time=nan", "--set headless.frame_time needs a frame time"},
    };
    for (const auto& [args, message] : cases) {
        RunResult r = run("--headless --frames 1 " + args, "SDL_VIDEODRIVER=dummy", true);
        // Status 2 marks refused options, distinct from the 1 of a run that started but could not
        // deliver its picture.
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_NE(r.out.find("rexopolis: " + message), std::string::npos) << args << ": " << r.out;
    }
}

TEST_F(AppRun, AStoreThatCannotBeOpenedRunsTheGameWithoutSavingAndSaysSo) {
    // A regular file standing where a parent folder is needed makes the store's path impossible to
    // create, whatever rights the test runs with.
    std::ofstream(dir / "plain-file") << "x";
    RunResult r = run("--headless --frames 3 --data-dir " + (dir / "plain-file" / "store").string(),
                      "SDL_VIDEODRIVER=dummy", true);
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("\"saved\":false"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("progress was not saved"), std::string::npos) << r.out;
    // The control run uses the fixture's own folder, which shows that the unsaved result above
    // comes from the path alone.
    RunResult saved = run("--headless --frames 3", "SDL_VIDEODRIVER=dummy");
    EXPECT_NE(saved.out.find("\"saved\":true"), std::string::npos) << saved.out;
}

// The shipped configuration applies at once, so the menu is in at 1 s; a folder without the file, or a file
// that is not a configuration, leaves the boot waiting its 3 s.
TEST_F(AppRun, TheConfigurationDecidesWhenTheMenuOpens) {
    fs::create_directories(dir / "config" / "broken");
    fs::create_directories(dir / "config" / "empty");
    // Cut off inside a tag, so it is not well-formed XML.
    std::ofstream(dir / "config" / "broken" / "com.rexopolis.citysmash.xml") << "<GameData><AdType";
    const std::string local =
        "--set net.file_root=" + (dir / "config").string() + " --set services.xml_url=file://";
    // The times lie on both sides of the boot's 3 s wait: with the empty folder the scene is still
    // Boot at 1 s and Menu at 4 s.
    const struct {
        std::string settings;
        float seconds;
        const char* scene;
        const char* config;
    } cases[] = {
        {"", 1, "Menu", R"("config":{"applied":true,"version":"1"})"},
        {local + (dir / "config" / "empty").string() + "/", 1, "Boot",
         R"("config":{"applied":false,"version":"0"})"},
        {local + (dir / "config" / "empty").string() + "/", 4, "Menu", R"("applied":false)"},
        {local + (dir / "config" / "broken").string() + "/", 1, "Boot", R"("applied":false)"},
    };
    for (const auto& c : cases) {
        // The cases share one data folder, and the first applies version 1, which would otherwise
        // still be stored when the next ones expect 0.
        fs::remove(dir / "progress.db");  // a fresh install: version "0"
        RunResult r = run("--headless --seconds " + std::to_string(c.seconds) + " " + c.settings,
                          "SDL_VIDEODRIVER=dummy");
        ASSERT_EQ(r.status, 0) << r.out;
        EXPECT_NE(r.out.find(std::string("\"scene\":\"") + c.scene + "\""), std::string::npos)
            << c.settings << r.out;
        EXPECT_NE(r.out.find(c.config), std::string::npos) << c.settings << r.out;
    }
}

TEST_F(AppRun, SampleScreensOpenWithTheSceneOption) {
    RunResult r = run("--headless --seconds 1 --scene UpgradeSample", "SDL_VIDEODRIVER=dummy");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("\"scene\":\"UpgradeSample\""), std::string::npos) << r.out;
    // Menu is a scene the game has, yet the option takes only the listed sample screens, so the
    // name must be refused.
    RunResult bad = run("--headless --frames 1 --scene Menu", "SDL_VIDEODRIVER=dummy", true);
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.out.find("--scene needs one of MenuSample, LevelSelectionSample"), std::string::npos)
        << bad.out;
}

namespace {

// The stored form of a local clock time, decoded here on its own: bit 63 marks it, bits 0..61 are the
// universal 100-ns ticks since 0001-01-01.
constexpr int64_t kEpochTicks = 621'355'968'000'000'000;
constexpr uint64_t kLocalBit = uint64_t{1} << 63;
constexpr uint64_t kTicksMask = (uint64_t{1} << 62) - 1;

// The system clock counts from 1970 and a microsecond is ten ticks, so adding the ticks up to 1970
// moves the origin to year 1. One second after 1970 gives 621,355,968,010,000,000.
int64_t nowTicks() {
    using namespace std::chrono;
    return kEpochTicks + duration_cast<microseconds>(system_clock::now().time_since_epoch()).count() * 10;
}
// The mark is the sign bit, so the cast back to signed makes the stored text a negative number.
// The bits are combined unsigned and survive the round trip through text.
std::string storedMoment(int64_t utcTicks) {
    return std::to_string(static_cast<int64_t>(static_cast<uint64_t>(utcTicks) | kLocalBit));
}

}  // namespace

TEST_F(AppRun, ADailyMomentADayOldOpensTheDailyGiftWhichStampsNow) {
    // 3,600 seconds of 10,000,000 ticks each.
    constexpr int64_t kHour = 36'000'000'000;
    {
        // The scope ends this store's lifetime before the game opens the same database.
        rexo::SqliteStore store(dir / "progress.db");
        store.setString("DailyGiftLastTime", storedMoment(nowTicks() - 25 * kHour));
        store.setString("OfflineEarningsLastTime", storedMoment(nowTicks()));
        store.setInt("WelcomeGiftClaimed", 1);
    }
    // The clock is read on both sides of the run, so a stamp made during it falls between the two
    // readings, while the seeded one lies 25 hours below the first.
    const int64_t before = nowTicks();
    RunResult r = run("--headless --seconds 3", "SDL_VIDEODRIVER=dummy", true);
    const int64_t after = nowTicks();
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("\"scene\":\"Menu\""), std::string::npos) << r.out;
    rexo::SqliteStore store(dir / "progress.db");
    const std::string text = store.getString("DailyGiftLastTime");
    // The text is negative, so it is parsed as signed and cast to get the original bits back.
    const uint64_t bits = static_cast<uint64_t>(std::stoll(text));
    ASSERT_TRUE(bits & kLocalBit) << text;
    const int64_t written = static_cast<int64_t>(bits & kTicksMask);
    EXPECT_GE(written, before) << "the daily gift opened and stamped during this run: " << text;
    EXPECT_LE(written, after) << text;
}

// Every start plans the 14 reminders afresh in the data folder; --notifications lists them, soonest first.
TEST_F(AppRun, EachStartPlansTheRemindersAndNotificationsListsThem) {
    RunResult none = run("--notifications");
    EXPECT_EQ(none.status, 0);
    EXPECT_NE(none.out.find("no reminders planned"), std::string::npos) << none.out;
    // Two starts are needed to tell replacing from adding: added series would list 28 lines, not
    // 14.
    for (int start = 0; start < 2; ++start)
        ASSERT_EQ(run("--headless --frames 5", "SDL_VIDEODRIVER=dummy").status, 0);
    RunResult listed = run("--notifications");
    ASSERT_EQ(listed.status, 0);
    int lines = 0;
    for (char c : listed.out) lines += c == '\n';
    EXPECT_EQ(lines, 14) << "the second start replaced the first series: " << listed.out;
    EXPECT_NE(listed.out.find("Rexopolis: "), std::string::npos) << "title, then the message with its space";
    EXPECT_TRUE(fs::exists(dir / "analytics"));
}

// The shipped example script walks the menu as a player would, from a fresh store given 5,000 coins: it takes
// the first start's welcome gift of 500 coins, then buys and selects dinosaur 1 and starts level 1.
TEST_F(AppRun, ExampleInputScriptBuysSelectsAndStartsALevel) {
    { rexo::SqliteStore(dir / "progress.db").setInt("coins", 5000); }
    const fs::path script = fs::path(REXO_SOURCE_DIR) / "data" / "input" / "buy_and_play.txt";
    RunResult r = run("--headless --seconds 16 --input " + script.string(), "SDL_VIDEODRIVER=dummy");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("\"scene\":\"Ingame_BK\""), std::string::npos) << "the level was loaded: " << r.out;
    rexo::SqliteStore store(dir / "progress.db");
    EXPECT_EQ(store.getString("dino1"), "true");
    EXPECT_EQ(store.getInt("SelectedDinoG", -1), 1);
    EXPECT_EQ(store.getInt("WelcomeGiftClaimed"), 1);
    // The price is read from the catalogue, so the test follows a price change. At a price of
    // 2,000, for instance, 3,500 coins would remain.
    EXPECT_EQ(store.getInt("coins"), 5000 + 500 - game::DinoCatalogue::Get().dino(1).price);
    EXPECT_EQ(store.getInt("CurrentThemeLevelC"), 1);
}

TEST_F(AppRun, ABadInputScriptIsRefusedNamingItsLine) {
    const fs::path script = dir / "bad.txt";
    std::ofstream(script) << "1 press MenuPlay\n2 jump\n";
    RunResult r = run("--headless --input " + script.string(), "SDL_VIDEODRIVER=dummy", true);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.out.find("bad.txt: line 2: unknown action 'jump'"), std::string::npos) << r.out;
    EXPECT_FALSE(fs::exists(dir / "progress.db")) << "nothing ran";
    RunResult missing =
        run("--headless --input " + (dir / "none.txt").string(), "SDL_VIDEODRIVER=dummy", true);
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.out.find("cannot read the input script"), std::string::npos) << missing.out;
}
