#include "game/state/ProgressRules.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/store/kv_store.h"
#include "game/state/MyGameprefs.h"

namespace game {

using rexo::Prefs;

bool ProgressRules::IsDinoOwned(int index) {
    return Prefs::GetString(MyGameprefs::DinoKey(index)) != "false";
}

void ProgressRules::ApplyLevelUnlock(int playedLevel) {
    if (playedLevel == Prefs::GetInt(MyGameprefs::UnLckLevels1))
        Prefs::SetInt(MyGameprefs::UnLckLevels1, Prefs::GetInt(MyGameprefs::Current1Level) + 1);
}

int ProgressRules::CreditCoins(int credit) {
    const int64_t sum = static_cast<int64_t>(Prefs::GetInt(MyGameprefs::Coinns)) + credit;
    const int balance = static_cast<int>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    Prefs::SetInt(MyGameprefs::Coinns, balance);
    return balance;
}

bool ProgressRules::IsLevelSelectable(int level) {
    return level <= Prefs::GetInt(MyGameprefs::UnLckLevels1);
}

int ProgressRules::StoreSelectedLevel(int shownLevel) {
    const int level = std::min(shownLevel, Prefs::GetInt(MyGameprefs::UnLckLevels1));
    Prefs::SetInt(MyGameprefs::Current1Level, level);
    return level;
}

}  // namespace game
