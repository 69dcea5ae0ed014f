#pragma once
// The coins-added popup: shows a coin reward with the reason's text and lets the player claim it, or claim
// double after a rewarded video. Its claims credit on their own, whatever its opener already paid.
#include <cstdint>
#include <string_view>

#include "game/menu/RewardOffer.h"
#include "game/state/CoinsAddedPopUpBase.h"

namespace rexo {
class Text;
}

namespace game {

class CoinsAddedPopUp : public CoinsAddedPopUpBase {
  public:
    static constexpr float DoubleCloseDelay = 0.5f;
    static rexo::Ref<CoinsAddedPopUp> Live;  // the same popup as `instance`, as itself

    rexo::Ref<rexo::GameObject> Page;  // the dimmed page around the panel
    rexo::Ref<rexo::GameObject> PopUp;
    rexo::Ref<rexo::GameObject> ClaimBtn, Claim2XBtn;
    rexo::Ref<rexo::Text> Desc, RewardDesc;
    int32_t gotCoins = 0;

    // The text a reason puts in Desc; nothing for WelcomeGift, which keeps what Desc shows.
    static const char* DescFor(AdManager::RewardDescType rewardType);

    void Open(int Coins, AdManager::RewardDescType rewardType) override;
    void ClaimBtnClick();
    void Claim2XBtnClick();
    void Close();
    bool IsShown() const;

  protected:
    void Awake() override;

  private:
    RewardOffer offer_;
};

}  // namespace game
