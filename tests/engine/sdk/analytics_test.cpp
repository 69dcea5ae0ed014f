/*
 * Runs the analytics client and the crash handler against real temporary folders. The client tests
 * create the process-wide App, switch collection on, shut down and then inspect the files left
 * behind, so every test that creates an App must also shut it down. Crashes happen in a child
 * process, and the parent judges them by exit status and by the report on disk.
 */
#include "engine/sdk/analytics/analytics.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/sdk/analytics/crash_handler.h"

namespace {
namespace fs = std::filesystem;
namespace an = rexo::analytics;

struct TempDir {
    fs::path path;
    TempDir() {
        // mkdtemp rewrites the trailing X characters in place, so it needs a writable string of
        // its own.
        std::string p = (fs::temp_directory_path() / "rexo-analytics-XXXXXX").string();
        path = mkdtemp(p.data());
    }
    ~TempDir() {
        std::error_code ec;
        // The error_code overload is used so that a failed cleanup does not throw out of the
        // destructor.
        fs::remove_all(path, ec);
    }
};

std::string slurp(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Parses one JSON value per line. A broken line makes parse throw, which fails the calling test.
std::vector<nlohmann::json> lines(const fs::path& p) {
    std::vector<nlohmann::json> out;
    std::ifstream in(p);
    for (std::string l; std::getline(in, l);) out.push_back(nlohmann::json::parse(l));
    return out;
}

TEST(Analytics, DependencyCheckMakesTheFolderOffTheMainThread) {
    TempDir dir;
    auto ok = an::checkAndFixDependencies(dir.path / "deep" / "data");
    EXPECT_EQ(ok.get(), an::DependencyStatus::Available);
    EXPECT_TRUE(fs::is_directory(an::folderIn(dir.path / "deep" / "data")));

    std::ofstream(dir.path / "file") << "x";  // a data folder that is a file cannot hold the client's folder
    EXPECT_EQ(an::checkAndFixDependencies(dir.path / "file").get(), an::DependencyStatus::FolderMissing);
}

TEST(Analytics, SessionLogHoldsOnlyWhatWasCollectedWhileSwitchedOn) {
    TempDir dir;
    an::App& app = an::App::create(dir.path, "1.2 test");
    EXPECT_EQ(an::App::defaultInstance(), &app);
    // The path is copied now because it is needed after shutdown, when the instance is gone.
    fs::path log = app.sessionLog();
    app.logEvent("early", "p", 1.0);  // collection still off
    app.recordError("early error");
    app.setAnalyticsCollectionEnabled(true);
    app.logEvent("level_start", "level", 3.0);
    app.logEvent("shop", "item", "dino\xff");  // not UTF-8: still one readable line
    app.setCrashCollectionEnabled(true);
    EXPECT_TRUE(an::crashHandlerInstalled());
    app.recordError("caught: disk full");
    an::App::shutdown();
    EXPECT_FALSE(an::crashHandlerInstalled());
    EXPECT_EQ(an::App::defaultInstance(), nullptr);

    // Five lines remain from the whole run: start, two events, one error and end. The event and
    // error sent before collection was switched on leave nothing.
    auto l = lines(log);
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(l[0]["event"], "session_start");
    EXPECT_EQ(l[0]["build"], "1.2 test");
    EXPECT_EQ(l[1]["event"], "level_start");
    EXPECT_EQ(l[1]["level"], 3.0);
    EXPECT_EQ(l[2]["event"], "shop");
    EXPECT_EQ(l[3]["error"], "caught: disk full");
    EXPECT_EQ(l[4]["event"], "session_end");
}

TEST(Analytics, KeepsOnlyTheNewestSessionLogs) {
    TempDir dir;
    fs::path folder = an::folderIn(dir.path);
    fs::create_directories(folder);
    // The suffixes run from 10 to 39, all of equal width, so sorting by name matches the order of
    // creation and session-202001010 is the oldest by either measure.
    for (int i = 0; i < 30; ++i)
        std::ofstream(folder / ("session-2020010" + std::to_string(10 + i) + ".jsonl"));
    an::App::create(dir.path, "b").setAnalyticsCollectionEnabled(true);
    an::App::shutdown();
    int sessions = 0;
    for (const auto& e : fs::directory_iterator(folder))
        sessions += e.path().filename().string().starts_with("session-");
    EXPECT_EQ(sessions, static_cast<int>(an::kMaxFiles));
    EXPECT_FALSE(fs::exists(folder / "session-202001010.jsonl"));  // the oldest went first
}

// A crash in a child process: the report names the signal and the build and holds a backtrace.
void crashWith(const fs::path& report, int how) {
    an::installCrashHandler(report, "build 7 (test)");
    if (how == 0) raise(SIGABRT);
    // An exception that leaves a thread function ends in std::terminate and so in SIGABRT; join
    // never gets to return. The last raise is meant for case 2.
    if (how == 1) std::thread([] { throw std::runtime_error("boom in the level"); }).join();
    raise(SIGFPE);
}

// The death test's child runs this test again from the top, so the folder is handed down by name.
fs::path sharedCrashFolder() {
    // The parent finds no variable, makes the folder and exports it; the child then finds the
    // variable and writes its report where the parent will look.
    if (const char* d = std::getenv("REXO_TEST_CRASH_DIR")) return d;
    std::string p = (fs::temp_directory_path() / "rexo-crash-XXXXXX").string();
    fs::path dir = mkdtemp(p.data());
    setenv("REXO_TEST_CRASH_DIR", dir.c_str(), 1);
    return dir;
}

// The signal goes on to the handler installed before ours: the default one (death by the signal) or a
// sanitizer's (its report, then exit 1 or abort).
auto handedOn(int signal) {
    return [signal](int status) {
        // The signal number may only be read once WIFSIGNALED holds. SIGABRT is accepted for every
        // case because a sanitizer may abort after its own report.
        if (WIFSIGNALED(status)) return WTERMSIG(status) == signal || WTERMSIG(status) == SIGABRT;
        return WIFEXITED(status) && WEXITSTATUS(status) == 1;
    };
}

TEST(AnalyticsDeathTest, CrashHandlerWritesTheReportAndHandsTheSignalOn) {
    struct Case {
        int how, signal;
        const char* name;
        const char* extra;
    };
    const Case cases[] = {
        {0, SIGABRT, "6 (SIGABRT)", ""},
        {1, SIGABRT, "6 (SIGABRT)", "uncaught exception: boom in the level"},
        {2, SIGFPE, "8 (SIGFPE)", ""},
    };
    fs::path dir = sharedCrashFolder();
    for (const Case& c : cases) {
        fs::path report = dir / (std::to_string(c.how) + ".txt");
        EXPECT_EXIT(crashWith(report, c.how), handedOn(c.signal), "") << c.name;
        std::string text = slurp(report);
        EXPECT_NE(text.find(std::string("signal: ") + c.name), std::string::npos) << text;
        EXPECT_NE(text.find("build: build 7 (test)"), std::string::npos) << text;
        EXPECT_NE(text.find(c.extra), std::string::npos) << text;
        EXPECT_NE(text.find("backtrace:\n"), std::string::npos) << text;
        // The heading is 11 characters long with its newline, so passing this check takes at least
        // two more characters after it.
        EXPECT_GT(text.size(), text.find("backtrace:\n") + 12) << "no frames";
    }
    fs::remove_all(dir);
    // Without this, a repeated run in the same process would reuse the folder that was just
    // deleted.
    unsetenv("REXO_TEST_CRASH_DIR");
}

}  // namespace
