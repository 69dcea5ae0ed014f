/*
 * Writes progress defaults to the store in two steps, at the menu's creation and at its start, so
 * that later reads find a value.
 */
#include "game/state/FirstRunInit.h"

#include <string_view>

#include "engine/store/kv_store.h"
#include "game/state/MyGameprefs.h"

namespace game {

using rexo::Prefs;

namespace {
void setIntIfAbsent(std::string_view key, int value) {
    if (!Prefs::HasInt(key)) Prefs::SetInt(key, value);
}
}  // namespace

void FirstRunInit::OnMenuCreated() {
    setIntIfAbsent(MyGameprefs::GameMode, 0);
    setIntIfAbsent(MyGameprefs::GameTheme, 1);
    setIntIfAbsent(MyGameprefs::UnLckLevels1, 1);
}

void FirstRunInit::OnMenuStarted() {
    const auto& flags = MyGameprefs::UnLckDinos;
    // IsDinoOwned counts anything but "false" as owned, so locked dinosaurs need the flag written
    // out.
    for (int i = 0; i < 4; ++i)
        if (!Prefs::HasString(flags[i])) Prefs::SetString(flags[i], "false");
    // One key decides for indexes 4 to 14: while it is absent, flags already stored for the others
    // are overwritten.
    if (!Prefs::HasString(MyGameprefs::UnLckDino5))
        for (size_t i = 4; i < flags.size(); ++i) Prefs::SetString(flags[i], "false");
    setIntIfAbsent(MyGameprefs::UnLckLevels1, 1);
    setIntIfAbsent(MyGameprefs::UnLckLevels2, 1);
}

}  // namespace game
