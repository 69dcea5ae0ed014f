#pragma once
// The time keeper of the time-based rewards: stores the moment each reward was last offered (Moment.h) and
// measures the time elapsed since, as local clock times. It lives on the service object, so its first frame
// is the launch's.
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace game {

class DateController : public rexo::Behaviour {
  public:
    static constexpr std::string_view DailyGiftKey = "DailyGiftLastTime";
    static constexpr std::string_view OfflineEarningsKey = "OfflineEarningsLastTime";

    // The clock: universal time as ticks since 0001-01-01, and the local offset in ticks (tests replace it).
    struct Clock {
        std::function<int64_t()> nowUtcTicks;
        std::function<int64_t()> offsetTicks;
    };
    static Clock& clock();
    static void UseSystemClock();
    static int64_t NowLocalTicks();

    static rexo::Ref<DateController> Instance;
    int64_t currentDate_OfflineEarnings = 0;  // local ticks of the last measurement
    int64_t currentDate_DailyGift = 0;

    static void SetDailyGiftLastTime();
    static void SetOfflineEarningLastTime();
    // Now minus the stored moment, in ticks; a missing (or unreadable, logged) key reads as now.
    int64_t GetTimeSpanDifference_DailyGift();
    int64_t GetTimeSpanDifference_OfflineEarnings();

  protected:
    void Awake() override { Instance = this; }
    void Start() override;

  private:
    int64_t difference(std::string_view key, int64_t& current);
};

}  // namespace game
