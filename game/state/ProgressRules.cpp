/*
 * Reads and changes the stored level, dinosaur and coin values, keeping no copy between calls. The
 * two stored choices pass through a range check, while the level rules compare against the highest
 * unlocked level.
 */
#include "game/state/ProgressRules.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include <string>
#include <string_view>

#include "engine/platform/log.h"
#include "engine/store/kv_store.h"
#include "game/common/Counts.h"
#include "game/state/MyGameprefs.h"

namespace game {

using rexo::Prefs;

namespace {

// A stored choice checked against its range; outside it, logged and the first entry.
int Checked(std::string_view key, int first, int last, const char* what) {
    // A missing key gives the first entry without a warning. A bad stored number is not corrected,
    // so each read logs it again.
    const int stored = Prefs::GetInt(key, first);
    if (stored >= first && stored <= last) return stored;
    rexo::log::warn("progress", "there is no " + std::string(what) + " " + std::to_string(stored) + " (\"" +
                                    std::string(key) + "\"); playing " + what + " " + std::to_string(first));
    return first;
}

}  // namespace

int ProgressRules::CurrentLevel() {
    return Checked(MyGameprefs::Current1Level, 1, kLevelCount, "level");
}

int ProgressRules::SelectedDino() {
    return Checked(MyGameprefs::SelectedDino, 0, kDinoCount - 1, "dinosaur");
}

bool ProgressRules::IsDinoOwned(int index) {
    return Prefs::GetString(MyGameprefs::DinoKey(index)) != "false";
}

void ProgressRules::ApplyLevelUnlock(int playedLevel) {
    // With 3 as the highest unlocked and both played and selected, 4 is stored; a second call for
    // level 3 then changes nothing.
    if (playedLevel == Prefs::GetInt(MyGameprefs::UnLckLevels1))
        Prefs::SetInt(MyGameprefs::UnLckLevels1, CurrentLevel() + 1);
}

int ProgressRules::CreditCoins(int credit) {
    // Summing in 64 bits keeps the addition from overflowing before the clamp: 2147483600 + 100 is
    // held at 2147483647.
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
    // With level 5 the highest unlocked, a shown level 8 is stored as 5.
    const int level = std::min(shownLevel, Prefs::GetInt(MyGameprefs::UnLckLevels1));
    Prefs::SetInt(MyGameprefs::Current1Level, level);
    return level;
}

}  // namespace game
