/*
 * Fills the mission lines of a level entry from the menu's table and hides the rows of lines that
 * are empty or belong to a level other than the newest unlocked one.
 */
#include "game/menu/LevelDetails.h"

#include "engine/core/game_object.h"
#include "engine/store/kv_store.h"
#include "engine/ui/text.h"
#include "game/menu/MenuScript.h"
#include "game/state/MyGameprefs.h"

namespace game {

void LevelDetails::Awake() {
    const MenuScript* menu = MenuScript::myScript.get();
    // A count of 0 without a menu also keeps the lookup below from touching the null pointer.
    const int count = menu ? static_cast<int>(menu->MissionsInLevel.size()) : 0;
    const bool newest = mi_CurrentLevel == rexo::Prefs::GetInt(MyGameprefs::UnLckLevels1);
    for (size_t k = 0; k < Text_Targets.size(); ++k) {
        rexo::Text* line = Text_Targets[k].get();
        if (!line) continue;
        line->text = mi_CurrentLevel >= 1 && mi_CurrentLevel <= count
                         ? menu->MissionsInLevel[mi_CurrentLevel - 1].MissionData[k]
                         : "";
        if (rexo::Transform* row = line->transform().parent())
            row->gameObject().setActive(newest && !line->text.empty());
    }
}

}  // namespace game
