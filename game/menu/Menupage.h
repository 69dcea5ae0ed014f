#pragma once
// The main page's companion: the coin balance, the rate button (hidden once rated) and the page's
// staggered entry.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "game/ui/EntryAnimation.h"

namespace rexo {
class GameObject;
class Text;
}  // namespace rexo

namespace game {

class Menupage : public rexo::Behaviour {
  public:
    float val = 500;
    EntryGroups groups;
    rexo::Ref<rexo::Text> CoinsTxt;
    rexo::Ref<rexo::GameObject> rateBtn;

  protected:
    void Start() override;
};

}  // namespace game
