/*
 * Keeps the list of planned notifications in memory and in a JSON file, and can mirror it as
 * systemd user timers. The constructor loads the file; cancelAll() and schedule() change the list,
 * rewrite the whole file through save(), then hand the same change to Desktop if there is one.
 * Desktop queues command lines for its single worker thread, which shares only the mutex-guarded
 * queue and closing flag with the caller. Planning afresh means cancelAll() first, then one
 * schedule() per notification.
 */
#include "engine/sdk/notifications/notifications.h"

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "engine/platform/log.h"
#include "engine/platform/paths.h"
#include "engine/platform/process.h"

namespace rexo::notifications {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

std::unique_ptr<Plugin> gPlugin;

int64_t nowUnix() {
    return static_cast<int64_t>(std::time(nullptr));
}

std::string localTime(int64_t t) {
    std::time_t tt = static_cast<std::time_t>(t);
    std::tm tm{};
    localtime_r(&tt, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M", &tm);
    return buf;
}

}  // namespace

// Runs the service manager's commands one after another on a worker thread, so that the game never waits
// for them and a cancel always finishes before the timers planned after it are made.
class Plugin::Desktop {
  public:
    Desktop(std::string prefix, Runner runner)
        : prefix_(unitName(std::move(prefix))), runner_(std::move(runner)) {
        // Started in the body, when the queue, mutex and condition variable that work() uses
        // already exist.
        worker_ = std::thread([this] { work(); });
    }
    // Blocks until the queue is drained: work() returns only when closing_ is set and no job is
    // left, so a cancel or timer queued just before exit still runs.
    ~Desktop() {
        {
            std::lock_guard lock(mutex_);
            closing_ = true;
        }
        wake_.notify_one();
        worker_.join();
    }

    // No shell is involved, so systemctl itself matches the pattern. It goes by unit name, not by
    // the series, and so also reaches timers started by an earlier run.
    void cancelAll() { enqueue({"systemctl", "--user", "stop", prefix_ + "-*.timer"}); }
    void schedule(const Notification& n) {
        // A zero or negative delay becomes one second. With prefix "reminder", id 7 and a 90 s
        // delay, the unit is "reminder-7" and the timer gets "--on-active=90s". The "--" further
        // on keeps a title that starts with '-' from being read as an option of notify-send.
        long seconds = std::max<long>(1, static_cast<long>(n.delay.count()));
        enqueue({"systemd-run", "--user", "--quiet", "--collect",
                 "--unit=" + prefix_ + "-" + std::to_string(n.id),
                 "--on-active=" + std::to_string(seconds) + "s", "--timer-property=AccuracySec=1min",
                 "notify-send", "--app-name=" + n.title, "--", n.title, n.message});
    }

