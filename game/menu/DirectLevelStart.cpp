#include "game/menu/DirectLevelStart.h"

#include "engine/store/kv_store.h"
#include "game/data/LevelTable.h"
#include "game/menu/MenuScript.h"
#include "game/services/AdManager.h"
#include "game/state/FirstRunInit.h"
#include "game/state/MyGameprefs.h"
#include "game/state/ProgressRules.h"

namespace game {

using rexo::Prefs;

void DirectLevelStart::SelectDino(int dino) {
    Prefs::SetInt(MyGameprefs::SelectedDino, dino);
}

void DirectLevelStart::StartLevel(int level) {
    // The defaults the menu writes before any level starts.
    FirstRunInit::OnMenuCreated();
    FirstRunInit::OnMenuStarted();
    Prefs::SetInt(MyGameprefs::Current1Level, level);
    MenuScript::HandOverMissions(LevelTable::Get().level(ProgressRules::CurrentLevel()).missionTexts);
    // The boot's pending menu load must not replace the level.
    if (AdManager* ads = AdManager::instance.get()) ads->IsMenuLoaded = true;
    MenuScript::CheckTheme();
}

}  // namespace game
