#pragma once
// What a coin credit needs of the coins-added popup. The popup page derives from this and publishes itself in
// `instance` when it is created; without a live popup, credits only add coins.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "game/services/AdManager.h"

namespace game {

class CoinsAddedPopUpBase : public rexo::Behaviour {
  public:
    static rexo::Ref<CoinsAddedPopUpBase> instance;
    virtual void Open(int Coins, AdManager::RewardDescType rewardType) = 0;
};

}  // namespace game
