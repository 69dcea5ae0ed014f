#pragma once
// The menu scene's controller: first-run defaults and graphics quality at start, the pages behind the
// shutter with their back history, the button dispatch, the showroom, the level table and the move to the
// level scene. The hand-over statics outlive the menu scene and are read by the level scene.
#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace rexo {
class AudioSource;
class Camera;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace rexo

namespace game {

class MenuScript : public rexo::Behaviour {
  public:
    // One level of the table: its picture and its four mission texts (an empty text is an empty slot).
    struct Leveldata {
        std::shared_ptr<rexo::Sprite> lvlimage;
        std::array<std::string, 4> MissionData;
    };

    // A row of the button dispatch: every row whose names hold the pressed button's name runs, in order.
    struct ButtonRow {
        std::vector<std::string_view> names;
        std::function<void(MenuScript&, rexo::GameObject& button)> effect;
    };
    // A page the back button can return to, and how it is entered again.
    struct PageRow {
        rexo::Ref<rexo::GameObject> page;
        std::function<void(MenuScript&)> enter;
    };

    static rexo::Ref<MenuScript> myScript;
    // Set by the result pages: the menu opens on the dinosaur selection page.
    static inline bool ComingForLevels = false;
    static inline const std::string MainGameScene = "Ingame_BK";
    // Mission texts of the level being started, and how many of them are not empty.
    static inline std::array<std::string, 4> TaskTextt{};  // spelled as the game names it
    static inline int TotalTasksInlevels = 0;

    // Graphics memory above this many MB selects quality level 1.
    static constexpr int QualityMemoryMB = 260;
    static constexpr float ClickGuardTime = 0.7f;
    static constexpr float ShutterTime = 0.5f, ShutterOpenDelay = 0.7f;
    // Keys of our own for the settings a desktop player keeps.
    static constexpr std::string_view QualityKey = "SettingsQuality";
    static constexpr std::string_view FullScreenKey = "SettingsFullScreen";

    rexo::Ref<rexo::GameObject> MyGameCam, Pos_AtMenu;
    std::array<rexo::Ref<rexo::GameObject>, 15> Dinosaurs;  // showroom models by catalogue index
    rexo::Ref<rexo::Image> Shuuter;                         // fill 0 open, 1 closed
    rexo::Ref<rexo::GameObject> Menu_Ui, LevelSelection_Ui, Upgrade_Ui, Settings_Ui;
    std::vector<rexo::Ref<rexo::GameObject>> lastPage_opened;  // the back history, last entry on top
    rexo::Ref<rexo::AudioSource> MbtnSound;
    std::vector<rexo::Ref<rexo::Text>> Text_TotalCoins;   // every coin display of the menu
    int DinoCount = 0;                                    // the catalogue index shown in the showroom
    bool ClickWork = true;                                // the click guard
    rexo::Ref<rexo::Camera> Cam_Upgrade;                  // renders the showroom
    std::array<rexo::Ref<rexo::Text>, 4> Missions_level;  // the mission lines of the selected level
    std::vector<Leveldata> MissionsInLevel;               // the table of levels, level 1 first
    rexo::Ref<rexo::Text> Levelreward_txt;
    rexo::Ref<rexo::Image> Level_imge;
    // The settings page's captions of the quality and full-screen switches.
    rexo::Ref<rexo::Text> QualityTxt, FullScreenTxt;
    // Pages the back button re-enters; later pages add their rows.
    std::vector<PageRow> Pages;

    // The names the dispatch compares, each once in table order: the menu binds exactly these buttons.
    static std::span<const std::string_view> ButtonNames();

    void BUttonClick(rexo::GameObject& button);
    void MakeButtonsWork() { ClickWork = true; }
    void tweenOnUpdateCallBack(float newValue);

    void MenuIn();
    void DinoSelIn();
    void SelectLevelCIn();
    void OpenLevelSelection();
    void LevelCheck();
    void TasksinLevel(int ccl);
    // Starts the level stored under "CurrentThemeLevelC": forces the city theme and loads the level scene
    // through "Loading".
    static void CheckTheme();
    // Hands a level's four mission texts over to the level scene (for starts that skip the menu's widgets).
    static void HandOverMissions(const std::array<std::string, 4>& texts);

    void DinoSelection(int countt);
    void EnableDino();
    void DisableDino();
    void DinoSelection1();
    void UpdateCoins();
    void Call_MG();
    void ButtonSound();
    void ActiveScroll();
    void DeActiveScroll();
    void DeActiveScroll2();

    // The quality the menu's start selects: the player's stored choice, else the device rule.
    static int StartQuality(int graphicsMemoryMB);

  protected:
    void Awake() override;
    void OnEnable() override { UpdateCoins(); }
    void Start() override;
    void Update() override;

  private:
    static const std::vector<ButtonRow>& OwnButtonRows();
    void closeShutter();
    void openShutter();
    // Page entries show their page alone.
    void showOnly(const rexo::Ref<rexo::GameObject>& page);
    void hidePageOf(rexo::GameObject& button);
    void pushPageOf(rexo::GameObject& button);
    void goBack(rexo::GameObject& button);
    void startLevel(rexo::GameObject& button);
    void switchQuality();
    void switchFullScreen();
    void showSettings();
    bool pressBackOfTopPage();
};

}  // namespace game
