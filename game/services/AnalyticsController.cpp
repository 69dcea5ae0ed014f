/*
 * Waits for the SDK's dependency check without blocking the frame, then creates the analytics
 * application object and lets events and errors through to it. Start launches the check and a
 * routine that polls its future; only an Available result leads on to InitialiseService. The pair
 * app and initialised is the shared state that the logging methods test, so calls made too early
 * or after OnDestroy do nothing.
 */
#include "game/services/AnalyticsController.h"

#include <chrono>
#include <stdexcept>

#include "engine/platform/build_info.h"
#include "engine/platform/log.h"
#include "engine/platform/paths.h"
#include "engine/platform/settings.h"

namespace game {

namespace an = rexo::analytics;

rexo::Ref<AnalyticsController> AnalyticsController::Instance;

void AnalyticsController::Awake() {
    Instance = this;
}

void AnalyticsController::Start() {
    dependencyCheck_ = an::checkAndFixDependencies(rexo::paths::userDataDir());
    startRoutine(StartService());
}

rexo::Routine AnalyticsController::StartService() {
    // A wait of zero seconds only asks whether the future is ready, so each poll returns at once.
    // The get() below may run a single time, because it empties the future.
    co_await rexo::WaitUntil{
        [this] { return dependencyCheck_.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }};
    dependencyStatus = dependencyCheck_.get();
    if (dependencyStatus != an::DependencyStatus::Available) {
        rexo::log::error("analytics", "Could not resolve all dependencies: " +
                                          std::string(an::describe(dependencyStatus)));
        co_return;
    }
    InitialiseService();
}

void AnalyticsController::InitialiseService() {
    // initialised is set last: if a call before it throws, LogEvent stays silent, while a non-null
    // app still lets OnDestroy shut the service down.
    try {
        std::string build =
            rexo::Settings::global().getString("app.product_name", "game") + " " + rexo::buildId();
        app = &an::App::create(rexo::paths::userDataDir(), build);
        app->setAnalyticsCollectionEnabled(true);
        app->setCrashCollectionEnabled(true);
        initialised = true;
        rexo::log::info("analytics",
                        "service started; reports stay in " + app->sessionLog().parent_path().string());
    } catch (const std::exception& e) {
        rexo::log::error("analytics", std::string("could not start the service: ") + e.what());
    }
}

void AnalyticsController::LogEvent(std::string_view eventName, std::string_view parameterName,
                                   std::string_view value) {
    if (initialised && app) app->logEvent(eventName, parameterName, value);
}

void AnalyticsController::TestCrash() {
    throw std::runtime_error("analytics test crash");
}

// The error is thrown and caught here, so the game runs on and only its text reaches the service.
void AnalyticsController::TestCaughtError() {
    try {
        throw std::runtime_error("analytics test error");
    } catch (const std::exception& e) {
        if (initialised && app) app->recordError(e.what());
    }
}

void AnalyticsController::OnDestroy() {
    // The service ends with the controller that started it (a later run of the boot may have replaced it).
    if (app && an::App::defaultInstance() == app) an::App::shutdown();
    app = nullptr;
    initialised = false;
}

}  // namespace game
