#pragma once
// The toast display: a short message near the bottom of the screen. A new toast replaces the message of the
// one showing and starts its appearance again.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace rexo {
class GameObject;
class Text;
}  // namespace rexo

namespace game {

class ToastHandler : public rexo::Behaviour {
  public:
    static rexo::Ref<ToastHandler> Instance;

    rexo::Ref<rexo::Text> ToastTxt;        // the message text
    rexo::Ref<rexo::GameObject> ToastObj;  // the toast; its ToastAppearance shows and hides it

    void ShowToast(const std::string& msg);

  protected:
    void Awake() override { Instance = this; }
};

}  // namespace game
