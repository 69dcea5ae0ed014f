#pragma once
// The level-fail page: flies its elements in, shows the coin balance, and leads back to the menu's dinosaur
// selection.
#include <array>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "game/ui/EntryAnimation.h"

namespace rexo {
class GameObject;
class Text;
}  // namespace rexo

namespace game {

class LevelFailPage : public rexo::Behaviour {
  public:
    float val = 500;
    EntryGroups groups;
    rexo::Ref<rexo::Text> CoinsTxt;  // the stored coin balance

    // "Retrylevel" and "Home" both go back to the menu's dinosaur selection.
    static constexpr std::string_view RetryButton = "Retrylevel";
    static constexpr std::string_view HomeButton = "Home";
    // Every name ButtonClicks dispatches on; the level binds exactly these buttons to it.
    static constexpr std::array<std::string_view, 2> ButtonNames{RetryButton, HomeButton};
    void ButtonClicks(rexo::GameObject& button);

  protected:
    void OnEnable() override;
};

}  // namespace game
