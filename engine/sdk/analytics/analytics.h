#pragma once
// The analytics and crash-report client. It keeps everything on this machine, in the data folder:
//
//   analytics/session-<start>.jsonl   one line per session start, event, caught error and session end
//   analytics/crash-<start>.txt       the signal, the build and a backtrace of a crash in that session
//
// Nothing is sent anywhere. The newest kMaxFiles of each kind are kept.
//
// Use: checkAndFixDependencies() runs off the main thread; when its future is ready and says Available,
// App::create() makes the default application object, then switch the two collections on.
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <string_view>

namespace rexo::analytics {

inline constexpr size_t kMaxFiles = 20;

enum class DependencyStatus {
    Available,
    FolderMissing,     // the data folder could not be made
    FolderUnwritable,  // the data folder is there but nothing can be written into it
};
std::string_view describe(DependencyStatus status);

// Makes the client's folder under `dataDir` where it is missing and checks that it can be written; on a
// worker thread.
std::future<DependencyStatus> checkAndFixDependencies(std::filesystem::path dataDir);

// The service's default application object: one per run, made after the dependencies were found.
class App {
  public:
    // Throws std::runtime_error when the session log cannot be opened.
    static App& create(std::filesystem::path dataDir, std::string build);
    static App* defaultInstance();
    // Ends the session (writes its last line) and drops the default object.
    static void shutdown();
    ~App();

    // Analytics collection: the session log. Events are written only while it is on.
    void setAnalyticsCollectionEnabled(bool on);
    // Crash-report collection: the crash handler and the caught-error lines.
    void setCrashCollectionEnabled(bool on);
    bool analyticsCollectionEnabled() const { return analyticsOn_; }
    bool crashCollectionEnabled() const { return crashOn_; }

    void logEvent(std::string_view name, std::string_view parameter, std::string_view value);
    void logEvent(std::string_view name, std::string_view parameter, double value);
    // A caught error, written as a non-fatal report.
    void recordError(std::string_view message);

    const std::filesystem::path& sessionLog() const { return sessionLog_; }
    const std::filesystem::path& crashReport() const { return crashReport_; }

  private:
    App(std::filesystem::path dataDir, std::string build);
    void writeLine(const std::string& json);

    std::filesystem::path folder_, sessionLog_, crashReport_;
    std::string build_;
    double startedAt_ = 0;
    bool analyticsOn_ = false, crashOn_ = false;
};

// The folder the client writes into, under a data folder.
std::filesystem::path folderIn(const std::filesystem::path& dataDir);

}  // namespace rexo::analytics
