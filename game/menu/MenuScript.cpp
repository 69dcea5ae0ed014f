/*
 * Runs the menu scene: it picks one page to show, animates a shutter over the change and
 * dispatches button presses by name. Awake sets up the table of pages that can be returned to, and
 * Start applies stored settings and then enters the first page. A press goes through BUttonClick
 * to the matching rows, which hide the button's page, push it on lastPage_opened and enter the
 * next one; goBack pops that history. Starting a level stores its number in Prefs and its mission
 * texts in statics before the loading scene is requested, since those outlive this object.
 */
#include "game/menu/MenuScript.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/render/device.h"
#include "engine/render/display.h"
#include "engine/render/quality.h"
#include "engine/store/kv_store.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/menu/LevelScroll.h"
#include "game/menu/LevelSelectionPage.h"
#include "game/menu/Sound_RS.h"
#include "game/menu/UpgardePage.h"
#include "game/services/AdManager.h"
#include "game/state/FirstRunInit.h"
#include "game/state/Loading_RS.h"
#include "game/state/MyGameprefs.h"

namespace game {

using rexo::GameObject;
using rexo::Prefs;

rexo::Ref<MenuScript> MenuScript::myScript;

namespace {

// Indexed directly by the quality level, so there must be a name for each level below
// Quality::kLevels.
const char* kQualityNames[] = {"Quality: Fast", "Quality: Fine"};

// Runs a step on the living upgrade page; without one the press has no effect.
void withUpgradePage(void (UpgardePage::*step)()) {
    if (UpgardePage* page = UpgardePage::mee.get()) (page->*step)();
}
void withLevelPage(void (LevelSelectionPage::*step)()) {
    if (LevelSelectionPage* page = LevelSelectionPage::mee.get()) (page->*step)();
}

}  // namespace

void MenuScript::Awake() {
    myScript = this;
    FirstRunInit::OnMenuCreated();
    // The rows copy the page references here, so the page fields must be set before Awake.
    // Inserting at the front keeps rows that were added earlier. Settings has no row because
    // nothing here pushes it on the history.
    Pages.insert(Pages.begin(), {{Menu_Ui,
                                  [](MenuScript& m) {
                                      if (m.Settings_Ui) m.Settings_Ui->setActive(false);
                                      m.MenuIn();
                                  }},
                                 {LevelSelection_Ui, [](MenuScript& m) { m.SelectLevelCIn(); }},
                                 {Upgrade_Ui, [](MenuScript& m) { m.DinoSelIn(); }}});
}

int MenuScript::StartQuality(int graphicsMemoryMB) {
    // The comparison is strict: 260 MB gives level 0 and 261 MB gives level 1. A stored choice
    // overrides this and is clamped, so a stale or negative number still yields a valid level.
    const int byDevice = graphicsMemoryMB > QualityMemoryMB ? 1 : 0;
    return Prefs::HasKey(QualityKey) ? std::clamp(Prefs::GetInt(QualityKey), 0, rexo::Quality::kLevels - 1)
                                     : byDevice;
}

void MenuScript::Start() {
    UpdateCoins();
    const int memory = rexo::Device::graphicsMemoryMB();
    rexo::log::info("menu", "processors " + std::to_string(rexo::Device::processorCount()) +
                                ", graphics memory " + std::to_string(memory) + " MB");
    rexo::Quality::setLevel(StartQuality(memory), true);
    if (Prefs::HasKey(FullScreenKey)) rexo::Display::setFullScreen(Prefs::GetInt(FullScreenKey) != 0);
    FirstRunInit::OnMenuStarted();
    openShutter();
    // Sets the pager's level before any page is entered.
    LevelCheck();
    if (ComingForLevels)
        OpenLevelSelection();
    else
        MenuIn();
    // The flag is static and would survive into the next menu visit, so it is cleared once used.
    ComingForLevels = false;
}

void MenuScript::Update() {
    UpdateCoins();
    rexo::Input& input = rexo::Input::current();
    // The press is claimed only when a page took it; otherwise it stays available to other
    // listeners in the same frame.
    if (input.backPressed() && !input.backClaimed() && pressBackOfTopPage()) input.claimBack();
}

// Escape (or the pad's Back) presses the back button of the page on top, when it has one; the main page
// leaves the press to the exit popup.
bool MenuScript::pressBackOfTopPage() {
    // Settings is tested first, so it wins if it is active together with another page. Only the
    // first active page is examined: if it has no active back button, the search ends with false
    // and does not fall through to a page below.
    for (const auto& page : {Settings_Ui, LevelSelection_Ui, Upgrade_Ui}) {
        if (!page || !page->activeInHierarchy()) continue;
        // Only direct children are searched, so a back button nested deeper in the page would not
        // be found.
        for (rexo::Transform* child : page->transform().children()) {
            GameObject& go = child->gameObject();
            if (go.name() != "Back_btn" || !go.activeSelf()) continue;
            if (auto* b = go.getComponent<rexo::Button>()) b->click();
            return true;
        }
        return false;
    }
    return false;
}

// ---- Shutter ----

void MenuScript::tweenOnUpdateCallBack(float newValue) {
    if (Shuuter) Shuuter->setFillAmount(newValue);
}

void MenuScript::closeShutter() {
    // Closing takes 0.5 s and opening waits 0.7 s before its own 0.5 s, so both can be started in
    // the same call: the shutter is full at 0.5 s, starts to open at 0.7 s and is clear at 1.2 s.
    rexo::tween::value(gameObject(), 0, 1, ShutterTime, [this](float v) {
        tweenOnUpdateCallBack(v);
    }).setEase(rexo::Ease::OutQuad);
}

void MenuScript::openShutter() {
    rexo::tween::value(gameObject(), 1, 0, ShutterTime, [this](float v) { tweenOnUpdateCallBack(v); })
        .setEase(rexo::Ease::OutQuad)
        .setDelay(ShutterOpenDelay);
}

// ---- Pages ----

void MenuScript::showOnly(const rexo::Ref<GameObject>& page) {
    // The other pages go off before the wanted one comes on. A null page leaves all four hidden.
    for (const auto& p : {Menu_Ui, LevelSelection_Ui, Upgrade_Ui, Settings_Ui})
        if (p && p != page) p->setActive(false);
    if (page) page->setActive(true);
}

void MenuScript::MenuIn() {
    if (Cam_Upgrade) Cam_Upgrade->setEnabled(false);
    DeActiveScroll();
    // The camera is put at its resting place first and then animated towards it from 10 units
    // lower on z over one second; a place at z 5 is approached from z -5.
    if (MyGameCam && Pos_AtMenu) {
        const rexo::Transform& place = Pos_AtMenu->transform();
        MyGameCam->transform().setPositionAndRotation(place.position(), place.rotation());
        rexo::tween::moveFrom(*MyGameCam, place.position() - rexo::Vec3{0, 0, 10}, 1.0f)
            .setEase(rexo::Ease::Linear);
    }
    openShutter();
    showOnly(Menu_Ui);
}

void MenuScript::DinoSelIn() {
    // The showroom camera runs only for this page; the other two page entries switch it off.
    if (Cam_Upgrade) Cam_Upgrade->setEnabled(true);
    DeActiveScroll();
    openShutter();
    showOnly(Upgrade_Ui);
}

void MenuScript::SelectLevelCIn() {
    if (Cam_Upgrade) Cam_Upgrade->setEnabled(false);
    ActiveScroll();
    openShutter();
    showOnly(LevelSelection_Ui);
}

void MenuScript::OpenLevelSelection() {
    closeShutter();
    if (Menu_Ui) Menu_Ui->setActive(false);
    // No button was pressed to get here, so the main page is pushed by hand; Back then returns to
    // it.
    lastPage_opened.push_back(Menu_Ui);
    DinoSelIn();
}

// Unlike the page entries this hides nothing itself; the "set_btn" row hides the calling page
// first. Captions are read from the live state, so they are right each time the page opens.
void MenuScript::showSettings() {
    closeShutter();
    openShutter();
    if (Settings_Ui) Settings_Ui->setActive(true);
    if (QualityTxt) QualityTxt->text = kQualityNames[rexo::Quality::level()];
    if (FullScreenTxt)
        FullScreenTxt->text = rexo::Display::fullScreen() ? "Full screen: on" : "Full screen: off";
}

void MenuScript::LevelCheck() {
    // After the last level the unlocked count is one past the table; the pager then shows the last level.
    const int last = std::max(1, static_cast<int>(MissionsInLevel.size()));
    // With 10 levels in the table, an unlocked count of 11 gives 10 and a count of 0 gives 1. The
    // lower bound of 1 on last keeps the clamp range valid even for an empty table.
    LevelSelectionPage::CurrentLevel = std::clamp(Prefs::GetInt(MyGameprefs::UnLckLevels1), 1, last);
}

// ---- Buttons ----

// The menu's own dispatch, in the order the rows are compared. Every matching row runs, so "ls_selection"
// enters the dinosaur selection page and then, with the shown dinosaur stored, the level selection page.
const std::vector<MenuScript::ButtonRow>& MenuScript::OwnButtonRows() {
    using M = MenuScript;
    // Built once and shared by each MenuScript that lives later, so effects must capture nothing
    // and use the instance they are passed. The names view string literals, which stay valid for
    // the whole run.
    static const std::vector<M::ButtonRow> rows = {
        {{"MenuPlay", "ls_selection"},
         [](M& m, GameObject& b) {
             m.closeShutter();
             m.hidePageOf(b);
             m.pushPageOf(b);
             m.DinoSelIn();
         }},
        {{"set_btn"},
         [](M& m, GameObject& b) {
             m.hidePageOf(b);
             m.pushPageOf(b);
             m.showSettings();
         }},
        {{"LevelPlay", "charaselect"}, [](M& m, GameObject& b) { m.startLevel(b); }},
        {{"Back_btn"}, [](M& m, GameObject& b) { m.goBack(b); }},
        {{"DinoPlay", "ls_selection"},
         [](M& m, GameObject& b) {
             m.closeShutter();
             m.hidePageOf(b);
             // The choice is stored while the upgrade page is still the current step, before the
             // level page is entered.
             withUpgradePage(&UpgardePage::charSelect);
             m.pushPageOf(b);
             m.SelectLevelCIn();
         }},
        {{"DinoBuy"}, [](M&, GameObject&) { withUpgradePage(&UpgardePage::checkBuy); }},
        {{"MoreGamesBtn"}, [](M& m, GameObject&) { m.Call_MG(); }},
        // The rating popup opens from the button's own listener; the menu gives it its guard and sound.
        {{"rateBtn"}, [](M&, GameObject&) {}},
        {{"prevLevel"}, [](M&, GameObject&) { withLevelPage(&LevelSelectionPage::PrevLevel); }},
        {{"NextLevel"}, [](M&, GameObject&) { withLevelPage(&LevelSelectionPage::NextLevel); }},
        {{"PrevDino"}, [](M&, GameObject&) { withUpgradePage(&UpgardePage::PrevDino); }},
        {{"NextDino"}, [](M&, GameObject&) { withUpgradePage(&UpgardePage::NextDino); }},
        {{"SoundBtn"},
         [](M&, GameObject& b) {
             if (auto* toggle = b.getComponent<Sound_RS>()) toggle->BtnClick();
         }},
        // The settings page's switches of our own.
        {{"QualityBtn"}, [](M& m, GameObject&) { m.switchQuality(); }},
        {{"FullScreenBtn"}, [](M& m, GameObject&) { m.switchFullScreen(); }},
    };
    return rows;
}

void MenuScript::BUttonClick(GameObject& button) {
    if (!ClickWork) return;
    // Presses during the next 0.7 s are dropped without sound and do not extend the wait. This
    // stops a double click from pushing a page twice or starting two transitions.
    ClickWork = false;
    invoke("MakeButtonsWork", ClickGuardTime, [this] { MakeButtonsWork(); });
    ButtonSound();
    // A row may load another scene; the button's name is kept before any row runs.
    const std::string name = button.name();
    for (const ButtonRow& row : OwnButtonRows())
        if (std::find(row.names.begin(), row.names.end(), name) != row.names.end()) row.effect(*this, button);
}

std::span<const std::string_view> MenuScript::ButtonNames() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> out;
        // A name may stand in several rows, as "ls_selection" does, but is listed once so that its
        // button gets one binding. The returned span views a static vector and stays valid.
        for (const ButtonRow& row : OwnButtonRows())
            for (std::string_view name : row.names)
                if (std::find(out.begin(), out.end(), name) == out.end()) out.push_back(name);
        return out;
    }();
    return names;
}

