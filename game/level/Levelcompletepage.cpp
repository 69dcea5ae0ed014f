/*
 * Pays a finished level as soon as the page is switched on. OnEnable starts the entry animation,
 * then CheckCompleteStart turns the level number and the shared DinoCollider::DamageScore into
 * coins, credits them and clears the score. The page's buttons come in later through ButtonClicks,
 * which tells them apart by object name and either leaves through ResultPageMoves or reloads the
 * active scene.
 */
#include "game/level/Levelcompletepage.h"

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/kv_store.h"
#include "engine/ui/text.h"
#include "game/level/CityTaskScript.h"
#include "game/level/DinoCollider.h"
#include "game/level/LevelChoice.h"
#include "game/level/ResultPageMoves.h"
#include "game/menu/MenuScript.h"
#include "game/state/Loading_RS.h"
#include "game/state/MyGameprefs.h"
#include "game/state/ProgressRules.h"

namespace game {

using rexo::Prefs;

namespace {
void Show(const rexo::Ref<rexo::Text>& text, int value) {
    if (text) text->text = std::to_string(value);
}

// Falls back to the chosen level when no task script is alive.
int CurrentLevel() {
    const CityTaskScript* task = CityTaskScript::myScript.get();
    return task ? task->CurrentLevel : LevelChoice::Level();
}
}  // namespace

void Levelcompletepage::OnEnable() {
    EntryAnimation::Play(groups, val, EntryAnimation::CompletePage);
    DinoCollider::Is_LeveComplete = false;
    CheckCompleteStart();
}

int Levelcompletepage::DamageReward(int damageScore) {
    // The default rounding mode rounds halves to even: 250.5 -> 250, 2.5 -> 2, 3.5 -> 4.
    return static_cast<int>(std::lrint(damageScore * 0.5));
}

// Level 3 with a damage score of 501 gives 3 * 850 = 2550 plus 250 (250.5 rounded to even), so
// 2800 coins are credited.
void Levelcompletepage::CheckCompleteStart() {
    const int levelReward = CurrentLevel() * CoinsPerLevel;
    const int damageReward = DamageReward(DinoCollider::DamageScore);
    TotalEarned = levelReward + damageReward;
    Show(LevelScore, levelReward);
    Show(RewardCoins, TotalEarned);
    Show(Coinsearned, damageReward);
    ProgressRules::CreditCoins(TotalEarned);
    // DamageScore is static and outlives the page; left standing, the same damage would be paid
    // again at the next activation.
    DinoCollider::DamageScore = 0;
    // Reads the stored balance, so it has to follow the credit.
    updateRewardTxt();
}

void Levelcompletepage::updateRewardTxt() {
    Show(CoinsTxt, Prefs::GetInt(MyGameprefs::Coinns));
}

void Levelcompletepage::ButtonClicks(rexo::GameObject& button) {
    rexo::log::info("result", button.name());
    if (button.name() == NextLevelButton) {
        if (CurrentLevel() < LastLevel) {
            ResultPageMoves::ButtonSound();
            ResultPageMoves::BackToCharacterSelection();
        } else {
            // The last level is played again: its scene reloads directly, without "Loading".
            MenuScript::ComingForLevels = true;
            ResultPageMoves::ButtonSound();
            Loading_RS::levelName = "Menu";
            world().scenes().load(world().scenes().activeName());
        }
    }
    if (button.name() == CharacterSelectButton) ResultPageMoves::BackToCharacterSelection();
}

}  // namespace game
