#pragma once
// The sharing page: its share button hands the game to the desktop's share (the clipboard); its close button
// grows in after 2.5 s.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace rexo {
class GameObject;
class Text;
}  // namespace rexo

namespace game {

class SharePage : public rexo::Behaviour {
  public:
    static rexo::Ref<SharePage> instance;

    rexo::Ref<rexo::GameObject> PopUp;  // the panel
    rexo::Ref<rexo::GameObject> CloseBtn;
    rexo::Ref<rexo::Text> Desc;

    void Open();
    void ShareClick();
    void Close();

  protected:
    void Awake() override;
};

}  // namespace game
