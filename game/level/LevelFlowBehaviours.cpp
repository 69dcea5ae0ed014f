/*
 * Turns the bare objects of a built level scene into a working level by adding the flow
 * components, filling their fields and binding the buttons. AttachLevelFlow runs as a scene hook
 * and goes from the controller to the preview, the interface and the result pages, and binds
 * buttons last, when the components they call exist. Buttons are wired in two ways: by object name
 * to a page's ButtonClicks, or directly to a single call on a target. RegisterLevelFlowBehaviours
 * has to run before a scene is made for its hooks to take part.
 */
#include "game/level/LevelFlowBehaviours.h"

#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/level/CityTaskScript.h"
#include "game/level/DinoCollider.h"
#include "game/level/GamePlayScript.h"
#include "game/level/GameTimerHandler.h"
#include "game/level/HelpPopUp.h"
#include "game/level/LevelFailPage.h"
#include "game/level/LevelMissionpage.h"
#include "game/level/Levelcompletepage.h"
#include "game/level/MissionIcons.h"
#include "game/level/PlayArea.h"
#include "game/scenes/LevelParts.h"
#include "game/scenes/MenuParts.h"
#include "game/scenes/SceneHook.h"
#include "game/ui/FadeInOut.h"

namespace game {
namespace {

// Returns the component already on the object or adds a new one, so attaching to the same object
// again does not create a duplicate.
template <class T>
T& Ensure(rexo::GameObject& object) {
    if (T* existing = object.getComponent<T>()) return *existing;
    return object.addComponent<T>();
}

// An empty reference or an object without a Button is passed over, so a scene may leave out a
// button.
template <class T>
void Bind(const ObjectRef& button, T& target, void (T::*method)(rexo::GameObject&)) {
    if (auto* b = button ? button->getComponent<rexo::Button>() : nullptr) b->bind(target, method);
}

// A button that runs call on target while target lives.
template <class T, class Call>
void BindCall(const ObjectRef& button, T& target, Call call) {
    auto* b = button ? button->getComponent<rexo::Button>() : nullptr;
    if (!b) return;
    // The handler keeps a reference that is looked up at each click, not a plain pointer, so a
    // click after the target is gone does nothing.
    rexo::Ref<T> ref(target);
    b->setHandler([ref, call](rexo::GameObject&) {
        if (T* t = ref.get()) call(*t);
    });
}

struct Flow {
    PlayArea& area;
    GamePlayScript& hud;
    LevelMissionpage& preview;
    Levelcompletepage& complete;
    LevelFailPage& fail;
};

// Binds every button whose name page T dispatches on (T::ButtonNames) to that page's handler.
template <class T, class Names>
void BindPage(const LevelScene& s, T& page, const Names& names) {
    // Names are compared exactly, and two scene buttons with the same name are both bound; the
    // handler receives the clicked object and can tell which page it belongs to.
    for (const ObjectRef& button : s.buttons)
        for (std::string_view name : names)
            if (button && button->name() == name) Bind(button, page, &T::ButtonClicks);
}

void BindNamedButtons(const LevelScene& s, const Flow& f) {
    BindPage(s, f.hud, GamePlayScript::ButtonNames());
    BindPage(s, f.preview, LevelMissionpage::ButtonNames);
    BindPage(s, f.complete, Levelcompletepage::ButtonNames);
    BindPage(s, f.fail, LevelFailPage::ButtonNames);
}

void AssignSounds(const LevelScene& s, PlayArea& area) {
    using L = LevelSound;
    // The level's end sounds are held as their objects, the shared ones as their sources.
    const std::pair<L, rexo::Ref<rexo::GameObject>*> endSounds[] = {{L::TimeUp, &area.Sound_TimeUp},
                                                                    {L::LevelComp, &area.Sound_LevelComp},
                                                                    {L::LevelComp2, &area.Sound_LevelComp2},
                                                                    {L::LevelFail, &area.Sound_LevelFail},
                                                                    {L::LevelFail2, &area.Sound_LevelFail2}};
    const std::pair<L, rexo::Ref<rexo::AudioSource>*> shared[] = {
        {L::Blast1, &area.Sound_Blast1},     {L::Blast2, &area.Sound_Blast2},
        {L::Human, &area.Sound_Human},       {L::TankShoot, &area.Sound_tankShoot},
        {L::TankMove, &area.Sound_tankmove}, {L::Button, &area.Sound_Button}};
    // A missing source leaves the field as it was, because its object can be reached only through
    // the source. The shared sounds below are copied even when empty, and PlayContactSound checks
    // for that before playing.
    for (const auto& [which, ref] : endSounds)
        if (rexo::AudioSource* source = s.sounds[which].get()) *ref = &source->gameObject();
    for (const auto& [which, ref] : shared) *ref = s.sounds[which];
}

PlayArea& AttachController(const LevelScene& s) {
    const LevelPages& p = s.pages;
    // Objects that the scene lacks arrive here as empty references; the component is filled before
    // the buttons that call it are bound.
    auto& area = Ensure<PlayArea>(*s.playArea);
    area.Text_TargetCount = s.hud.targetCount;
    area.MissionsTask = s.taskObj;
    area.Failmsg_txt = p.failMsgTxt;
    area.PopUpLevelFail = p.popUpLevelFail;
    area.PopUpLevel2Fail = p.popUpLevel2Fail;
    area.LevelCompletePage = p.levelComplete;
    area.LevelFailPage = p.levelFail;
    area.MissionCompletePage = p.missionComplete;
    area.PausePage = p.pause;
    area.mg_BloodEffect = p.bloodEffect;
    AssignSounds(s, area);

    auto& timer = Ensure<GameTimerHandler>(*s.timer);
    timer.TimerTxt = s.hud.timerTxt;
    // The timer finds the PlayArea through this object, so it must be the one that carries the
    // component added above; otherwise the clock would never see play begin.
    timer.Obj = s.playArea;
    Ensure<CityTaskScript>(*s.taskObj);

    auto& fade = Ensure<FadeInOut>(*p.bloodEffect);
    // The fade takes the object that holds the image, not the image itself, hence the step back to
    // its game object.
    fade.FadeImage = p.bloodImage ? &p.bloodImage->gameObject() : nullptr;
    return area;
}

LevelMissionpage& AttachPreview(const LevelPages& p) {
    auto& preview = Ensure<LevelMissionpage>(*p.preview);
    preview.MissionTime_txt = p.missionTimeTxt;
    // The loop runs over the page's own 4 rows, so the scene must supply at least that many
    // entries; an empty one is skipped later when the texts are filled in.
    for (size_t i = 0; i < preview.MissionsObj_ui.size(); ++i)
        preview.MissionsObj_ui[i] = p.previewRows[i].row;
    preview.groups = p.previewEntry;
    // These six are the icons that IconOf can return, so a new mission kind needs an image here as
    // well as a case there.
    const MissionIcons& icons = MissionIcons::Get();
    preview.Soldier_image = icons.soldier;
    preview.Tanker_image = icons.tanker;
    preview.Robot_image = icons.robot;
    preview.Drone_image = icons.drone;
    preview.AttackDino_image = icons.rival;
    preview.statue1_image = icons.statue;
    return preview;
}

GamePlayScript& AttachInterface(const LevelScene& s) {
    auto& hud = Ensure<GamePlayScript>(*s.canvas);
    // Start calls TaskIn on the CityTaskScript it finds on this object, the one AttachController
    // put there.
    hud.TaskObj = s.taskObj;
    hud.NewPrelevelTask = s.pages.preview;
    for (size_t i = 0; i < hud.MissionsObj_ui.size(); ++i) hud.MissionsObj_ui[i] = s.hud.missionRows[i].row;
    // The scene holds this camera as an object, so its component is looked up here; ZoomInOut
    // skips a camera that is missing.
    hud.levelCamera = s.levelCamera ? s.levelCamera->getComponent<rexo::Camera>() : nullptr;
    hud.pointerCam = s.pointerCam;
    // The help starts after the interface, which shows the preview the help may hide again.
    auto& help = Ensure<HelpPopUp>(*s.canvas);
    help.MyHelpUi = s.pages.help;
    // This is the same object as the interface's NewPrelevelTask: the help hides it at start, and
    // HelpcloseBtn shows it again.
    help.MissionUi = s.pages.preview;
    return hud;
}

}  // namespace

void AttachLevelFlow(LevelScene& s) {
    // The check comes before the first component is added, so a scene lacking one of these six
    // objects gets no part of the flow.
    if (!s.playArea || !s.timer || !s.taskObj || !s.canvas || !s.pages.preview || !s.pages.bloodEffect)
        return;
    const LevelPages& p = s.pages;
    PlayArea& area = AttachController(s);
    LevelMissionpage& preview = AttachPreview(p);
    GamePlayScript& hud = AttachInterface(s);

    auto& complete = Ensure<Levelcompletepage>(*p.levelComplete);
    complete.groups = p.lcEntry;
    complete.CoinsTxt = p.lcCoinsTxt;
    complete.LevelScore = p.lcLevelScore;
    complete.Coinsearned = p.lcCoinsEarned;
    complete.RewardCoins = p.lcRewardCoins;
    auto& fail = Ensure<LevelFailPage>(*p.levelFail);
    fail.groups = p.lfEntry;
    fail.CoinsTxt = p.lfCoinsTxt;

    BindNamedButtons(s, {area, hud, preview, complete, fail});
    // These buttons are bound by their scene fields instead of by name, so renaming their objects
    // does not break them.
    BindCall(p.failWatchBtn, area, [](PlayArea& a) { a.ResumeGamePlay(); });
    BindCall(p.failDeclineBtn, area, [](PlayArea& a) { a.CloseTimePop(); });
    BindCall(p.missionCompleteClose, area, [](PlayArea& a) { a.CloseMissionCompletpage(); });
    BindCall(p.lcShareBtn, area, [](PlayArea& a) { a.Call_FBShare(); });
    BindCall(s.hud.zoomBtn, hud, [](GamePlayScript& h) { h.ZoomInOut(); });
    // The panel reference is copied into the handler, which runs long after this function has
    // returned, and is tested at the click.
    BindCall(s.hud.missionPanelBtn, hud, [panel = s.hud.missionPanel](GamePlayScript& h) {
        if (panel) h.Mission_btn(*panel);
    });
}

void RegisterLevelFlowBehaviours() {
    Hook<LevelScene>().add(AttachLevelFlow);
    // The menu's start clears the level-complete flag; the menu does not reach into the level, so the level
    // clears it whenever the menu scene is made.
    Hook<MenuScene>().add([](MenuScene&) { DinoCollider::Is_LeveComplete = false; });
}

}  // namespace game
