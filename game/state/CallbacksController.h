#pragma once
// Credits coins to the stored balance for the reward features.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "game/services/AdManager.h"

namespace game {

class CallbacksController : public rexo::Behaviour {
  public:
    static rexo::Ref<CallbacksController> instance;

    // Adds the coins, then opens the coins-added popup unless the credit is a welcome gift or a second video.
    void AddCoins(int coins, AdManager::RewardDescType rewardDescType, AdManager::RewardType rewardType);
    // Adds the coins and nothing else.
    void AddCoins(int coins);

  protected:
    void Awake() override { instance = this; }
};

}  // namespace game
