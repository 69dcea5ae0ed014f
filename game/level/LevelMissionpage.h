#pragma once
// The mission preview of the level: the time line, one row per mission text with its kind's icon, and the
// button that starts play.
#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "game/data/LevelTable.h"
#include "game/ui/EntryAnimation.h"

namespace rexo {
class GameObject;
class Sprite;
class Text;
}  // namespace rexo

namespace game {

class LevelMissionpage : public rexo::Behaviour {
  public:
    using SpritePtr = std::shared_ptr<rexo::Sprite>;

    static rexo::Ref<LevelMissionpage> mee;
    // The player has closed the preview and play has begun.
    static inline bool gameStarted = false;

    rexo::Ref<rexo::Text> MissionTime_txt;
    // Icons per kind; the city missions use the first six.
    SpritePtr Soldier_image, Tanker_image, Drone_image, AttackDino_image, Robot_image, statue1_image,
        Stag_image, Zebra_image, sheep_image, cow_image, bear_image, dino_image, Launcher_image,
        Helicopter_image, Wall_image, staue2_image;  // `staue2_image` is spelled as the game names it
    std::vector<SpritePtr> MyLevelMissionSprite;     // icons of the level's rows, in row order
    // The 4 preview rows: an image whose first child holds the mission text.
    std::array<rexo::Ref<rexo::GameObject>, 4> MissionsObj_ui;
    int TotalTasksInlevels = 0;

    // Opening animation groups and their offset.
    EntryGroups groups;
    float val = 500;

    // The icon of a kind's row.
    SpritePtr IconOf(MissionKind kind) const;
    // Fills the mission texts of level ccl and lays out the rows: a row without a text is removed.
    void TasksinLevel(int ccl);
    // "MissionContinue" starts play; "closehelp" hides the button's page.
    static constexpr std::string_view ContinueButton = "MissionContinue";
    static constexpr std::string_view CloseHelpButton = "closehelp";
    // Every name ButtonClicks dispatches on; the level binds exactly these buttons to it.
    static constexpr std::array<std::string_view, 2> ButtonNames{ContinueButton, CloseHelpButton};
    void ButtonClicks(rexo::GameObject& obj);

  protected:
    void OnEnable() override;
    void Start() override { gameStarted = false; }
};

}  // namespace game
