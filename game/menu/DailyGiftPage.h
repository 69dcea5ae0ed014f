#pragma once
// The daily gift: a fixed bonus (the ad manager's DailyBonus) with a plain claim and a claim-double that
// first plays a rewarded video. Opening it restarts the daily stamp.
#include <cstdint>

#include "game/menu/TimedRewardPage.h"

namespace rexo {
class Text;
}

namespace game {

class DailyGiftPage : public TimedRewardPage {
  public:
    static rexo::Ref<DailyGiftPage> Instance;

    rexo::Ref<rexo::GameObject> CloseBtn;
    int32_t CoinsCount = 0;  // the amount on offer
    rexo::Ref<rexo::Text> RewardValueTxt;
    rexo::Ref<rexo::GameObject> CoinEffect;

    void Open();
    void ClaimBtnClick() { ClaimOffered(); }
    void ClaimVideoBtnClick() { ClaimDoubleOffered(); }
    void Close() { CloseTimed(); }

  protected:
    void Awake() override;
    int32_t& Amount() override { return CoinsCount; }
    rexo::GameObject* Effect() override { return CoinEffect.get(); }
    // The week's scroller runs while the page shows.
    void Closed() override;
};

}  // namespace game
