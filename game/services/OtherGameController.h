#pragma once
// The more-games panel: each time it becomes visible it shows the next downloaded cross-promotion picture
// (the position shown last is stored, so the turn goes on across launches) and opens that picture's address
// when tapped. A picture not downloaded yet hides the panel for that turn.
#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace rexo {
class RawImage;
}

namespace game {

class OtherGameController : public rexo::Behaviour {
  public:
    rexo::Ref<rexo::RawImage> OtherGameImage;
    int32_t OtherGameIndex = 0;  // position of the picture shown, in AdManager::MgImgList

    void MGBtnClick();
    void Close();

  protected:
    void OnEnable() override;
};

}  // namespace game
