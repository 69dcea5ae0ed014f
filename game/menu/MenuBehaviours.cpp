/*
 * Joins the built scenes to their menu behaviours. RegisterMenuBehaviours adds a function to the
 * menu and level scene hooks; for the menu, AttachMenu adds the components and copies the scene's
 * object references, texts and tables into their fields. The controller gets the buttons it knows
 * by name, while the level entries, the scroll bar and the pause page's sound switch get handlers
 * of their own. Those handlers capture references and plain values by copy, not the scene struct,
 * so they do not depend on its lifetime.
 */
#include "game/menu/MenuBehaviours.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_bar.h"
#include "engine/ui/ui_rect.h"
#include "game/menu/LevelDetails.h"
#include "game/menu/LevelScroll.h"
#include "game/menu/LevelSelectionHandler.h"
#include "game/menu/LevelSelectionPage.h"
#include "game/menu/MenuScript.h"
#include "game/menu/Menupage.h"
#include "game/menu/Sound_RS.h"
#include "game/menu/UpgardePage.h"
#include "game/scenes/LevelParts.h"
#include "game/scenes/MenuParts.h"
#include "game/scenes/SceneHook.h"
#include "game/ui/ButtonHighLightScript.h"
#include "game/ui/FullScreenController.h"
#include "game/ui/LoopScaleTweenAnim.h"
#include "game/ui/MoveTweenAnim.h"
#include "game/ui/ScaleTweenAnim.h"

