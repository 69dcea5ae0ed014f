/*
 * Keeps two reward stamps in the preferences and tells how many ticks have passed since each. The
 * setters write the current moment with its offset, and the two measurements read it back through
 * difference, which turns it into local ticks before subtracting. Time comes from the replaceable
 * clock, so stamps and measurements follow the same source.
 */
#include "game/menu/DateController.h"

#include <chrono>
#include <ctime>
#include <string>

#include "engine/platform/log.h"
#include "engine/store/kv_store.h"
#include "game/menu/Moment.h"

namespace game {
namespace {

using rexo::Prefs;

int64_t systemUtcTicks() {
    using namespace std::chrono;
    const auto since = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    // A tick is 100 ns, so a microsecond counts as 10.
    return moment::kUnixEpochTicks + since * 10;
}

// tm_gmtoff is the seconds east of UTC with daylight saving included, so the offset is read afresh
// for the present moment.
int64_t systemOffsetTicks() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int64_t>(local.tm_gmtoff) * moment::kTicksPerSecond;
}

void storeNow(std::string_view key) {
    const DateController::Clock& c = DateController::clock();
    Prefs::SetString(key, moment::Format(moment::Encode(DateController::NowLocalTicks(), c.offsetTicks())));
}

}  // namespace

rexo::Ref<DateController> DateController::Instance;

DateController::Clock& DateController::clock() {
    static Clock c{systemUtcTicks, systemOffsetTicks};
    return c;
}

void DateController::UseSystemClock() {
    clock() = {systemUtcTicks, systemOffsetTicks};
}

int64_t DateController::NowLocalTicks() {
    return clock().nowUtcTicks() + clock().offsetTicks();
}

void DateController::Start() {
    // One key answers for both stamps, as the first launch writes them together.
    if (!Prefs::HasKey(OfflineEarningsKey)) {
        rexo::log::info("rewards", "------------------- Saving timings for the first time");
        SetDailyGiftLastTime();
        SetOfflineEarningLastTime();
    } else {
        rexo::log::info("rewards", "---------------- Timings already saved");
    }
}

void DateController::SetDailyGiftLastTime() {
    storeNow(DailyGiftKey);
}

void DateController::SetOfflineEarningLastTime() {
    storeNow(OfflineEarningsKey);
}

int64_t DateController::GetTimeSpanDifference_DailyGift() {
    return difference(DailyGiftKey, currentDate_DailyGift);
}

int64_t DateController::GetTimeSpanDifference_OfflineEarnings() {
    return difference(OfflineEarningsKey, currentDate_OfflineEarnings);
}

int64_t DateController::difference(std::string_view key, int64_t& current) {
    // The caller's field keeps this reading, and the same value is the default for old, so a
    // missing stamp gives exactly 0 rather than the few ticks between two clock reads.
    current = NowLocalTicks();
    int64_t old = current;
    if (Prefs::HasKey(key)) {
        const std::string text = Prefs::GetString(key);
        if (auto stored = moment::Parse(text))
            old = moment::DecodeLocal(*stored, clock().offsetTicks());
        else
            rexo::log::warn("rewards", std::string(key) + " holds no moment (\"" + text.substr(0, 40) +
                                           "\"); read as now");
    }
    // Negative when the clock has been set back since the stamp.
    const int64_t diff = current - old;
    const double seconds = static_cast<double>(diff) / moment::kTicksPerSecond;
    rexo::log::info(
        "rewards", std::string(key) + ": old=" + std::to_string(old) + " current=" + std::to_string(current) +
                       " seconds=" + std::to_string(seconds) + " minutes=" + std::to_string(seconds / 60) +
                       " hours=" + std::to_string(seconds / 3600));
    return diff;
}

}  // namespace game
