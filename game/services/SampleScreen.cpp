/*
 * Builds four small demonstration scenes from one table and drives the ad manager from them. Each
 * table row becomes a scene whose builder creates a camera, a canvas and a SampleScreen carrying
 * the row's kind. Start uses that kind to choose the page to report, and the buttons lead to the
 * reward and result methods. The manager is looked up afresh at each use, and without one the
 * reports and videos are skipped.
 */
#include "game/services/SampleScreen.h"

#include <array>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/common/Layers.h"
#include "game/scenes/UiParts.h"
#include "game/services/AdManager.h"

namespace game {
namespace {

using Kind = SampleScreen::Kind;
using ui::Place;

// The button's label in buildSample spells out the same amount, so the two must change together.
constexpr int kVideoCoins = 1000;

struct SampleRow {
    const char* scene;
    Kind kind;
    const char* title;
    const char* what;  // what the screen reports
};
// The registered scene builders keep references to these rows, so the table needs static storage.
constexpr std::array<SampleRow, 4> kSamples = {{
    {"MenuSample", Kind::Menu, "Menu sample", "Reports the Menu page after the menu-ad delay."},
    {"LevelSelectionSample", Kind::LevelSelection, "Level selection sample",
     "Reports LvlSelection at start."},
    {"UpgradeSample", Kind::Upgrade, "Upgrade sample", "Reports Upgrade at start."},
    {"InGameSample", Kind::InGame, "In-game sample",
     "Reports InGame at start; Win and Fail report the result."},
}};

void showCoins(SampleScreen& s) {
    if (s.CoinsText) s.CoinsText->text = std::to_string(s.Coins);
}

void buildSample(rexo::World& w, const SampleRow& row) {
    auto& cam = w.createObject("SampleCamera").addComponent<rexo::Camera>();
    cam.setClearFlags(rexo::Camera::Clear::SolidColor);
    cam.setBackgroundColor(palette::kUiPanel);
    // A mask of 0 selects no layer, so this camera only clears the background to the panel colour.
    cam.setCullingMask(0);
    rexo::GameObject& canvas = rexo::ui::canvas("SampleCanvas", 10);
    canvas.setLayer(kLayerUi);
    rexo::Transform& root = canvas.transform();
    auto& screen = canvas.addComponent<SampleScreen>();
    // Start switches on this value, so it has to be set before Start runs.
    screen.kind = row.kind;
    ui::Title(root, "Title", Place::centre({0, 220}, {1000, 110}), row.title, 72);
    ui::Label(root, "What", Place::centre({0, 120}, {1100, 50}), row.what, 28);
    screen.CoinsText = ui::CoinCounter(root, ui::At({1, 1}, {-150, -50}, {240, 60}));
    showCoins(screen);

    ui::Buttons buttons;
    buttons.wide(root, "WatchVideo", Place::centre({0, 0}, {520, 96}), "Watch video: +1000", "icon_video");
    if (row.kind == Kind::InGame) {
        buttons.wide(root, "Win", Place::centre({-200, -130}, {340, 96}), "Win");
        buttons.wide(root, "Fail", Place::centre({200, -130}, {340, 96}), "Fail");
    }
    rexo::Ref<SampleScreen> self(&screen);
    // One handler serves all the buttons and tells them apart by object name, so the names given
    // above must match these strings exactly. The Ref guards against a press after the screen is
    // gone.
    for (ObjectRef& b : buttons.all())
        b->getComponent<rexo::Button>()->setHandler([self](rexo::GameObject& pressed) {
            if (!self) return;
            if (pressed.name() == "WatchVideo") self->WatchVideoForCoins();
            if (pressed.name() == "Win") self->Win();
            if (pressed.name() == "Fail") self->Fail();
        });
}

AdManager* manager() {
    return AdManager::instance.get();
}

}  // namespace

void SampleScreen::Start() {
    AdManager* ads = manager();
    if (!ads) return;
    switch (kind) {
        case Kind::Menu:
            // The report waits for the manager's own menu delay. The manager is fetched again
            // inside the callback because it may have gone by then.
            invoke("ReportMenu", ads->menuAdDelay, [] {
                if (AdManager* a = manager()) a->RunActions(AdManager::PageType::Menu, 1, 0);
            });
            break;
        case Kind::LevelSelection:
            ads->RunActions(AdManager::PageType::LvlSelection, 1, 0);
            break;
        case Kind::Upgrade:
            ads->RunActions(AdManager::PageType::Upgrade, 1, 0);
            break;
        case Kind::InGame:
            // Only the in-game sample passes its level; the other kinds report a fixed 1.
            ads->RunActions(AdManager::PageType::InGame, level, 0);
            break;
    }
}

void SampleScreen::WatchVideoForCoins() {
    AdManager* ads = manager();
    if (!ads) return;
    rexo::Ref<SampleScreen> self(this);
    // The answer arrives through a callback, possibly after the scene has changed, so the screen
    // is held by Ref. Coins are added only if the video was rewarded and the screen still exists:
    // from 0, one full video gives 1000.
    ads->ShowRewardVideoWithCallback([self](bool rewarded) {
        if (!rewarded || !self) return;
        self->Coins += kVideoCoins;
        showCoins(*self);
        if (AdManager* a = manager()) a->ShowToast(std::to_string(kVideoCoins) + " coins added");
    });
}

void SampleScreen::Win() {
    if (AdManager* ads = manager()) {
        // Two separate reports: the Actiontype overload tells how the level ended, then the
        // PageType overload names the page that follows.
        ads->RunActions(AdManager::Actiontype::Lvl_Win, level, 0);
        ads->RunActions(AdManager::PageType::LCPage, level, 0);
    }
}

void SampleScreen::Fail() {
    if (AdManager* ads = manager()) {
        // Mirrors Win with the failure action and the LFPage page, in the same order.
        ads->RunActions(AdManager::Actiontype::Lvl_Fail, level, 0);
        ads->RunActions(AdManager::PageType::LFPage, level, 0);
    }
}

void RegisterSampleScenes(rexo::World& world) {
    // Capturing row by reference is sound here because it refers to an element of the static
    // table, not to a loop copy.
    for (const SampleRow& row : kSamples)
        world.scenes().addScene(row.scene, [&row](rexo::World& w) { buildSample(w, row); });
}

// The match is exact, including upper and lower case, so "menusample" is not found.
bool IsSampleScene(std::string_view name) {
    for (const SampleRow& row : kSamples)
        if (name == row.scene) return true;
    return false;
}

void OpenSampleScene(rexo::World& world, std::string_view name) {
    // The flag must be set before the load is requested. Without a manager the scene is loaded all
    // the same.
    if (AdManager* ads = manager()) ads->IsMenuLoaded = true;  // the boot's menu load must not replace it
    world.scenes().load(name);
}

std::string SampleSceneNames() {
    std::string names;
    // The separator goes in front of each name except the first, when names is still empty, so the
    // list has no trailing comma.
    for (const SampleRow& row : kSamples) names += (names.empty() ? "" : ", ") + std::string(row.scene);
    return names;
}

}  // namespace game