void MenuScript::hidePageOf(GameObject& button) {
    // The page is taken to be the button's direct parent, so a button wrapped in a layout object
    // would hide and push that wrapper instead.
    if (rexo::Transform* page = button.transform().parent()) page->gameObject().setActive(false);
}

void MenuScript::pushPageOf(GameObject& button) {
    if (rexo::Transform* page = button.transform().parent())
        lastPage_opened.emplace_back(&page->gameObject());
}

void MenuScript::goBack(GameObject& button) {
    rexo::log::info("menu", "history " + std::to_string(lastPage_opened.size()));
    closeShutter();
    hidePageOf(button);
    if (lastPage_opened.empty()) {
        // No page to return to: the main page.
        MenuIn();
        return;
    }
    // Copied before the pop, which destroys the entry. The page must have a row in Pages to be
    // entered again; the row's entry also opens the shutter closed above.
    rexo::Ref<GameObject> last = lastPage_opened.back();
    lastPage_opened.pop_back();
    for (const PageRow& row : Pages)
        if (row.page == last && row.enter) row.enter(*this);
    rexo::log::info("menu", "history " + std::to_string(lastPage_opened.size()));
}

void MenuScript::startLevel(GameObject& button) {
    closeShutter();
    if (button.name() == "charaselect") hidePageOf(button);
    pushPageOf(button);
    const int last = std::max(1, static_cast<int>(MissionsInLevel.size()));
    // The pager may show a locked level, so the start is limited to the unlocked count: level 5
    // shown with 3 unlocked starts level 3.
    const int level = std::clamp(
        std::min(LevelSelectionPage::CurrentLevel, Prefs::GetInt(MyGameprefs::UnLckLevels1)), 1, last);
    // The level number and the mission texts must be in place before CheckTheme, which leaves this
    // scene.
    Prefs::SetInt(MyGameprefs::Current1Level, level);
    TasksinLevel(level);
    rexo::log::info("menu", "level " + std::to_string(level));
    lastPage_opened.clear();
    CheckTheme();
}

