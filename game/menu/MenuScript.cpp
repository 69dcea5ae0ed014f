#include "game/menu/MenuScript.h"

#include "engine/platform/log.h"
#include "engine/store/kv_store.h"
#include "game/state/FirstRunInit.h"
#include "game/state/Loading_RS.h"
#include "game/state/MyGameprefs.h"

namespace game {

using rexo::Prefs;

rexo::Ref<MenuScript> MenuScript::myScript;

void MenuScript::Awake() {
    myScript = this;
    FirstRunInit::OnMenuCreated();
}

void MenuScript::Start() {
    FirstRunInit::OnMenuStarted();
}

void MenuScript::CheckTheme() {
    rexo::log::info("menu", "Theme....... " + std::to_string(Prefs::GetInt(MyGameprefs::GameTheme)));
    Prefs::SetInt(MyGameprefs::GameTheme, 1);
    Loading_RS::GoThrough(MainGameScene);
}

void MenuScript::HandOverMissions(const std::array<std::string, 4>& texts) {
    TotalTasksInlevels = 0;
    for (size_t k = 0; k < texts.size(); ++k) {
        TaskTextt[k] = texts[k];
        if (!texts[k].empty()) ++TotalTasksInlevels;
    }
}

}  // namespace game
