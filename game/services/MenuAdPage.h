#pragma once
// The menu advertisement: a full-screen picture that the ad manager opens at most once per run. Tapping the
// picture opens its address; the close button can be pressed only once it has grown in, about 3 s after the
// page shows.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace rexo {
class GameObject;
class RawImage;
}  // namespace rexo

namespace game {

class MenuAdPage : public rexo::Behaviour {
  public:
    static rexo::Ref<MenuAdPage> instance;
    static constexpr float CloseBtnDelay = 2.5f;  // the close button has no size until then
    static constexpr float CloseBtnGrow = 0.4f;

    rexo::Ref<rexo::RawImage> MenuAdImg;
    rexo::Ref<rexo::GameObject> CloseBtn;

    // Shows the page AdManager::menuAdDelay seconds from now.
    void Open();
    void showMenuAd();
    void MenuAdClick();
    // Hides the page and reports the menu page again (which does not reopen the advertisement).
    void Close();
    void SetMenuAdTexture() {}

  protected:
    void Awake() override;
};

}  // namespace game