void MenuScript::switchQuality() {
    // Steps through the levels and wraps to 0 after the last. Once saved, the choice takes
    // precedence over the device rule in StartQuality.
    const int level = (rexo::Quality::level() + 1) % rexo::Quality::kLevels;
    rexo::Quality::setLevel(level, true);
    Prefs::SetInt(QualityKey, level);
    if (QualityTxt) QualityTxt->text = kQualityNames[level];
}

void MenuScript::switchFullScreen() {
    const bool on = !rexo::Display::fullScreen();
    rexo::Display::setFullScreen(on);
    Prefs::SetInt(FullScreenKey, on ? 1 : 0);
    if (FullScreenTxt) FullScreenTxt->text = on ? "Full screen: on" : "Full screen: off";
}

// ---- Level start ----

void MenuScript::TasksinLevel(int ccl) {
    TotalTasksInlevels = 0;
    // Levels count from 1 while the table counts from 0. A level outside the table yields four
    // empty texts and a task count of 0.
    const bool known = ccl >= 1 && ccl <= static_cast<int>(MissionsInLevel.size());
    for (size_t k = 0; k < TaskTextt.size(); ++k) {
        std::string text = known ? MissionsInLevel[ccl - 1].MissionData[k] : "";
        if (Missions_level[k]) {
            Missions_level[k]->text = text;
            // Read back so that the level scene receives exactly what the line on the page holds.
            text = Missions_level[k]->text;
        }
        TaskTextt[k] = text;
        if (!text.empty()) ++TotalTasksInlevels;
    }
    if (Levelreward_txt)
        Levelreward_txt->text =
            "Level Reward <color=#FF0000FF> " + std::to_string(ccl * 300) + "</color> coins";
}

