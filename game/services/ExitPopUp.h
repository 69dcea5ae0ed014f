#pragma once
// The exit popup: the back key (Escape, a pad's Back) opens a confirmation that pauses the game; a second
// back press or "no" closes it and lets the game run again, unless it was paused before the popup opened.
// "Yes" ends the application the way the window's close button does. A back press that another screen
// claimed (a page's back button, an advertisement on screen) is left to it.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace rexo {
class GameObject;
}

namespace game {

class ExitPopUp : public rexo::Behaviour {
  public:
    static rexo::Ref<ExitPopUp> instance;

    rexo::Ref<rexo::GameObject> PopUp_NoAd;  // the popup
    rexo::Ref<rexo::GameObject> ExitAdBtn;   // shown only when there is an address to open
    bool isNativeExtiOpened = false;         // the popup is open
    bool IsTimeScalezeroAlready = false;     // the game was already paused when it opened

    void YesClick();
    void NoClick();
    void ExitAdClick();

  protected:
    void Awake() override { instance = this; }
    void LateUpdate() override;

  private:
    void Toggle();
    void ResumeUnlessPausedBefore();
    static std::string ExitAdLink();
};

}  // namespace game
