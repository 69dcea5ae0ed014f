#pragma once
// The offline earnings: OfflineBonus_Hour coins per whole hour away, at most five hours' worth, with a plain
// claim and a claim-double that first plays a rewarded video. Opening it restarts the offline stamp.
#include <cstdint>

#include "game/menu/TimedRewardPage.h"

namespace rexo {
class Text;
}

namespace game {

class OfflineEarningsPage : public TimedRewardPage {
  public:
    static constexpr int CapHours = 5;
    static rexo::Ref<OfflineEarningsPage> Instance;

    rexo::Ref<rexo::Text> CoinsTxt;
    int32_t offlineEarningcount = 0;  // the amount on offer
    rexo::Ref<rexo::GameObject> CoinsBlastEffect;

    // The amount for `Hours` away at `perHour`: whole hours only, capped; a clock set back (or no number)
    // pays nothing.
    static int32_t EarningsFor(double Hours, int32_t perHour);

    void Open(double Hours);
    void ClaimBtnClick() { ClaimOffered(); }
    void Claim_DoubleClick() { ClaimDoubleOffered(); }
    void Close() { CloseTimed(); }

  protected:
    void Awake() override;
    int32_t& Amount() override { return offlineEarningcount; }
    rexo::GameObject* Effect() override { return CoinsBlastEffect.get(); }
};

}  // namespace game
