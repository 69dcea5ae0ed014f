/*
 * Sets up the main page once in Start: coin text, rate button and entry animation. Later balance
 * changes are not followed by this code.
 */
#include "game/menu/Menupage.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/store/kv_store.h"
#include "engine/ui/text.h"
#include "game/state/MyGameprefs.h"

namespace game {

void Menupage::Start() {
    if (CoinsTxt) CoinsTxt->text = std::to_string(rexo::Prefs::GetInt(MyGameprefs::Coinns));
    if (rateBtn && rexo::Prefs::GetString("IsRated") == "true") rateBtn->setActive(false);
    EntryAnimation::Play(groups, val, EntryAnimation::MenuPage);
}

}  // namespace game
