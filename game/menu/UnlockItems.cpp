/*
 * Grants an unlocked item by writing the dinosaur's ownership flag or paying the coins, whichever
 * its fields call for.
 */
#include "game/menu/UnlockItems.h"

#include "engine/store/kv_store.h"
#include "game/menu/RewardMoves.h"
#include "game/state/MyGameprefs.h"

namespace game {

void GrantUnlockItem(const UnlockItem& item) {
    if (item.dinoIndex >= 0) rexo::Prefs::SetString(MyGameprefs::DinoKey(item.dinoIndex), "true");
    if (item.coins > 0) rewards::Pay(item.coins);
}

}  // namespace game
