/*
 * Plays the fail page's entry animation and refreshes the coin text whenever the page is enabled,
 * so the balance is read anew. Both buttons sound a click and lead to the same place; other names
 * are ignored.
 */
#include "game/level/LevelFailPage.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/store/kv_store.h"
#include "engine/ui/text.h"
#include "game/level/ResultPageMoves.h"
#include "game/state/MyGameprefs.h"

namespace game {

void LevelFailPage::OnEnable() {
    EntryAnimation::Play(groups, val, EntryAnimation::FailPage);
    if (CoinsTxt) CoinsTxt->text = std::to_string(rexo::Prefs::GetInt(MyGameprefs::Coinns));
}

void LevelFailPage::ButtonClicks(rexo::GameObject& button) {
    if (button.name() == RetryButton || button.name() == HomeButton) {
        ResultPageMoves::ButtonSound();
        ResultPageMoves::BackToCharacterSelection();
    }
}

}  // namespace game