void MenuScript::CheckTheme() {
    // Logs the theme stored so far, before it is overwritten.
    rexo::log::info("menu", "Theme....... " + std::to_string(Prefs::GetInt(MyGameprefs::GameTheme)));
    Prefs::SetInt(MyGameprefs::GameTheme, 1);
    Loading_RS::GoThrough(MainGameScene);
}

void MenuScript::HandOverMissions(const std::array<std::string, 4>& texts) {
    TotalTasksInlevels = 0;
    for (size_t k = 0; k < texts.size(); ++k) {
        TaskTextt[k] = texts[k];
        if (!texts[k].empty()) ++TotalTasksInlevels;
    }
}

// ---- Showroom ----

void MenuScript::DinoSelection(int countt) {
    DinoCount = countt;
    // The matching index schedules hiding all models at 0.35 s, and each other index schedules
    // showing the chosen one at 0.37 s, so hiding comes first. EnableDino reads DinoCount when it
    // fires, so a newer selection made meanwhile wins. For an index outside the catalogue nothing
    // is hidden or shown, and the current model stays.
    for (int i = 0; i < static_cast<int>(Dinosaurs.size()); ++i) {
        if (i == countt)
            invoke("DisableDino", 0.35f, [this] { DisableDino(); });
        else
            invoke("EnableDino", 0.37f, [this] { EnableDino(); });
    }
}

