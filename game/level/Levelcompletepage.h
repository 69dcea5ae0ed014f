#pragma once
// The level-complete page: flies its elements in, pays the level's coins (850 per level number plus half the
// damage score) and leads back to the menu's dinosaur selection, or replays the last level.
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "game/common/Counts.h"
#include "game/ui/EntryAnimation.h"

namespace rexo {
class GameObject;
class Text;
}  // namespace rexo

namespace game {

class Levelcompletepage : public rexo::Behaviour {
  public:
    static constexpr int CoinsPerLevel = 850;
    static constexpr int LastLevel = kLevelCount;

    float val = 500;
    EntryGroups groups;
    rexo::Ref<rexo::Text> CoinsTxt;     // the stored coin balance
    rexo::Ref<rexo::Text> LevelScore;   // the level reward part
    rexo::Ref<rexo::Text> Coinsearned;  // the damage reward part (spelled as the game names it)
    rexo::Ref<rexo::Text> RewardCoins;  // the total reward
    int32_t TotalEarned = 0;            // the total reward of this activation

    // Credits the reward of the level just completed and shows its parts; once per activation.
    void CheckCompleteStart();
    // Shows the stored coin balance.
    void updateRewardTxt();
    static constexpr std::string_view NextLevelButton = "Nextlevel";
    static constexpr std::string_view CharacterSelectButton = "charaselect";
    // Every name ButtonClicks dispatches on; the level binds exactly these buttons to it.
    static constexpr std::array<std::string_view, 2> ButtonNames{NextLevelButton, CharacterSelectButton};
    void ButtonClicks(rexo::GameObject& button);

    // Half the damage score, rounded to the nearest integer, halves to the even neighbour.
    static int DamageReward(int damageScore);

  protected:
    void OnEnable() override;
};

}  // namespace game
