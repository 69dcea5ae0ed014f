#pragma once
// The gift box, offered after some completed levels: a rewarded video opens it and one amount of the
// configuration's GiftBoxCoinsList, drawn evenly, goes to the coins-added popup.
#include <cstdint>
#include <vector>

#include "game/menu/RewardPopUp.h"

namespace game {

class GiftBoxPopUp : public RewardPopUp {
  public:
    static rexo::Ref<GiftBoxPopUp> instance;

    rexo::Ref<rexo::GameObject> ContinueBtn, NoThanksBtn;

    // One entry of the list, each with the same chance; 0 (logged) for an empty list.
    static int32_t Draw(const std::vector<int32_t>& amounts);

    void Open();
    void ContinueBtnClick();
    void NoThanksBtnClick() { Close(); }
    void Close();

  protected:
    void Awake() override;
};

}  // namespace game
