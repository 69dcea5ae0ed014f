#pragma once
// What the scene and template builders make, listed by role: the objects each behaviour of the game sits on
// or refers to, and the authored values of each object. A builder fills one of these structs and hands it to
// the hooks of its kind (SceneHooks) while the objects are still asleep, so that a hook can add the
// behaviours and fill their fields before Awake.
#include <array>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/art/Kinds.h"
#include "game/level/EntryAnimation.h"

namespace rexo {
class AudioSource;
class Camera;
class GameObject;
class Image;
class LineRenderer;
class RawImage;
class ScrollBar;
class Text;
class Transform;
}  // namespace rexo

namespace game {

using ObjectRef = rexo::Ref<rexo::GameObject>;
using TextRef = rexo::Ref<rexo::Text>;
using ImageRef = rexo::Ref<rexo::Image>;

// The five element groups of a page's entry animation are EntryGroups (game/level/EntryAnimation.h).

// ---- Boot scene (build position 0) ----
struct BootScene {
    ObjectRef
        adManager;       // the service object that survives every scene change (renamed "AdManager" at start)
    ObjectRef loading;   // the loading screen overlay
    TextRef loadingTxt;  // "Loading 0%"
    ImageRef loadingBar;        // fill 0..1
    ObjectRef upgradesNCamera;  // "Upgrades_N_Camera", switched off by the boot
};

// ---- "Loading" ----
struct LoadingScene {
    ObjectRef loader;  // carries the transit script
    TextRef caption;
    ImageRef bar;
};

// ---- "Menu" ----
struct MenuMainPage {
    ObjectRef page;  // "Menu_Ui"
    TextRef coinsTxt;
    ObjectRef rateBtn;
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
    TextRef listCoinsTxt;
    EntryGroups entry;
};

struct MenuSettingsPage {
    ObjectRef page;  // "Settings_Ui"
    ObjectRef soundToggle;
    TextRef soundCaption;
};

struct MenuScene {
    ObjectRef menuManager;  // carries the menu controller
    ObjectRef myGameCam, posAtMenu;
    rexo::Ref<rexo::Camera> camUpgrade;   // the showroom camera
    std::array<ObjectRef, 15> dinosaurs;  // showroom models by catalogue index
    ObjectRef canvas;
    ImageRef shutter;
    MenuMainPage main;
    MenuDinoPage dinos;
    MenuLevelPage levels;
    MenuSettingsPage settings;
    std::vector<TextRef> textTotalCoins;  // every coin display; each object is named "coinns"
    rexo::Ref<rexo::AudioSource> mbtnSound;
    // Every button of the scene (their handler is the menu's button dispatch).
    std::vector<ObjectRef> buttons;
};

// ---- "Ingame_BK" ----
struct DinoShootPoint {
    ObjectRef point;       // carries the launcher; child of a cannon, at its muzzle
    ObjectRef fireEffect;  // muzzle flash
    ObjectRef targetPos;   // steering target of its projectiles, far ahead of the dinosaur
};

struct DinoBody {
    int index = 0;
    ObjectRef body;  // named "Dino": the rigid body, the main collider, the clip player
    ObjectRef model;
    std::array<ObjectRef, 3> camPos;
    std::array<ObjectRef, 3> myCannon;
    std::array<DinoShootPoint, 3> shootPoints;
    ObjectRef targetPoint;
    std::vector<ObjectRef> extraColliders;  // further body parts (head, tail)
    float dinoMainHealth = 100, makeDamage = 10;
};

struct MissionRow {
    ObjectRef row;  // an image
    TextRef text;   // the text of its second child (in-level rows) or first child (preview rows)
};

struct LevelHud {
    ObjectRef joystick;    // the on-screen stick ("Horizontal", "Vertical")
    ObjectRef fireBtn;     // held: shoot (press starts, release stops)
    ObjectRef jumpBtn;     // "JumpBtn": the jump
    ObjectRef pauseBtn;    // "PauseBtn"
    ObjectRef cameraBtn;   // "cameraBtn"
    ObjectRef miniMapBtn;  // "miniMap_btn"
    ObjectRef zoomBtn;     // "zoomBtn": zoom of the level camera
    TextRef timerTxt;
    TextRef targetCount;     // "Target   \n0 / n"
    ImageRef healthBar;      // fill = health
    TextRef damageTxt;       // "Damage   0"
    TextRef helpText;        // diagnostics line
    ObjectRef missionPanel;  // folds between local y 18 and 150
    ObjectRef missionPanelBtn;
    std::array<MissionRow, 4> missionRows;
    rexo::Ref<rexo::RawImage> miniMap;
    ObjectRef rewardLayer;  // where reward markers fly
};

struct LevelPages {
    ObjectRef preview;  // the mission preview (LevelMissionpage)
    TextRef missionTimeTxt;
    std::array<MissionRow, 4> previewRows;
    ObjectRef missionContinue;  // "MissionContinue"
    EntryGroups previewEntry;
    ObjectRef help;   // first-visit help, closed by "HelpcloseBtn"
    ObjectRef pause;  // buttons "closeBtnPause", "retryLevel", "Home_btn", "Moregames_btn"
    ObjectRef pauseSound;
    TextRef pauseSoundCaption;
    ObjectRef failPopup;  // parent of popUpLevelFail
    ObjectRef popUpLevelFail, popUpLevel2Fail;
    TextRef failMsgTxt;
    ObjectRef failWatchBtn, failDeclineBtn;  // watch a video (ResumeGamePlay) / decline (CloseTimePop)
    ObjectRef missionComplete;               // with its close button
    ObjectRef missionCompleteClose;
    ObjectRef levelComplete;  // buttons "Nextlevel", "charaselect", and a share button
    TextRef lcCoinsTxt, lcLevelScore, lcCoinsEarned, lcRewardCoins;
    ObjectRef lcShareBtn;
    EntryGroups lcEntry;
    ObjectRef levelFail;  // buttons "Retrylevel", "Home"
    TextRef lfCoinsTxt;
    EntryGroups lfEntry;
    ObjectRef bloodEffect;  // full-screen overlay, transparent until a hit
    ImageRef bloodImage;
    ObjectRef legendMap;  // the large map page: "closeBtnPause", "legendMap_btn", "ZoomIn", "ZoomOut"
    rexo::Ref<rexo::RawImage> legendMapImage;
};

struct LevelScene {
    ObjectRef dinoController;  // tagged "Player": the parent of the bodies, moved to the start pose
    std::array<DinoBody, 15> bodies;
    ObjectRef freeHandView;   // the follow camera's anchor, facing the way the dinosaur walks
    ObjectRef dinoOld;        // "Dino_OLD": where jeeps drive
    ObjectRef dinoArrow;      // the dinosaur's map arrow
    ObjectRef miniMapAnchor;  // under whose parent the minimap camera hangs
    std::array<rexo::Ref<rexo::Transform>, 15> mtDinoPos;  // start pose per level
    std::array<std::string, 15> levelTemplates;            // layout template per level
    ObjectRef myDinoPlaces;                                // parent of the level's layout copy
    ObjectRef environment;
    rexo::Ref<rexo::LineRenderer> routeLine;
    ObjectRef footStep;     // carries the footstep sound
    ObjectRef levelCamera;  // tagged "MainCamera"
    rexo::Ref<rexo::Camera> pointerCam;
    ObjectRef miniMapCam;                              // orthographic, with a child camera for the icons
    rexo::Ref<rexo::Camera> refMiniMap1, refMiniMap2;  // hold the large-map and the minimap culling masks
    ObjectRef bigMapView;                              // the large map's camera
    ObjectRef canvas;
    LevelHud hud;
    LevelPages pages;
    ObjectRef allBullets;                        // 48 dinosaur projectiles
    ObjectRef allBulletsAi;                      // 24 opponents' projectiles
    ObjectRef bulletType;                        // carries the projectile hub
    ObjectRef playArea, timer, taskObj, textUp;  // the level's controllers
    // Shared sounds of the level (name -> source): "Sound_Blast1", "Sound_Blast2", "Sound_Human",
    // "Sound_tankShoot", "Sound_tankmove", "Sound_Button", "Sound_TimeUp", "Sound_LevelComp",
    // "Sound_LevelComp2", "Sound_LevelFail", "Sound_LevelFail2", "Sound_Bullet"
    std::vector<std::pair<std::string, rexo::Ref<rexo::AudioSource>>> sounds;
    std::vector<ObjectRef> buttons;
};

// ---- Templates ----
struct SoldierParts {
    ObjectRef root;  // tagged "Soldier"
    ObjectRef healthObj, fireParticle, bloodObj, bulletPos, destroyObj, mapIcon;
    bool autoStart = false, fixedPosition = false, isActive = true;
    float walkSpeed = 3.5f, shootSpeed = 1.5f;
};

// Tanks, rocket launchers and statues (the armoured life cycle).
struct TankParts {
    ObjectRef root;  // "militarytanker" or "wallstatue"
    bool isTank = true, isRocketLauncher = false, hasGun = true, fixedPosition = false, autoStart = false;
    ObjectRef healthObj, refPoint, turret, cannon, firePoint, fireEffect, blastEffect, destroyObj, mapIcon;
    std::vector<ObjectRef> pieces;
    float health = 100, speed = 6;
};

struct RobotParts {
    ObjectRef root;  // "Robot"
    int variant = 1;
    ObjectRef healthObj, refPoint, blastEffect, destroyObj, mapIcon;
    std::vector<ObjectRef> firePoints, fireEffects;
    float health = 100, speed = 4;
};

struct DroneParts {
    ObjectRef root;  // "Drone"
    std::array<ObjectRef, 2> cannons, firePos, fireEffects;
    ObjectRef healthObj, blastEffect, enemyPoint;
    std::vector<ObjectRef> pieces;
    float health = 60, distToShoot = 90;
};

struct RivalParts {
    ObjectRef root;  // "AttackDino"
    int plan = 0;
    ObjectRef healthObj, enemyPoint;
    float health = 40, distToRespond = 120;
};

struct JeepParts {
    ObjectRef root;  // a vehicle
    ObjectRef gun, bulletPos, mapIcon;
    std::array<ObjectRef, 4> tyres;
    std::string muzzleEffect;  // template of its muzzle flash
    float speed = 10, fireDelay = 1.5f, tyreSpeed = 360;
};

struct TowerParts {
    ObjectRef root;
    ObjectRef healthObj, firePoint, fireEffect, blastEffect;
};

struct TurretParts {
    ObjectRef root;
    ObjectRef horizontalAxis, verticalAxis, weapon, gunEnd, smoke;
    std::string shell;       // template of its shells
    std::string enemiesTag;  // what it hunts
};

// A level layout (a copy of a level template).
struct CityProp {
    ObjectRef object;
    PropKind kind;
};
struct CityVehicle {
    ObjectRef object;
    VehicleKind kind;
    bool onLoop = false, wanders = false;
};
struct CityAnimal {
    ObjectRef object;  // tagged by kind; its child "Animal" is the model: child 0 alive, child 1 dead
    ObjectRef model;
    AnimalKind kind;
    float speed = 3;
    bool hunt = false, towardsDino = false, fixAngle = true;
};
struct CityPerson {
    ObjectRef object;  // tagged "People"
    bool walker = false;
};
struct CitySpawner {
    ObjectRef spawner;  // its eight children are people
};

struct CityParts {
    int level = 1;
    ObjectRef root;       // the layout's root; the level object rivals wear down
    ObjectRef healthObj;  // its health bar
    ObjectRef blastEffect;
    ObjectRef vehiclePoints;  // 14 way points for wandering vehicles
    std::vector<CityProp> props;
    std::vector<ObjectRef> houses;
    std::vector<CityVehicle> vehicles;
    std::vector<CityPerson> people;
    std::vector<CitySpawner> spawners;
    std::vector<CityAnimal> animals;
    std::vector<ObjectRef> opponents;
    float levelHealth = 100;
};

}  // namespace game
