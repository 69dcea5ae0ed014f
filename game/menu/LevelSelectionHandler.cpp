/*
 * Fills the level list from the saved progress and starts a chosen level. Start writes the reward
 * labels and then marks the unlocked entries, while the coin total is refreshed separately on
 * enabling. Select_Level checks the lock itself, so an entry's button needs no lock state.
 */
#include "game/menu/LevelSelectionHandler.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/platform/log.h"
#include "engine/store/kv_store.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_bar.h"
#include "engine/ui/text.h"
#include "game/menu/MenuScript.h"
#include "game/state/MyGameprefs.h"

namespace game {

using rexo::Prefs;

rexo::Ref<LevelSelectionHandler> LevelSelectionHandler::_instance;

void LevelSelectionHandler::Start() {
    const size_t entries = mg_LvlObj ? mg_LvlObj->transform().children().size() : 0;
    // Entry 0 shows 850 and entry 1 shows 1700; surplus entries or labels are passed over.
    for (size_t i = 0; i < entries && i < Text_Rewards.size(); ++i)
        if (Text_Rewards[i]) Text_Rewards[i]->text = std::to_string(850 * (i + 1));
    Check_Locks();
}

void LevelSelectionHandler::UpdateCoins() {
    if (Text_TotalCoins) Text_TotalCoins->text = std::to_string(Prefs::GetInt(MyGameprefs::Coinns));
}

void LevelSelectionHandler::Check_Locks() {
    const int unlocked = Prefs::GetInt(MyGameprefs::UnLckLevels1);
    const int entries = mg_LvlObj ? static_cast<int>(mg_LvlObj->transform().children().size()) : 0;
    // The smallest of the three bounds the loop, so it stays inside the picture list even when
    // more levels are unlocked.
    const int tinted = std::min({unlocked, entries, static_cast<int>(mlist_Lvlimg.size())});
    for (int i = 0; i < tinted; ++i)
        if (mlist_Lvlimg[i]) mlist_Lvlimg[i]->color = rexo::Color::white();
    // Six unlocked levels put the bar at 0.4.
    if (unlocked >= 4 && _ScrollBar) _ScrollBar->setValue(static_cast<float>(unlocked) / 15.0f);
}

void LevelSelectionHandler::Select_Level(int _lvl) {
    if (Prefs::GetInt(MyGameprefs::UnLckLevels1) < _lvl) return;
    // Stored before the theme check, which is given no level of its own.
    Prefs::SetInt(MyGameprefs::Current1Level, _lvl);
    rexo::log::info("menu",
                    "----- Selected Lvl :::: " + std::to_string(Prefs::GetInt(MyGameprefs::Current1Level)));
    MenuScript::CheckTheme();
}

}  // namespace game
