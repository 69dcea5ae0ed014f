#pragma once
// Starts the analytics and crash-report service once per run and switches both collections on. The
// dependency check runs on a worker thread; its continuation runs here, on the main thread, once the check
// has finished. Everything the service gathers stays in the data folder.
#include <future>
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/sdk/analytics/analytics.h"

namespace game {

class AnalyticsController : public rexo::Behaviour {
  public:
    static rexo::Ref<AnalyticsController> Instance;

    std::string topic = "TestTopic";      // not used
    rexo::analytics::App* app = nullptr;  // the service's default application object, once it is ready
    bool initialised = false;             // both collections are on
    rexo::analytics::DependencyStatus dependencyStatus = rexo::analytics::DependencyStatus::Available;

    // Logs one event with one parameter; nothing is logged before the service started.
    void LogEvent(std::string_view eventName, std::string_view parameterName, std::string_view value);
    // Test operations of the crash reporter; no step of the game calls them.
    [[noreturn]] void TestCrash();
    void TestCaughtError();

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    rexo::Routine StartService();
    void InitialiseService();

    std::future<rexo::analytics::DependencyStatus> dependencyCheck_;
};

}  // namespace game
