#pragma once
// The local-notification plug-in. The planned series (id, time, title, message) is kept in one file in the
// data folder and replaced whenever the game cancels and plans again. With desktop reminders switched on and
// a user service manager present (systemd --user), each notification also becomes a transient timer that
// shows it through notify-send; the helpers are started directly, without a shell.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace rexo::notifications {

// What the game hands over. Sound, vibration, light, icons and ticker are kept for the desktop's sake;
// only the fields of Planned are stored.
struct Notification {
    int32_t id = 0;
    std::chrono::seconds delay{0};
    std::string title{}, message{};
    bool sound = true, vibrate = true, lights = true;
    std::string smallIcon{};  // an icon of the plug-in ("bell")
    Color smallIconColor{1, 1, 1, 1};
    std::string ticker{};
    std::string largeIcon{};  // an application resource
};

struct Planned {
    int32_t id = 0;
    int64_t time = 0;  // seconds since the Unix epoch
    std::string title, message;
    bool operator==(const Planned&) const = default;
};

// Reads a series file; a missing file is an empty series, a damaged one too (with a log line).
std::vector<Planned> readSeries(const std::filesystem::path& file);
std::vector<Planned> parseSeries(std::string_view text, std::string_view origin);
// One line per notification, soonest first: "<id>  <local time>  <title>:<message>".
std::string formatSeries(std::vector<Planned> series);

// Starts one helper program and waits for it (the desktop hand-off; replaceable in tests).
using Runner = std::function<int(const std::vector<std::string>& argv)>;

struct Options {
    std::filesystem::path file;           // the series file
    bool desktopReminders = false;        // hand the series to the user's service manager too
    std::string unitPrefix = "reminder";  // names the desktop timers <prefix>-<id>
    Runner runner{};                      // empty: start the programs for real
};

class Plugin {
  public:
    explicit Plugin(Options options);
    ~Plugin();

    // Cancels every notification this application planned before.
    void cancelAll();
    void schedule(const Notification& n);
    const std::vector<Planned>& planned() const { return series_; }
    // Whether the desktop hand-off is on and a user service manager was found.
    bool handsToDesktop() const { return desktop_ != nullptr; }

    // The plug-in of this run, on the data folder's series file; set up by the app.
    static Plugin& global();
    static void installGlobal(std::unique_ptr<Plugin> plugin);

  private:
    class Desktop;
    void save() const;

    Options options_;
    std::vector<Planned> series_;
    std::unique_ptr<Desktop> desktop_;
};

// Whether a user service manager is reachable: systemd-run and notify-send on PATH and a user bus.
bool userServiceManagerAvailable();

}  // namespace rexo::notifications
