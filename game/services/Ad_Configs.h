#pragma once
// The configuration record of the ad framework. Only the values that the boot touches are here; the remote
// configuration fills in and extends the record.
#include <cstdint>
#include <string>
#include <vector>

namespace game {

struct Ad_Configs {
    std::string CurrentVersion;  // version of the configuration last applied; "0" on a fresh install
    int32_t AdDelay = 90;        // minimum seconds of game time between two interstitial shows
    float LastAdShownTime = 0;   // game-clock second of the last interstitial attempt
    int32_t IsDebugOn = 0;       // 1 = diagnostics go to the log
    std::vector<int32_t> RotationAdsList{1, 2};       // interstitial networks, in preference order
    std::vector<int32_t> RotationVideoAdsList{1, 2};  // rewarded-video networks, in preference order
};

}  // namespace game
