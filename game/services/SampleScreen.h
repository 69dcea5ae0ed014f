#pragma once
// The framework's sample screens: small scenes of their own ("MenuSample", "LevelSelectionSample",
// "UpgradeSample", "InGameSample") that show how a game reports to the ad manager. They are not part of the
// game's scene flow; --scene NAME opens one after the boot.
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace rexo {
class Text;
class World;
}  // namespace rexo

namespace game {

class SampleScreen : public rexo::Behaviour {
  public:
    enum class Kind { Menu, LevelSelection, Upgrade, InGame };

    Kind kind = Kind::Menu;
    int level = 1;                    // the level the in-game sample plays
    int Coins = 0;                    // the sample's own coin count
    rexo::Ref<rexo::Text> CoinsText;  // shows Coins

    // The reward button: a rewarded video that pays 1000 coins of the sample's own.
    void WatchVideoForCoins();
    // The in-game sample's result buttons: the action report, then the result page's report.
    void Win();
    void Fail();

  protected:
    void Start() override;
};

// Adds the four sample scenes to the build list, after the game's scenes.
void RegisterSampleScenes(rexo::World& world);
bool IsSampleScene(std::string_view name);
// Opens a sample scene after the boot scene is in (its service object stays), in place of the menu.
void OpenSampleScene(rexo::World& world, std::string_view name);
// The names, for messages: "MenuSample, LevelSelectionSample, ...".
std::string SampleSceneNames();

}  // namespace game
