// A stored moment as an edited or damaged store can hold it: any text under the daily key is parsed, decoded
// and measured against the clock in some time zone. Nothing may crash, a number reads back as itself, and a
// text that is no number reads as now.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/log.h"
#include "engine/store/kv_store.h"
#include "engine/store/memory_store.h"
#include "game/menu/DateController.h"
#include "game/menu/Moment.h"

namespace {
constexpr int64_t kNow = 639'336'672'000'000'000;  // 2026-12-24 00:00 universal
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace game;
    static rexo::World* world = [] {
        rexo::log::setEnabled(false);
        rexo::Prefs::install(std::make_unique<rexo::MemoryStore>());
        return new rexo::World();
    }();
    static DateController& dates = world->createObject("Dates").addComponent<DateController>();
    const std::string text(reinterpret_cast<const char*>(data), size);
    const int64_t offset = size > 0 ? (static_cast<int64_t>(data[0]) - 128) * moment::kTicksPerHour / 8 : 0;
    DateController::clock() = {[] { return kNow; }, [offset] { return offset; }};

    const auto parsed = moment::Parse(text);
    if (parsed) {
        if (moment::Parse(moment::Format(*parsed)) != parsed) abort();
        (void)moment::DecodeLocal(*parsed, offset);
    }
    if (moment::DecodeLocal(moment::Encode(kNow + offset, offset), offset) != kNow + offset) abort();
    rexo::Prefs::SetString(DateController::DailyGiftKey, text);
    const int64_t diff = dates.GetTimeSpanDifference_DailyGift();
    if (!parsed && diff != 0) abort();
    return 0;
}
