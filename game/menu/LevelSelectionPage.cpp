/*
 * Shows one level at a time and refreshes the view after a step. NextLevel and PrevLevel change
 * the shared CurrentLevel and call CheckLevelStart, which compares it with the table size and the
 * unlocked count to set texts, rows and buttons. The number is static, so it outlasts the page
 * object.
 */
#include "game/menu/LevelSelectionPage.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/store/kv_store.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/menu/MenuScript.h"
#include "game/state/MyGameprefs.h"

namespace game {

using rexo::Prefs;

rexo::Ref<LevelSelectionPage> LevelSelectionPage::mee;

namespace {

// The order matches the slots of ClickButtons.
enum Control { Prev, Next, Locked, Play };

void setInteractable(const rexo::Ref<rexo::GameObject>& object, bool on) {
    if (auto* b = object ? object->getComponent<rexo::Button>() : nullptr) b->interactable = on;
}
void setRowShown(const rexo::Ref<rexo::Text>& line, bool on) {
    if (rexo::Transform* row = line ? line->transform().parent() : nullptr) row->gameObject().setActive(on);
}

}  // namespace

// Level 3 reads 900, coloured red by the markup.
std::string LevelSelectionPage::RewardLine(int level) {
    return "Reward : <color=#FF0000FF>" + std::to_string(level * 300) + "</color> coins";
}

void LevelSelectionPage::OnEnable() {
    if (CoinsTxt) CoinsTxt->text = std::to_string(Prefs::GetInt(MyGameprefs::Coinns));
    EntryAnimation::Play(groups, val, Timings);
    CheckLevelStart();
}

void LevelSelectionPage::NextLevel() {
    // The step has no range check of its own: with a menu present, CheckLevelStart disables the
    // arrows at level 1 and at the last level.
    ++CurrentLevel;
    CheckLevelStart();
}

void LevelSelectionPage::PrevLevel() {
    --CurrentLevel;
    CheckLevelStart();
}

void LevelSelectionPage::CheckLevelStart() {
    MenuScript* menu = MenuScript::myScript.get();
    const int count = menu ? static_cast<int>(menu->MissionsInLevel.size()) : 0;
    const int L = CurrentLevel, U = Prefs::GetInt(MyGameprefs::UnLckLevels1);
    if (MissionNum_txt) MissionNum_txt->text = "Mission " + std::to_string(L);
    // Null outside the table, which blanks the mission lines and leaves the old picture in place.
    const MenuScript::Leveldata* level =
        menu && L >= 1 && L <= count ? &menu->MissionsInLevel[L - 1] : nullptr;
    for (size_t k = 0; k < Missions_level.size(); ++k) {
        const std::string text = level ? level->MissionData[k] : "";
        if (Missions_level[k]) Missions_level[k]->text = text;
        // The text is filled in even for a locked level, but its row stays hidden until the level
        // is unlocked.
        setRowShown(Missions_level[k], !text.empty() && L <= U);
    }
    setInteractable(ClickButtons[Prev], L != 1);
    setInteractable(ClickButtons[Next], L != count);
    if (ClickButtons[Locked]) ClickButtons[Locked]->setActive(L > U);
    setInteractable(ClickButtons[Play], L <= U);
    if (!menu) return;
    if (menu->Level_imge && level) menu->Level_imge->sprite = level->lvlimage;
    if (menu->Levelreward_txt) menu->Levelreward_txt->text = RewardLine(L);
}

}  // namespace game
