#pragma once
// What the builder of the menu scene "Menu" makes, by role, handed to its hooks (SceneHook.h).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/common/Counts.h"
#include "game/common/EntryGroups.h"
#include "game/scenes/PartRefs.h"

namespace rexo {
class Sprite;
}

namespace game {

struct MenuMainPage {
    ObjectRef page;  // "Menu_Ui"
    TextRef coinsTxt;
    ObjectRef rateBtn;
    ObjectRef playBtn;  // "MenuPlay", the button that draws the eye
    ObjectRef title;
    EntryGroups entry;
};

struct MenuDinoPage {
    ObjectRef page;  // "Upgrade_Ui"
    TextRef dinoPriceTxt, dinoNameTxt, coinsTxt;
    // [0] "PrevDino", [1] "NextDino", [2] "DinoBuy", [3] "DinoPlay", [4] the price tag shown with the buy
    // button
    std::array<ObjectRef, 5> clickButtons;
    std::vector<std::string> dinoNames;  // catalogue names, index 0..14
    std::vector<int> dinoPrices;
    EntryGroups entry;
};

struct MenuLevelPage {
    ObjectRef page;  // "LevelSelection_Ui"
    // The pager: [0] "prevLevel", [1] "NextLevel", [2] the lock shown for a locked level, [3] "LevelPlay"
    std::array<ObjectRef, 4> clickButtons;
    TextRef missionNumTxt;
    std::array<TextRef, 4> missionsLevel;  // mission lines, each in a row object (its parent)
    TextRef coinsTxt;
    ImageRef levelImage;     // the menu's level picture (Level_imge)
    TextRef levelRewardTxt;  // the menu's reward line (Levelreward_txt)
    // The list: one entry per level under mgLvlObj, each a button named "Level" + number.
    ObjectRef mgLvlObj;
    std::vector<ObjectRef> entries;
    std::vector<TextRef> textRewards;
    std::vector<ImageRef> levelImages;
    std::vector<std::array<TextRef, 4>> entryTargets;  // per entry: its mission lines, each in a row object
    rexo::Ref<rexo::ScrollBar> scrollBar;
    ObjectRef scrollContent;  // what the list's scroller drags along x
    ObjectRef listStrip;      // the list's visible strip: a drag that starts on it scrolls the list
    float scrollMin = 0, scrollMax = 0;  // the content's lowest and highest local x
    TextRef listCoinsTxt;
    EntryGroups entry;
};

struct MenuSettingsPage {
    ObjectRef page;   // "Settings_Ui"
    ObjectRef panel;  // flies in when the page opens
    ObjectRef soundToggle;
    TextRef soundCaption;
    TextRef qualityCaption, fullScreenCaption;  // of "QualityBtn" and "FullScreenBtn"
};

// One level of the menu's level table: its picture and its four mission texts.
struct MenuLevelEntry {
    std::shared_ptr<rexo::Sprite> picture;
    std::array<std::string, 4> missions;
};

struct MenuScene {
    ObjectRef menuManager;  // carries the menu controller
    ObjectRef myGameCam, posAtMenu;
    rexo::Ref<rexo::Camera> camUpgrade;           // the showroom camera
    std::array<ObjectRef, kDinoCount> dinosaurs;  // showroom models by catalogue index
    ObjectRef canvas;
    ImageRef shutter;
    MenuMainPage main;
    MenuDinoPage dinos;
    MenuLevelPage levels;
    MenuSettingsPage settings;
    std::vector<MenuLevelEntry> levelTable;  // level 1 first
    std::vector<TextRef> textTotalCoins;     // every coin display; each object is named "coinns"
    rexo::Ref<rexo::AudioSource> mbtnSound;
    // Every button of the scene (their handler is the menu's button dispatch).
    std::vector<ObjectRef> buttons;
};

}  // namespace game
