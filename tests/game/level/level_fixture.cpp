/*
 * Builds a reduced level scene in code and gives mission tests the means to play it. The
 * LevelWorld constructor resets static and saved state, registers the scenes, creates the advert
 * service and loads the level, whose builder fills a LevelScene with interface and pages, hands it
 * to AttachLevelFlow and then adds the dinosaur. Tests act through methods such as press and kill,
 * and read the outcome through the Level that level() collects afresh on each call. Objects are
 * found by name, so the names given here are part of the contract with the tests.
 */
#include "game/level/level_fixture.h"

#include <stdexcept>

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/kv_store.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/level/CityTaskScript.h"
#include "game/level/DinoCollider.h"
#include "game/level/DinoController.h"
#include "game/level/Dino_Obj.h"
#include "game/level/GamePlayScript.h"
#include "game/level/GameTimerHandler.h"
#include "game/level/HelpPopUp.h"
#include "game/level/LevelFailPage.h"
#include "game/level/LevelFlowBehaviours.h"
#include "game/level/LevelMissionpage.h"
#include "game/level/Levelcompletepage.h"
#include "game/level/PlayArea.h"
#include "game/menu/MenuScript.h"
#include "game/opponents/OpponentBehaviours.h"
#include "game/opponents/SoldierController.h"
#include "game/scenes/LevelParts.h"
#include "game/services/AdManager.h"
#include "game/state/Loading_RS.h"
#include "game/state/MyGameprefs.h"
#include "game/ui/FadeInOut.h"