void MenuScript::DisableDino() {
    for (const auto& d : Dinosaurs)
        if (d) d->setActive(false);
}

void MenuScript::EnableDino() {
    if (DinoCount >= 0 && DinoCount < static_cast<int>(Dinosaurs.size()) && Dinosaurs[DinoCount])
        Dinosaurs[DinoCount]->setActive(true);
}

// The immediate form of the switch, without delays; here an index outside the catalogue hides
// every model.
void MenuScript::DinoSelection1() {
    for (int i = 0; i < static_cast<int>(Dinosaurs.size()); ++i)
        if (Dinosaurs[i]) Dinosaurs[i]->setActive(i == DinoCount);
}

// ---- Small helpers ----

void MenuScript::UpdateCoins() {
    const std::string balance = std::to_string(Prefs::GetInt(MyGameprefs::Coinns));
    // Called every frame from Update, so a text is written only when the balance differs.
    for (const auto& t : Text_TotalCoins)
        if (t && t->text != balance) t->text = balance;
}

void MenuScript::Call_MG() {
    if (AdManager* ads = AdManager::instance.get()) ads->ShowMoreGames();
}

void MenuScript::ButtonSound() {
    if (MbtnSound) MbtnSound->play();
}

void MenuScript::ActiveScroll() {
    if (LevelScroll* s = LevelScroll::myScript.get()) s->Is_LevelSel = true;
}

void MenuScript::DeActiveScroll() {
    if (LevelScroll* s = LevelScroll::myScript.get()) s->Is_LevelSel = false;
}

void MenuScript::DeActiveScroll2() {
    if (LevelScroll2* s = LevelScroll2::myScript.get()) s->Is_LevelSel2 = false;
}

}  // namespace game