  private:
    // Unit names take letters, digits, '_' and '-'.
    static std::string unitName(std::string s) {
        // "My Game" becomes "My-Game". The cast is needed because isalnum is undefined for
        // negative char values.
        for (char& c : s)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') c = '-';
        return s.empty() ? "reminder" : s;
    }
    void enqueue(std::vector<std::string> argv) {
        {
            std::lock_guard lock(mutex_);
            jobs_.push_back(std::move(argv));
        }
        wake_.notify_one();
    }
    void work() {
        for (;;) {
            std::vector<std::string> job;
            {
                std::unique_lock lock(mutex_);
                // The predicate is tested under the lock, so neither a spurious wake-up nor a
                // notification sent before the wait matters. An empty queue after it can only mean
                // closing.
                wake_.wait(lock, [&] { return closing_ || !jobs_.empty(); });
                if (jobs_.empty()) return;
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            // Run with the mutex released, so enqueue() never waits for a program. A custom runner
            // is therefore called on this thread. A failure is logged and the next job follows;
            // there is no retry.
            int status = runner_ ? runner_(job) : process::run(job);
            if (status != 0)
                log::warn("notifications", job[0] + " failed with status " + std::to_string(status));
        }
    }

    std::string prefix_;
    Runner runner_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::vector<std::string>> jobs_;
    bool closing_ = false;
    std::thread worker_;
};

bool userServiceManagerAvailable() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ec;
    return runtime && *runtime && fs::exists(fs::path(runtime) / "bus", ec) &&
           process::onPath("systemd-run") && process::onPath("systemctl") && process::onPath("notify-send");
}

std::vector<Planned> parseSeries(std::string_view text, std::string_view origin) {
    // With exceptions off, bad JSON gives a discarded value, which is not an object and so takes
    // the damaged-series path below.
    const json doc = json::parse(text, nullptr, false);
    std::vector<Planned> out;
    auto list = doc.is_object() ? doc.find("notifications") : doc.end();
    if (list == doc.end() || !list->is_array()) {
        log::warn("notifications", "ignoring the damaged series in " + std::string(origin));
        return out;
    }
    for (const json& e : *list) {
        // is_object() must come first, since value() throws on other types. A missing field reads
        // as null and fails its type test, so the get calls below cannot meet a wrong type.
        bool ok = e.is_object() && e.value("id", json()).is_number_integer() &&
                  e.value("time", json()).is_number_integer() && e.value("title", json()).is_string() &&
                  e.value("message", json()).is_string();
        if (!ok) {
            log::warn("notifications", "skipping a damaged entry in " + std::string(origin));
            continue;
        }
        int64_t id = e["id"].get<int64_t>();
        // An id such as 3000000000 would not survive the cast to int32_t; the entry is dropped
        // without a log line.
        if (id < 0 || id > INT32_MAX) continue;
        out.push_back({static_cast<int32_t>(id), e["time"].get<int64_t>(), e["title"].get<std::string>(),
                       e["message"].get<std::string>()});
    }
    return out;
}

std::vector<Planned> readSeries(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    std::stringstream text;
    text << in.rdbuf();
    return parseSeries(text.str(), file.string());
}

std::string formatSeries(std::vector<Planned> series) {
    // Sorts the by-value copy, so the caller's order stays; entries with equal times keep their
    // relative order.
    std::stable_sort(series.begin(), series.end(), [](auto& a, auto& b) { return a.time < b.time; });
    std::string out;
    for (const Planned& p : series)
        out += std::to_string(p.id) + "  " + localTime(p.time) + "  " + p.title + ":" + p.message + "\n";
    return out;
}

Plugin::Plugin(Options options) : options_(std::move(options)) {
    // Loaded entries are only listed; no timers are made for them here.
    series_ = readSeries(options_.file);
    if (!options_.desktopReminders) return;
    // A supplied runner replaces the real programs, so the check for them is skipped.
    if (options_.runner || userServiceManagerAvailable())
        desktop_ = std::make_unique<Desktop>(options_.unitPrefix, options_.runner);
    else
        log::info("notifications", "no user service manager; reminders are only listed");
}

// Defined here because Desktop is incomplete in the header. Destroying desktop_ waits for its
// queued commands.
Plugin::~Plugin() = default;

void Plugin::cancelAll() {
    series_.clear();
    save();
    if (desktop_) desktop_->cancelAll();
}

void Plugin::schedule(const Notification& n) {
    // Stores an absolute time: planned at 1000 with a 60 s delay, it is due at 1060.
    series_.push_back({n.id, nowUnix() + static_cast<int64_t>(n.delay.count()), n.title, n.message});
    save();
    if (desktop_) desktop_->schedule(n);
}

// Written to a temporary file and renamed over the old one, so a crash leaves either series whole.
void Plugin::save() const {
    json list = json::array();
    for (const Planned& p : series_)
        list.push_back({{"id", p.id}, {"time", p.time}, {"title", p.title}, {"message", p.message}});
    std::error_code ec;
    fs::create_directories(options_.file.parent_path(), ec);
    fs::path tmp = options_.file;
    // Appends to the full name, so the temporary file sits in the same folder and the rename stays
    // within one file system.
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << json{{"notifications", list}}.dump(2, ' ', false, json::error_handler_t::replace) << '\n';
        if (!out) {
            log::warn("notifications", "could not write " + tmp.string());
            return;
        }
    }
    fs::rename(tmp, options_.file, ec);
    if (ec) log::warn("notifications", "could not replace " + options_.file.string() + ": " + ec.message());
}

Plugin& Plugin::global() {
    // Without an earlier installGlobal(), the default options apply, and these leave desktop
    // reminders off.
    if (!gPlugin)
        gPlugin = std::make_unique<Plugin>(Options{.file = paths::userDataDir() / "notifications.json"});
    return *gPlugin;
}

void Plugin::installGlobal(std::unique_ptr<Plugin> plugin) {
    // Destroys the previous plug-in, so references from global() end here. Passing null makes the
    // next global() build a default one.
    gPlugin = std::move(plugin);
}

}  // namespace rexo::notifications
