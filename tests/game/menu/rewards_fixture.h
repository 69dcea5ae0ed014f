#pragma once
// The reward popups as the boot builds them on the service object, with an ad manager whose rewarded videos
// are answered by the test (video(true), video(false), or never), a coin credit and a fixed clock.
#include <cstdint>
#include <string>

#include "engine/core/game_object.h"
#include "engine/store/kv_store.h"
#include "engine/ui/text.h"
#include "game/menu/DateController.h"
#include "game/menu/Moment.h"
#include "game/menu/RewardOffers.h"
#include "game/menu/RewardPopups.h"
#include "game/services/AdManager.h"
#include "game/services/AdManagerHooks.h"
#include "game/services/ToastHandler.h"
#include "game/state/CallbacksController.h"
#include "game/state/MyGameprefs.h"
#include "support/test_world.h"

namespace rewardtest {

// 2026-12-24 00:00:00 universal time, in ticks since 0001-01-01.
constexpr int64_t kNow = 639'336'672'000'000'000;
constexpr int64_t kHour = game::moment::kTicksPerHour;

struct Rewards {
    rexo::testing::TestWorld w;
    rexo::GameObject& service = w.make("AdManager");
    rexo::GameObject& itemCamera = w.make("Upgrades_N_Camera", &service.transform(), false);
    game::AdManager* ads = nullptr;
    int64_t now = kNow, offset = 0;

    Rewards() {
        game::DateController::clock() = {[this] { return now; }, [this] { return offset; }};
        ads = &service.addComponent<game::AdManager>();
        ads->Upgrades_N_Camera = &itemCamera;
        service.addComponent<game::CallbacksController>();
        game::BuildRewardPopups(service, &itemCamera);
        game::RewardOffers::ResetLaunch();
        w.step();
    }
    ~Rewards() {
        game::DateController::UseSystemClock();
        game::AdManagerHooks::Clear();
    }
    void video(bool rewarded) { ads->VideoWatchedSuccessfully(rewarded); }
    bool videoPending() const { return static_cast<bool>(ads->RewardSuccessEvent); }
    int coins() const { return rexo::Prefs::GetInt(game::MyGameprefs::Coinns); }
    // The moment stored under key, as the local ticks it reads back as.
    int64_t stored(std::string_view key) const {
        auto v = game::moment::Parse(rexo::Prefs::GetString(key));
        return v ? game::moment::DecodeLocal(*v, offset) : -1;
    }
    void storeMoment(std::string_view key, int64_t localTicks) {
        rexo::Prefs::SetString(key, game::moment::Format(game::moment::Encode(localTicks, offset)));
    }
};

}  // namespace rewardtest
