/*
 * Builds a playable level scene in code, with the level's components wired to a bare interface,
 * and gives tests the means to drive it. The LevelWorld constructor sets the static flags and
 * stored preferences first, registers the scenes, then loads "Ingame_BK", whose builder is
 * buildLevel, and runs one step. Tests then take the live components from level(), look objects up
 * by name, and act through press, trampleSoldier and kill. Object names are therefore part of the
 * contract: renaming one here breaks the lookups that use it.
 */
#include "level_fixture.h"

#include <stdexcept>

#include "engine/core/world.h"
#include "engine/platform/log.h"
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
#include "game/level/LevelMissionpage.h"
#include "game/level/Levelcompletepage.h"
#include "game/level/PlayArea.h"
#include "game/menu/FadeInOut.h"
#include "game/menu/MenuScript.h"
#include "game/opponents/SoldierController.h"
#include "game/services/AdManager.h"
#include "game/state/Loading_RS.h"
#include "game/state/MyGameprefs.h"

namespace missions {

using namespace game;
using rexo::GameObject;
using rexo::Prefs;

namespace {

// An opaque white strip one pixel high with four bytes per pixel, so width 3 needs 12 bytes. The
// width is what tells one icon from another.
std::shared_ptr<rexo::Sprite> sprite(int width) {
    return std::make_shared<rexo::Sprite>(width, 1, std::vector<uint8_t>(width * 4, 255));
}

// Without a parent the object becomes a root of the scene, which is where Level::object begins its
// search.
GameObject& makeObject(const std::string& name, GameObject* parent = nullptr, bool active = true) {
    return GameObject::create(name, parent ? &parent->transform() : nullptr, active);
}

rexo::Text& text(const std::string& name, GameObject* parent) {
    return makeObject(name, parent).addComponent<rexo::Text>();
}

// For any component with a ButtonClicks method. Several buttons may share one handler, as the
// pause page's buttons do with the level interface.
template <class T>
GameObject& button(const std::string& name, GameObject* parent, T& handler) {
    GameObject& b = makeObject(name, parent);
    b.addComponent<rexo::Button>().bind(handler, &T::ButtonClicks);
    return b;
}

// Overload for PlayArea operations that take no argument; the clicked object is dropped.
GameObject& button(const std::string& name, GameObject* parent, PlayArea& area, void (PlayArea::*op)()) {
    GameObject& b = makeObject(name, parent);
    // The handler keeps a Ref, not a plain reference, so a click that arrives after the level
    // object is destroyed finds null and does nothing.
    rexo::Ref<PlayArea> level(area);
    b.addComponent<rexo::Button>().setHandler([level, op](GameObject&) {
        if (PlayArea* l = level.get()) (l->*op)();
    });
    return b;
}

// A mission row: an image; the preview's holds its text in child 0, the level interface's in child 1.
GameObject& row(const std::string& name, GameObject* parent, int textChild) {
    GameObject& r = makeObject(name, parent);
    r.addComponent<rexo::Image>();
    // The tick must be created before the text: children are numbered in order of creation, so it
    // takes slot 0 and moves the text to slot 1, where rowText reads it. Without the tick the text
    // is child 0.
    if (textChild == 1) makeObject(name + "Tick", &r).addComponent<rexo::Image>();
    text(name + "Text", &r);
    return r;
}

// Gives a page one or more objects for each entry direction: three that drop in and one for each
// other group. They are children of the page, so they are shown and hidden with it.
void buildEntryGroups(EntryGroups& groups, GameObject& page) {
    for (int i = 0; i < 3; ++i) groups.movefrom_obj.push_back(&makeObject("Drop" + std::to_string(i), &page));
    groups.scalefrom_obj.push_back(&makeObject("Grow", &page));
    groups.fromLeft_obj.push_back(&makeObject("Left", &page));
    groups.fromRight_obj.push_back(&makeObject("Right", &page));
    groups.fromDown_obj.push_back(&makeObject("Down", &page));
}

// The level object comes first because the interface below is wired into its PlayArea and
// GameTimerHandler. Pages that a level opens later are created inactive, so a test can tell from
// active() whether the game has shown them.
void buildLevel(rexo::World&) {
    GameObject& levelObj = makeObject("Level");
    auto& area = levelObj.addComponent<PlayArea>();
    auto& timer = levelObj.addComponent<GameTimerHandler>();
    levelObj.addComponent<CityTaskScript>();
    // The timer, PlayArea and the level interface are all given this same object, since it carries
    // the three level components together.
    timer.Obj = &levelObj;
    area.MissionsTask = &levelObj;

    GameObject& ui = makeObject("LevelUi");
    GameObject& hudObj = makeObject("Hud", &ui);
    auto& hud = hudObj.addComponent<GamePlayScript>();
    hud.TaskObj = &levelObj;
    for (int i = 0; i < 4; ++i) hud.MissionsObj_ui[i] = &row("MissionRow" + std::to_string(i), &hudObj, 1);
    makeObject("MissionPanel", &hudObj).transform().setLocalPosition({0, 18, 0});
    button("PauseBtn", &hudObj, hud);
    area.Text_TargetCount = &text("TargetText", &hudObj);
    timer.TimerTxt = &text("TimerText", &hudObj);

    GameObject& previewObj = makeObject("NewPrelevelTask", &ui, false);
    auto& preview = previewObj.addComponent<LevelMissionpage>();
    hud.NewPrelevelTask = &previewObj;
    preview.MissionTime_txt = &text("MissionTime", &previewObj);
    // The preview gets the same sprites that LevelWorld::icons exposes, so a test can match a
    // row's image against a known icon.
    preview.Soldier_image = LevelWorld::icons.soldier;
    preview.Tanker_image = LevelWorld::icons.tanker;
    preview.Robot_image = LevelWorld::icons.robot;
    preview.Drone_image = LevelWorld::icons.drone;
    preview.AttackDino_image = LevelWorld::icons.rival;
    preview.statue1_image = LevelWorld::icons.statue;
    for (int i = 0; i < 4; ++i)
        preview.MissionsObj_ui[i] = &row("PreviewRow" + std::to_string(i), &previewObj, 0);
    button("MissionContinue", &previewObj, preview);

    // After the level interface: it shows the preview as it starts, which the help may hide again.
    GameObject& help = makeObject("HelpPage", &ui, false);
    button("HelpcloseBtn", &help, hud);
    auto& helpPopUp = hudObj.addComponent<HelpPopUp>();
    helpPopUp.MyHelpUi = &help;
    helpPopUp.MissionUi = &previewObj;

    GameObject& pause = makeObject("PausePage", &ui, false);
    area.PausePage = &pause;
    button("closeBtnPause", &pause, hud);
    button("retryLevel", &pause, hud);
    button("Home_btn", &pause, hud);
    // This button calls PlayArea directly, while the other three on the page go through the level
    // interface's ButtonClicks.
    button("PauseOut", &pause, area, &PlayArea::PauseOut);

    GameObject& failPopUp = makeObject("FailPopUp", &ui, false);
    // Active in itself but hidden by its inactive parent, which is why Level::active asks for
    // activity in the hierarchy. PlayArea is given this inner part, not the outer object.
    GameObject& failPart = makeObject("PopUpLevelFail", &failPopUp);
    area.PopUpLevelFail = &failPart;
    area.Failmsg_txt = &text("Failmsg", &failPart);
    button("WatchVideo", &failPart, area, &PlayArea::ResumeGamePlay);
    button("NoThanks", &failPart, area, &PlayArea::CloseTimePop);
    area.PopUpLevel2Fail = &makeObject("PopUpLevel2Fail", &ui, false);

    GameObject& completeObj = makeObject("LevelCompletePage", &ui, false);
    auto& complete = completeObj.addComponent<Levelcompletepage>();
    area.LevelCompletePage = &completeObj;
    buildEntryGroups(complete.groups, completeObj);
    complete.CoinsTxt = &text("CompleteCoins", &completeObj);
    complete.LevelScore = &text("LevelScore", &completeObj);
    complete.Coinsearned = &text("Coinsearned", &completeObj);
    complete.RewardCoins = &text("RewardCoins", &completeObj);
    button("Nextlevel", &completeObj, complete);
    button("charaselect", &completeObj, complete);

    GameObject& failObj = makeObject("LevelFailPage", &ui, false);
    auto& fail = failObj.addComponent<LevelFailPage>();
    area.LevelFailPage = &failObj;
    buildEntryGroups(fail.groups, failObj);
    fail.CoinsTxt = &text("FailCoins", &failObj);
    button("Retrylevel", &failObj, fail);
    button("Home", &failObj, fail);

    GameObject& missionPage = makeObject("MissionCompletePage", &ui, false);
    area.MissionCompletePage = &missionPage;
    button("CloseMission", &missionPage, area, &PlayArea::CloseMissionCompletpage);

    GameObject& blood = makeObject("BloodEffect", &ui);
    auto& fade = blood.addComponent<FadeInOut>();
    GameObject& bloodImage = makeObject("BloodImage", &blood);
    // Starts fully transparent, so any visible blood comes from the fade during play.
    bloodImage.addComponent<rexo::Image>().color.a = 0;
    fade.FadeImage = &bloodImage;
    area.mg_BloodEffect = &blood;

    GameObject& dinoObj = makeObject("Dino");
    GameObject& mover = makeObject("DinoMover", &dinoObj);
    // Created inactive, so both body components are in place before the body is switched on.
    // DinoController receives it as the only entry of MyDino.
    GameObject& bodyObj = makeObject("DinoBody", &mover, false);
    bodyObj.addComponent<Dino_Obj>();
    bodyObj.addComponent<DinoCollider>();
    auto& dino = dinoObj.addComponent<DinoController>();
    dino.MyDino = {&bodyObj};
    dino.HealthObj_ui = &makeObject("HealthBar", &hudObj).addComponent<rexo::Image>();
}

}  // namespace

// Six sprites with widths 1 to 6, made once and shared by every LevelWorld.
Icons LevelWorld::icons{sprite(1), sprite(2), sprite(3), sprite(4), sprite(5), sprite(6)};

// The statics and preferences outlive a single world, so they are set to known values before the
// scene loads and its components read them. firstVisit is stored inverted: true means the help has
// not been shown yet.
LevelWorld::LevelWorld(int levelNumber, int unlocked, bool firstVisit) {
    HelpPopUp::_popUpshown = !firstVisit;
    DinoCollider::DamageScore = 0;
    MenuScript::ComingForLevels = false;
    Loading_RS::levelName = "Menu";
    Prefs::SetInt(MyGameprefs::Current1Level, levelNumber);
    Prefs::SetInt(MyGameprefs::UnLckLevels1, unlocked);
    Prefs::SetInt(MyGameprefs::GameTheme, 1);
    rexo::SceneManager& scenes = world.scenes();
    scenes.addScene("Boot", [](rexo::World&) {});
    scenes.addScene("Menu", [](rexo::World&) { makeObject("MenuRoot"); });
    scenes.addScene("Loading", [](rexo::World&) { makeObject("LoadingRoot").addComponent<Loading_RS>(); });
    scenes.addScene("Ingame_BK", buildLevel);
    {
        // The service object survives scene changes; its boot steps are not part of a level test.
        rexo::World::BuildScope scope(world);
        GameObject& services = makeObject("Services");
        services.markSurvivesSceneChange();
        services.addComponent<AdManager>().M_Ad_Configs.IsDebugOn = 1;  // its reports reach the log
    }
    // The component still exists as AdManager::instance for code that calls it, but it is switched
    // off before the first step so its own frame work does not run.
    AdManager::instance->setEnabled(false);
    scenes.loadNow(scenes.indexOf("Ingame_BK"));
    // The first frame lets the newly loaded components start, so the test receives a level that is
    // already under way.
    step();
}

// A test may end with the game paused or the log muted; both are restored so the next test does
// not inherit them.
LevelWorld::~LevelWorld() {
    world.clock().setTimeScale(1);
    rexo::log::setEnabled(true);
}

// Collects the pointers afresh on each call. After a scene change, an earlier Level may point at
// destroyed objects, so call this again. The two end pages are searched for with inactive objects
// included, because they begin hidden.
Level LevelWorld::level() const {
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

// Walks every root's tree, inactive objects included, and returns the first match, or null if
// there is none. With duplicate names, such as several "Soldier" objects, only the first is found.
GameObject* Level::object(const std::string& name) const {
    for (GameObject* root : rexo::World::current().rootObjects())
        for (auto* t : root->getComponentsInChildren<rexo::Transform>(true))
            if (t->gameObject().name() == name) return &t->gameObject();
    return nullptr;
}

// Throws with the name instead of returning null, so a wrong name fails the test with a readable
// message.
rexo::Text& Level::text(const std::string& name) const {
    GameObject* o = object(name);
    if (!o || !o->getComponent<rexo::Text>()) throw std::runtime_error("no text " + name);
    return *o->getComponent<rexo::Text>();
}

// False when there is no level interface or the slot is empty. The index is not checked:
// buildLevel fills rows 0 to 3.
bool Level::rowExists(int i) const {
    return hud && hud->MissionsObj_ui[i];
}

std::string Level::rowText(int i) const {
    if (!rowExists(i)) return "";
    return hud->MissionsObj_ui[i]->transform().child(1)->gameObject().getComponent<rexo::Text>()->text;
}

// A missing object counts as not active, so a false result does not prove that the name exists.
bool Level::active(const std::string& name) const {
    GameObject* o = object(name);
    return o && o->activeInHierarchy();
}

// Refuses a button the player could not see, so a test cannot pass by clicking through a hidden
// page. The name must belong to an object with a Button.
void LevelWorld::press(const std::string& name) {
    GameObject* b = level().object(name);
    if (!b || !b->activeInHierarchy()) throw std::runtime_error("no visible button " + name);
    b->getComponent<rexo::Button>()->click();
}

// Works only while the preview is showing, since press throws for a hidden button.
void LevelWorld::closePreview() {
    press("MissionContinue");
}

// Hands a new soldier straight to the body's contact handler, so no movement or physics overlap is
// needed. The tag is set first because the handler is given nothing but the object.
void LevelWorld::trampleSoldier() {
    GameObject& soldier = makeObject("Soldier");
    soldier.setTag("Soldier");
    soldier.addComponent<SoldierController>();
    level().collider->CollionChecker(soldier);
}

// Counts a kill without creating an enemy. The order matters: the static counter goes up first,
// then the mission is told, and TargetCheck runs last so that it judges the new totals.
void LevelWorld::kill(MissionKind kind) {
    ++CityTaskScript::KillCounter(kind);
    level().task->CountKill(kind);
    level().collider->TargetCheck();
}

}  // namespace missions
