#pragma once
// What the builder of the city level scene "Ingame_BK" makes, by role, handed to its hooks (SceneHook.h).
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "game/common/Counts.h"
#include "game/common/EntryGroups.h"
#include "game/scenes/PartRefs.h"

namespace game {

// The level's shared sounds, each on an object of its own named as LevelSoundName gives.
enum class LevelSound {
    Blast1,
    Blast2,
    Human,
    TankShoot,
    TankMove,
    Button,
    TimeUp,
    LevelComp,
    LevelComp2,
    LevelFail,
    LevelFail2,
    Bullet,
    Count
};

inline constexpr std::array<const char*, static_cast<size_t>(LevelSound::Count)> kLevelSoundNames = {
    "Sound_Blast1",     "Sound_Blast2",    "Sound_Human",      "Sound_tankShoot",
    "Sound_tankmove",   "Sound_Button",    "Sound_TimeUp",     "Sound_LevelComp",
    "Sound_LevelComp2", "Sound_LevelFail", "Sound_LevelFail2", "Sound_Bullet"};

constexpr const char* LevelSoundName(LevelSound sound) {
    return kLevelSoundNames[static_cast<size_t>(sound)];
}

// The sources by LevelSound.
struct LevelSounds {
    std::array<rexo::Ref<rexo::AudioSource>, static_cast<size_t>(LevelSound::Count)> sources;
    rexo::Ref<rexo::AudioSource>& operator[](LevelSound s) { return sources[static_cast<size_t>(s)]; }
    const rexo::Ref<rexo::AudioSource>& operator[](LevelSound s) const {
        return sources[static_cast<size_t>(s)];
    }
};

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
    // A pick-up's short text over its panel, each shown for a while by the pick-up.
    ImageRef pickupPanel;
    TextRef coinsText, energyText, healthText;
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
    std::array<DinoBody, kDinoCount> bodies;
    ObjectRef freeHandView;   // the follow camera's anchor, facing the way the dinosaur walks
    ObjectRef dinoOld;        // "Dino_OLD": where jeeps drive
    ObjectRef dinoArrow;      // the dinosaur's map arrow
    ObjectRef miniMapAnchor;  // under whose parent the minimap camera hangs
    std::array<rexo::Ref<rexo::Transform>, kLevelCount> mtDinoPos;  // start pose per level
    std::array<std::string, kLevelCount> levelTemplates;            // layout template per level
    ObjectRef myDinoPlaces;                                         // parent of the level's layout copy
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
    LevelSounds sounds;
    std::vector<ObjectRef> buttons;
};

}  // namespace game
