/*
 * Replaces all scheduled notifications with a new plan each time the object awakes.
 * PlanNotifications pairs texts with delays by index and passes each pair to SetNotifications
 * through the members content and Timervalueinhrs, which must be set before the call.
 */
#include "game/services/NotificationHandler.h"

#include <chrono>
#include <limits>

#include "engine/math/random.h"
#include "engine/platform/settings.h"
#include "engine/sdk/notifications/notifications.h"
#include "engine/store/kv_store.h"

namespace game {

rexo::Ref<NotificationHandler> NotificationHandler::Instance;

namespace {
constexpr const char* kStopnotification = "Stopnotification";
constexpr const char* kNotificationtimerindex = "Notificationtimerindex";
}  // namespace

void NotificationHandler::Awake() {
    Instance = this;
    PlanNotifications();
}

void NotificationHandler::PlanNotifications() {
    using rexo::Prefs;
    if (Prefs::GetInt(kStopnotification) == 1) Prefs::SetInt(kNotificationtimerindex, 0);
    // Old entries go first; otherwise each run would add another set on top.
    rexo::notifications::Plugin::global().cancelAll();
    const int texts = static_cast<int>(Allnotificaiontexts.size());
    const int delays = static_cast<int>(AllTimervalueinhrs.size());
    for (int i = 0; i < texts; ++i) {
        int p = Prefs::GetInt(kNotificationtimerindex) + i;
        // The stored index shifts the start without wrapping round: with five texts, five delays
        // and an index of 2, entries 2, 3 and 4 are planned, and 5 and 6 are skipped.
        if (p < 0 || p >= texts || p >= delays) continue;
        Notificationindexvalue = p;
        Timervalueinhrs = AllTimervalueinhrs[p];
        content = Allnotificaiontexts[p];
        SetNotifications("");
    }
}

void NotificationHandler::SetNotifications(const std::string& /*NotificationType*/) {
    rexo::notifications::Notification n;
    n.id = rexo::Random::range(0, std::numeric_limits<int32_t>::max());
    // The delay counts in whole hours from the moment of scheduling.
    n.delay = std::chrono::hours(Timervalueinhrs);
    n.title = rexo::Settings::global().getString("app.product_name", "Rexopolis");
    n.message = " " + content;
    n.sound = n.vibrate = n.lights = true;
    n.smallIcon = "bell";
    n.smallIconColor = rexo::Color(0, 0.5f, 0, 1);
    n.ticker = "Ticker";
    n.largeIcon = "app_icon";
    rexo::notifications::Plugin::global().schedule(n);
}

}  // namespace game