namespace game {
namespace {

// A drag longer than this (canvas units) over a list entry scrolls the list instead of starting the level.
constexpr float kEntryPressSlop = 12;

// Copies the scene's parts into the controller and sends it the presses of the buttons it knows. A
// button whose object name is not in ButtonNames is left unbound here, so renaming the object
// takes its action away.
MenuScript& AttachController(MenuScene& m) {
    auto& menu = m.menuManager->addComponent<MenuScript>();
    menu.MyGameCam = m.myGameCam;
    menu.Pos_AtMenu = m.posAtMenu;
    menu.Dinosaurs = m.dinosaurs;
    menu.Shuuter = m.shutter;
    menu.Menu_Ui = m.main.page;
    menu.LevelSelection_Ui = m.levels.page;
    menu.Upgrade_Ui = m.dinos.page;
    menu.Settings_Ui = m.settings.page;
    menu.MbtnSound = m.mbtnSound;
    menu.Text_TotalCoins = m.textTotalCoins;
    menu.Cam_Upgrade = m.camUpgrade;
    menu.Missions_level = m.levels.missionsLevel;
    // Table order is level order: the level pages read level n at index n - 1.
    for (const MenuLevelEntry& level : m.levelTable)
        menu.MissionsInLevel.push_back({level.picture, level.missions});
    menu.Levelreward_txt = m.levels.levelRewardTxt;
    menu.Level_imge = m.levels.levelImage;
    menu.QualityTxt = m.settings.qualityCaption;
    menu.FullScreenTxt = m.settings.fullScreenCaption;
    m.menuManager->addComponent<FullScreenController>();
    // Exactly the buttons the dispatch names go to it.
    const auto names = MenuScript::ButtonNames();
    for (const ObjectRef& b : m.buttons)
        if (auto* button = b ? b->getComponent<rexo::Button>() : nullptr)
            if (std::find(names.begin(), names.end(), b->name()) != names.end())
                button->bind(menu, &MenuScript::BUttonClick);
    return menu;
}

// Every page flies in by its entry groups and shows the coin balance.
template <class Page, class Parts>
Page& AttachPage(const Parts& p) {
    // The template keyword is needed because the type of p.page depends on Parts. A page type must
    // have groups and CoinsTxt, and its parts must have page, entry and coinsTxt.
    auto& page = p.page->template addComponent<Page>();
    page.groups = p.entry;
    page.CoinsTxt = p.coinsTxt;
    return page;
}

void AttachPages(MenuScene& m) {
    AttachPage<Menupage>(m.main).rateBtn = m.main.rateBtn;

    auto& dinos = AttachPage<UpgardePage>(m.dinos);
    dinos.DinoPrice_txt = m.dinos.dinoPriceTxt;
    dinos.DinoName_txt = m.dinos.dinoNameTxt;
    dinos.Dino_prices = m.dinos.dinoPrices;
    dinos.DinoNames = m.dinos.dinoNames;
    dinos.ClickButtons = m.dinos.clickButtons;

    auto& pager = AttachPage<LevelSelectionPage>(m.levels);
    pager.ClickButtons = m.levels.clickButtons;
    pager.MissionNum_txt = m.levels.missionNumTxt;
    pager.Missions_level = m.levels.missionsLevel;
}

// Sets up the strip, which carries both the scroller and the list handler. A menu built without a
// strip gets neither, and its entries get no press handlers.
void AttachLevelList(MenuLevelPage& p) {
    if (!p.listStrip) return;
    auto& scroll = p.listStrip->addComponent<LevelScroll>();
    scroll.DragableObj = p.scrollContent;
    // The names cross: Maxlimit is the lower bound and so takes scrollMin.
    scroll.Maxlimit = p.scrollMin;
    scroll.Minlimit = p.scrollMax;
    scroll.GripArea = p.listStrip->getComponent<rexo::UiRect>();

    auto& list = p.listStrip->addComponent<LevelSelectionHandler>();
    list.mg_LvlObj = p.mgLvlObj;
    list.Text_Rewards = p.textRewards;
    list.mlist_Lvlimg = p.levelImages;
    list._ScrollBar = p.scrollBar;
    list.Text_TotalCoins = p.listCoinsTxt;
    // The bar and the strip show the same place: moving the bar moves the strip.
    if (rexo::ScrollBar* bar = p.scrollBar.get()) {
        rexo::Ref<rexo::GameObject> content = p.scrollContent;
        float lo = p.scrollMin, hi = p.scrollMax;
        bar->onValueChanged = [content, lo, hi](float v) {
            if (rexo::GameObject* c = content.get()) {
                rexo::Vec3 at = c->transform().localPosition();
                // The strip runs against the bar: 0 gives hi and 1 gives lo. With hi 0 and lo
                // -1000, a value of 0.4 puts the strip at -400.
                c->transform().setLocalPosition({hi + (lo - hi) * v, at.y, at.z});
            }
        };
    }
    // Entries must carry a Button and have a matching slot in entryTargets, since both are used
    // directly.
    for (size_t i = 0; i < p.entries.size(); ++i) {
        const int level = static_cast<int>(i) + 1;
        auto& details = p.entries[i]->addComponent<LevelDetails>();
        details.mi_CurrentLevel = level;
        details.Text_Targets = p.entryTargets[i];
        rexo::Ref<LevelScroll> drag(scroll);
        rexo::Ref<LevelSelectionHandler> starts(list);
        p.entries[i]->getComponent<rexo::Button>()->setHandler([drag, starts, level](rexo::GameObject&) {
            // DragDistance goes back to 0 when a touch begins, so a press that ends a drag of 13
            // units is ignored while a following tap starts the level.
            if (drag && drag->DragDistance > kEntryPressSlop) return;
            if (starts) starts->Select_Level(level);
        });
    }
}

void AttachSettings(MenuSettingsPage& p) {
    if (p.soundToggle) p.soundToggle->addComponent<Sound_RS>().mytxt = p.soundCaption;
    if (p.panel) {
        auto& fly = p.panel->addComponent<MoveTweenAnim>();
        fly._moveMode = MoveTweenAnim::MoveMode::Down;
    }
}

// The shared motions that give the pages life.
void AttachMotions(MenuScene& m) {
    if (m.main.playBtn) m.main.playBtn->addComponent<ButtonHighLightScript>();
    if (m.main.title) {
        auto& grow = m.main.title->addComponent<ScaleTweenAnim>();
        grow.IsAnimOncePerSceneActive = true;
        grow.AnimDelay = 0.7f;
    }
    // The price tag's coin pulses; the tag itself flies in with the page, which a pulse would stop.
    if (const ObjectRef& tag = m.dinos.clickButtons[4])
        if (rexo::Transform* coin = tag->transform().find("Coin"))
            coin->gameObject().addComponent<LoopScaleTweenAnim>();
}

void AttachMenu(MenuScene& m) {
    // Without the manager object nothing is attached, not even to the pages.
    if (!m.menuManager) return;
    AttachController(m);
    AttachPages(m);
    AttachLevelList(m.levels);
    AttachSettings(m.settings);
    AttachMotions(m);
}

}  // namespace

void RegisterMenuBehaviours() {
    Hook<MenuScene>().add(AttachMenu);
    // The sound switch of the level's pause page.
    Hook<LevelScene>().add([](LevelScene& l) {
        if (!l.pages.pauseSound) return;
        auto& toggle = l.pages.pauseSound->addComponent<Sound_RS>();
        toggle.mytxt = l.pages.pauseSoundCaption;
        // Captured by copy, since toggle is a local name that ends with this function while the
        // handler stays with the button.
        rexo::Ref<Sound_RS> ref(toggle);
        if (auto* b = l.pages.pauseSound->getComponent<rexo::Button>())
            b->setHandler([ref](rexo::GameObject&) {
                if (ref) ref->BtnClick();
            });
    });
}

}  // namespace game