namespace missions {

using namespace game;
using rexo::GameObject;
using rexo::Prefs;

namespace {

// Without a parent the object becomes a root, which is where Level::object begins its search.
GameObject& makeObject(const std::string& name, GameObject* parent = nullptr, bool active = true) {
    return GameObject::create(name, parent ? &parent->transform() : nullptr, active);
}

rexo::Text& text(const std::string& name, GameObject* parent) {
    return makeObject(name, parent).addComponent<rexo::Text>();
}

// The scene's buttons carry no handler: the level flow binds them.
struct Builder {
    GameObject& button(const std::string& name, GameObject& parent) {
        GameObject& b = makeObject(name, &parent);
        b.addComponent<rexo::Button>();
        // Listing the button here is how AttachLevelFlow gets to see it; the name is what press()
        // looks for.
        scene.buttons.push_back(&b);
        return b;
    }
    // A mission row: an image; the preview's holds its text in child 0, the level interface's in child 1.
    MissionRow row(const std::string& name, GameObject& parent, bool inLevel) {
        GameObject& r = makeObject(name, &parent);
        r.addComponent<rexo::Image>();
        // The tick has to be created before the text: that makes the text child 1, where rowText
        // reads it. Without a tick the text is child 0.
        if (inLevel) makeObject(name + "Tick", &r).addComponent<rexo::Image>();
        return {&r, &text(name + "Text", &r)};
    }
    // Three drop-ins and one element in each other group.
    EntryGroups entry(GameObject& page) {
        // Both result pages call this, so names such as "Drop0" occur twice and a lookup by name
        // cannot tell the pages apart.
        EntryGroups g;
        for (int i = 0; i < 3; ++i) g.movefrom_obj.push_back(&makeObject("Drop" + std::to_string(i), &page));
        g.scalefrom_obj.push_back(&makeObject("Grow", &page));
        g.fromLeft_obj.push_back(&makeObject("Left", &page));
        g.fromRight_obj.push_back(&makeObject("Right", &page));
        g.fromDown_obj.push_back(&makeObject("Down", &page));
        return g;
    }
    // Filled in step by step by the build functions, and complete before AttachLevelFlow receives
    // it.
    LevelScene scene;
};

void buildInterface(Builder& b, GameObject& ui) {
    LevelHud& hud = b.scene.hud;
    GameObject& panel = makeObject("MissionPanel", &ui);
    panel.transform().setLocalPosition({0, 18, 0});
    hud.missionPanel = &panel;
    hud.missionPanelBtn = &b.button("MissionPanelBtn", ui);
    // Four rows match the largest RowCount that the mission table test allows.
    for (int i = 0; i < 4; ++i) hud.missionRows[i] = b.row("MissionRow" + std::to_string(i), panel, true);
    // This button has no field of its own in the HUD; it is reachable through the button list and
    // its name.
    b.button("PauseBtn", ui);
    hud.zoomBtn = &b.button("zoomBtn", ui);
    hud.targetCount = &text("TargetText", &ui);
    hud.timerTxt = &text("TimerText", &ui);
    hud.healthBar = &makeObject("HealthBar", &ui).addComponent<rexo::Image>();
}

void buildPages(Builder& b, GameObject& ui) {
    LevelPages& p = b.scene.pages;
    // Pages start switched off, so their buttons cannot be pressed until the level flow opens the
    // page.
    p.preview = &makeObject("NewPrelevelTask", &ui, false);
    p.missionTimeTxt = &text("MissionTime", p.preview.get());
    for (int i = 0; i < 4; ++i) p.previewRows[i] = b.row("PreviewRow" + std::to_string(i), *p.preview, false);
    p.missionContinue = &b.button("MissionContinue", *p.preview);

    p.help = &makeObject("HelpPage", &ui, false);
    b.button("HelpcloseBtn", *p.help);
    p.pause = &makeObject("PausePage", &ui, false);
    for (const char* name : {"closeBtnPause", "retryLevel", "Home_btn"}) b.button(name, *p.pause);

    p.failPopup = &makeObject("FailPopUp", &ui, false);
    // Switched on itself but hidden for as long as its parent, the fail popup, is off.
    p.popUpLevelFail = &makeObject("PopUpLevelFail", p.failPopup.get());
    p.failMsgTxt = &text("Failmsg", p.popUpLevelFail.get());
    p.failWatchBtn = &b.button("WatchVideo", *p.popUpLevelFail);
    p.failDeclineBtn = &b.button("NoThanks", *p.popUpLevelFail);
    p.popUpLevel2Fail = &makeObject("PopUpLevel2Fail", &ui, false);
    p.missionComplete = &makeObject("MissionCompletePage", &ui, false);
    p.missionCompleteClose = &b.button("CloseMission", *p.missionComplete);

    p.levelComplete = &makeObject("LevelCompletePage", &ui, false);
    p.lcEntry = b.entry(*p.levelComplete);
    p.lcCoinsTxt = &text("CompleteCoins", p.levelComplete.get());
    p.lcLevelScore = &text("LevelScore", p.levelComplete.get());
    p.lcCoinsEarned = &text("Coinsearned", p.levelComplete.get());
    p.lcRewardCoins = &text("RewardCoins", p.levelComplete.get());
    b.button("Nextlevel", *p.levelComplete);
    b.button("charaselect", *p.levelComplete);
    p.levelFail = &makeObject("LevelFailPage", &ui, false);
    p.lfEntry = b.entry(*p.levelFail);
    p.lfCoinsTxt = &text("FailCoins", p.levelFail.get());
    b.button("Retrylevel", *p.levelFail);
    b.button("Home", *p.levelFail);

    p.bloodEffect = &makeObject("BloodEffect", &ui);
    p.bloodImage = &makeObject("BloodImage", p.bloodEffect.get()).addComponent<rexo::Image>();
    // The blood object is active from the start, unlike the pages, so zero alpha is what keeps it
    // from showing.
    p.bloodImage->color.a = 0;
}

void buildDinosaur(const LevelScene& scene) {
    GameObject& dinoObj = makeObject("Dino");
    GameObject& mover = makeObject("DinoMover", &dinoObj);
    // The body starts switched off; the controller activates the selected one.
    GameObject& bodyObj = makeObject("DinoBody", &mover, false);
    bodyObj.addComponent<Dino_Obj>();
    bodyObj.addComponent<DinoCollider>();
    auto& dino = dinoObj.addComponent<DinoController>();
    // With one body in the list, 0 is the only selection index it can serve.
    dino.MyDino = {&bodyObj};
    // Needs the interface to be built first, since that is where the health bar is created.
    dino.HealthObj_ui = scene.hud.healthBar;
}

void buildLevel(rexo::World&) {
    Builder b;
    LevelScene& s = b.scene;
    s.playArea = &makeObject("PlayArea");
    s.timer = &makeObject("Timer");
    s.taskObj = &makeObject("Task");
    s.canvas = &makeObject("LevelUi");
    s.levelCamera = &makeObject("LevelCamera");
    s.levelCamera->addComponent<rexo::Camera>();
    s.pointerCam = &makeObject("PointerCamera").addComponent<rexo::Camera>();
    buildInterface(b, *s.canvas);
    buildPages(b, *s.canvas);
    s.sounds[game::LevelSound::Button] = &makeObject("Sound_Button").addComponent<rexo::AudioSource>();
    // Runs after the interface, pages and sound exist, because the flow works on the references
    // gathered in the scene.
    AttachLevelFlow(s);
    buildDinosaur(s);
}

}  // namespace

LevelWorld::LevelWorld(int levelNumber, int unlocked, bool firstVisit) {
    game::RegisterOpponentContactSteps();
    // A first visit is one on which the help popup has not been shown yet.
    HelpPopUp::_popUpshown = !firstVisit;
    // Static members outlive a world, so values left by an earlier test would leak into this one
    // without these resets.
    DinoCollider::DamageScore = 0;
    DinoCollider::LevelDamage = 0;
    MenuScript::ComingForLevels = false;
    Loading_RS::levelName = "Menu";
    // The saved level values are written before the scene is loaded, so the level starts with the
    // numbers this test asked for.
    Prefs::SetInt(MyGameprefs::Current1Level, levelNumber);
    Prefs::SetInt(MyGameprefs::UnLckLevels1, unlocked);
    Prefs::SetInt(MyGameprefs::GameTheme, 1);
    rexo::SceneManager& scenes = world.scenes();
    scenes.addScene("Boot", [](rexo::World&) {});
    // Menu and Loading are bare, which gives the level flow somewhere to go while scene() reports
    // the change.
    scenes.addScene("Menu", [](rexo::World&) { makeObject("MenuRoot"); });
    scenes.addScene("Loading", [](rexo::World&) { makeObject("LoadingRoot").addComponent<Loading_RS>(); });
    scenes.addScene("Ingame_BK", buildLevel);
    {
        // The service object survives scene changes; its boot steps are not part of a level test.
        rexo::World::BuildScope scope(world);
        GameObject& services = makeObject("Services");
        // Marked before the level scene is loaded below, otherwise that scene change would remove
        // the service.
        services.markSurvivesSceneChange();
        services.addComponent<AdManager>().M_Ad_Configs.IsDebugOn = 1;  // its reports reach the log
    }
    // Done once the build scope has closed, as the static instance must be set before it is used.
    // The object remains reachable for the level's code.
    AdManager::instance->setEnabled(false);
    scenes.loadNow(scenes.indexOf("Ingame_BK"));
    // Runs the first frame, so a test begins with a level that has already started.
    step();
}

LevelWorld::~LevelWorld() {
    world.clock().setTimeScale(1);
    // Log output is switched globally, so a test that muted it must not silence the ones after it.
    rexo::log::setEnabled(true);
}

Level LevelWorld::level() const {
    // These pointers belong to the scene loaded now; call level() again after a scene change. The
    // result pages are searched with inactive objects included because they start switched off.
    return {PlayArea::mYScript.get(),
            GameTimerHandler::myScript.get(),
            CityTaskScript::myScript.get(),
            LevelMissionpage::mee.get(),
            GamePlayScript::mee.get(),
            world.findObjectOfType<Levelcompletepage>(true),
            world.findObjectOfType<LevelFailPage>(true),
            DinoController::myScript.get(),
            Dino_Obj::mee.get(),
            DinoCollider::myScript.get(),
            AdManager::instance.get()};
}

const std::string& LevelWorld::scene() {
    return world.scenes().activeName();
}

GameObject* Level::object(const std::string& name) const {
    // Returns the first match over the roots and their descendants, inactive ones included, or
    // null if the name is not found.
    for (GameObject* root : rexo::World::current().rootObjects())
        for (auto* t : root->getComponentsInChildren<rexo::Transform>(true))
            if (t->gameObject().name() == name) return &t->gameObject();
    return nullptr;
}

rexo::Text& Level::text(const std::string& name) const {
    GameObject* o = object(name);
    // The function returns a reference and has no null to give back, so a wrong name throws and
    // names the text in the message.
    if (!o || !o->getComponent<rexo::Text>()) throw std::runtime_error("no text " + name);
    return *o->getComponent<rexo::Text>();
}

bool Level::rowExists(int i) const {
    // False without a HUD or for an empty slot; i itself is not checked and must be from 0 to 3.
    return hud && hud->MissionsObj_ui[i];
}

std::string Level::rowText(int i) const {
    if (!rowExists(i)) return "";
    // Child 1 is the text because Builder::row puts the tick in front of it.
    return hud->MissionsObj_ui[i]->transform().child(1)->gameObject().getComponent<rexo::Text>()->text;
}

bool Level::active(const std::string& name) const {
    GameObject* o = object(name);
    // A name that does not exist gives false, just like a hidden object, so a misspelt name can
    // pass a check for "not shown".
    return o && o->activeInHierarchy();
}

void LevelWorld::press(const std::string& name) {
    GameObject* b = level().object(name);
    // Refuses a hidden button, so a test cannot take a step that a player could not take. The
    // named object must carry a Button.
    if (!b || !b->activeInHierarchy()) throw std::runtime_error("no visible button " + name);
    b->getComponent<rexo::Button>()->click();
}

void LevelWorld::closePreview() {
    press("MissionContinue");
}

void LevelWorld::trampleSoldier() {
    GameObject& soldier = makeObject("Soldier");
    soldier.setTag("Soldier");
    soldier.addComponent<SoldierController>();
    // Goes through the same contact check as a real collision. The soldier has no rigid body,
    // which is the case that the contact tests count twice.
    level().collider->CollionChecker(soldier);
}

void LevelWorld::kill(MissionKind kind) {
    // The counter is raised before the other two calls so that TargetCheck sees the new total. No
    // object dies and no points are scored.
    ++CityTaskScript::KillCounter(kind);
    level().task->CountKill(kind);
    level().collider->TargetCheck();
}

}  // namespace missions
