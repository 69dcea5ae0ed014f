#pragma once
// The social panel: one follow button at a time, the first network not yet followed, starting at the
// stored one and cycling Facebook, YouTube, Twitter, Instagram. A follow opens the network's page and pays
// its reward 2 s later.
#include <array>
#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace rexo {
class GameObject;
class Text;
}  // namespace rexo

namespace game {

class SocialBtnsController : public rexo::Behaviour {
  public:
    static rexo::Ref<SocialBtnsController> instance;
    static constexpr int NetworkCount = 4;  // 0 Facebook, 1 YouTube, 2 Twitter, 3 Instagram

    rexo::Ref<rexo::GameObject> FacebookBtn, YoutubeBtn, TwitterBtn, InstagramBtn;
    rexo::Ref<rexo::Text> FBCoinsTxt, YoutubeCoinsTxt, TwitterCoinsTxt, InstagramCoinsTxt;
    int32_t FBRewardCoins = 0, YoutubeRewardCoins = 0, TwitterRewardCoins = 0, InstagramRewardCoins = 0;
    int32_t BtnType = 0;              // the network to try next
    int32_t currentBtn = 0;           // not used
    bool IsFoundPossibility = false;  // a button is shown

    void Open();
    void GetBtnDisplay();
    void hideAllBtns();
    void Close();
    void FacebookBtnClick();
    void YoutubeBtnClick();
    void TwitterBtnClick();
    void InstagramBtnClick();

  protected:
    void Awake() override { instance = this; }
    void OnEnable() override { Open(); }

  private:
    std::array<rexo::Ref<rexo::GameObject>, NetworkCount> buttons() const;
};

}  // namespace game
