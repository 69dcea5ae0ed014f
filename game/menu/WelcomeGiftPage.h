#pragma once
// The welcome gift: a one-time coin gift (the ad manager's WelcomeGiftReward). Its claim pays once and opens
// no coins-added popup; closing it continues start-up.
#include <string_view>

#include "game/menu/RewardPopUp.h"

namespace rexo {
class Text;
}

namespace game {

class WelcomeGiftPage : public RewardPopUp {
  public:
    // Set once the gift has been claimed, so that it is offered on one launch only.
    static constexpr std::string_view ClaimedKey = "WelcomeGiftClaimed";
    static rexo::Ref<WelcomeGiftPage> instance;

    rexo::Ref<rexo::GameObject> ClaimBtn;
    rexo::Ref<rexo::Text> Desc;

    // Offered while a gift is configured and not yet claimed.
    static bool IsDue();

    void Open();
    void claimBtnClick();
    void Close();

  protected:
    void Awake() override;
};

}  // namespace game
