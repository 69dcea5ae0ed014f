#include "game/state/ProgressRules.h"

#include <algorithm>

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

bool ProgressRules::IsLevelSelectable(int level) {
    return level <= Prefs::GetInt(MyGameprefs::UnLckLevels1);
}

int ProgressRules::StoreSelectedLevel(int shownLevel) {
    const int level = std::min(shownLevel, Prefs::GetInt(MyGameprefs::UnLckLevels1));
    Prefs::SetInt(MyGameprefs::Current1Level, level);
    return level;
}

}  // namespace game
