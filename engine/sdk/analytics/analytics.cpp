/*
 * Records one session through a single default App, as JSON lines in a local file. create() builds
 * the App, which names its two files, prunes old ones and opens the log. Both collections start
 * off, so nothing is logged until a setter turns one on. Events and errors then pass through
 * line() and writeLine(); shutdown() destroys the App, which writes the closing line if analytics
 * is on and removes the crash handler if that is on.
 */
#include "engine/sdk/analytics/analytics.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

#include "engine/platform/log.h"
#include "engine/sdk/analytics/crash_handler.h"

namespace rexo::analytics {
namespace fs = std::filesystem;
namespace {

std::unique_ptr<App> gApp;

double nowSeconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

// 20261224T154501Z-<pid>: sorts by time, unique per process.
std::string sessionStamp() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return std::string(buf) + "-" + std::to_string(getpid());
}

// Keeps the newest kMaxFiles - 1 files that start with prefix, to make room for one more.
void prune(const fs::path& folder, std::string_view prefix) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec))
        if (e.path().filename().string().starts_with(prefix)) files.push_back(e.path());
    if (files.size() < kMaxFiles) return;
    // The names share a folder and prefix and carry a fixed-width UTC stamp, so path order is age
    // order.
    std::sort(files.begin(), files.end());
    // With 25 files, i runs from 0 to 5: the six oldest go and 19 stay, so the next file is the
    // 20th.
    for (size_t i = 0; i + kMaxFiles - 1 < files.size(); ++i) fs::remove(files[i], ec);
}

// One line of the session log; text that is not UTF-8 is written with replacement characters.
std::string line(const nlohmann::json& j) {
    // Indent -1 keeps the object on one line and line breaks inside strings are escaped, so one
    // record is one line.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

DependencyStatus check(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    // The error of create_directories is not looked at; what counts is whether a folder is there
    // now.
    if (!fs::is_directory(folder, ec)) return DependencyStatus::FolderMissing;
    fs::path probe = folder / (".probe-" + std::to_string(getpid()));
    bool writable = static_cast<bool>(std::ofstream(probe) << "ok");
    fs::remove(probe, ec);
    return writable ? DependencyStatus::Available : DependencyStatus::FolderUnwritable;
}

}  // namespace

std::string_view describe(DependencyStatus s) {
    switch (s) {
        case DependencyStatus::Available:
            return "available";
        case DependencyStatus::FolderMissing:
            return "the analytics folder could not be made";
        case DependencyStatus::FolderUnwritable:
            return "the analytics folder cannot be written";
    }
    return "unknown";
}

fs::path folderIn(const fs::path& dataDir) {
    return dataDir / "analytics";
}

std::future<DependencyStatus> checkAndFixDependencies(fs::path dataDir) {
    // The task owns its copy of the path. A future from std::async waits in its destructor, so a
    // caller that drops it blocks until the check ends.
    return std::async(std::launch::async, [folder = folderIn(dataDir)] { return check(folder); });
}

App::App(fs::path dataDir, std::string build) : folder_(folderIn(dataDir)), build_(std::move(build)) {
    std::string stamp = sessionStamp();
    std::error_code ec;
    fs::create_directories(folder_, ec);
    prune(folder_, "session-");
    prune(folder_, "crash-");
    sessionLog_ = folder_ / ("session-" + stamp + ".jsonl");
    crashReport_ = folder_ / ("crash-" + stamp + ".txt");
    startedAt_ = nowSeconds();
    // Opening for append also creates the file, so an empty log exists even if collection stays
    // off. A throw here leaves gApp as it was.
    if (!std::ofstream(sessionLog_, std::ios::app))
        throw std::runtime_error("cannot open the session log " + sessionLog_.string());
}

App::~App() {
    if (analyticsOn_)
        writeLine(line(nlohmann::json{{"event", "session_end"}, {"seconds", nowSeconds() - startedAt_}}));
    if (crashOn_) uninstallCrashHandler();
}

App& App::create(fs::path dataDir, std::string build) {
    // The constructor is private, so make_unique cannot reach it. The new App is complete before
    // the old one is destroyed; references to the old one dangle afterwards.
    gApp.reset(new App(std::move(dataDir), std::move(build)));
    return *gApp;
}

App* App::defaultInstance() {
    return gApp.get();
}

void App::shutdown() {
    gApp.reset();
}

void App::writeLine(const std::string& json) {
    std::ofstream out(sessionLog_, std::ios::app);
    out << json << '\n';
    if (!out) log::warn("analytics", "could not write to " + sessionLog_.string());
}

void App::setAnalyticsCollectionEnabled(bool on) {
    if (on && !analyticsOn_)
        writeLine(line(nlohmann::json{{"event", "session_start"}, {"time", startedAt_}, {"build", build_}}));
    analyticsOn_ = on;
}

void App::setCrashCollectionEnabled(bool on) {
    if (on)
        installCrashHandler(crashReport_, build_);
    else if (crashOn_)
        uninstallCrashHandler();
    crashOn_ = on;
}

void App::logEvent(std::string_view name, std::string_view parameter, std::string_view value) {
    if (!analyticsOn_) return;
    writeLine(line(nlohmann::json{{"event", name}, {std::string(parameter), value}}));
}

void App::logEvent(std::string_view name, std::string_view parameter, double value) {
    if (!analyticsOn_) return;
    writeLine(line(nlohmann::json{{"event", name}, {std::string(parameter), value}}));
}

void App::recordError(std::string_view message) {
    // Error lines share the session log with events but depend on the crash switch, not the
    // analytics one.
    if (!crashOn_) return;
    writeLine(line(nlohmann::json{{"error", message}, {"build", build_}}));
}

}  // namespace rexo::analytics
