/*
 * Builds the two scenes that cover waiting time. Both share a camera that draws only a background
 * colour and a loading page with caption and bar. Each builder collects references to what it
 * makes in a struct, and passes that struct to the scene's hooks as its last step, so the hooks
 * find every part in place.
 */
#include "game/scenes/BootSceneBuilder.h"

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "game/art/Palette.h"
#include "game/art/Sounds.h"
#include "game/common/Layers.h"
#include "game/scenes/BootParts.h"
#include "game/scenes/LoadingParts.h"
#include "game/scenes/MenuSceneBuilder.h"
#include "game/scenes/SceneHook.h"
#include "game/scenes/UiParts.h"

namespace game {
namespace {

using rexo::Color;
using ui::Place;
namespace eui = rexo::ui;

// A camera that only clears: what shows behind an overlay while nothing else is drawn.
rexo::GameObject& backdrop(rexo::World& w, const char* name) {
    auto& cam = w.createObject(name).addComponent<rexo::Camera>();
    cam.setClearFlags(rexo::Camera::Clear::SolidColor);
    cam.setBackgroundColor(palette::kUiPanel);
    // An empty mask draws no objects, and the low depth puts this camera ahead of those with a
    // higher one, which then draw over its colour.
    cam.setCullingMask(0);
    cam.setDepth(-100);
    return cam.gameObject();
}

// A dark screen with the title, a caption and a rounded bar.
rexo::GameObject& loadingScreen(rexo::Transform& parent, const char* caption, TextRef& text, ImageRef& bar) {
    // The page is returned, while the caption and bar go back through text and bar, straight into
    // the caller's scene struct.
    rexo::GameObject& page = ui::Page(parent, "Loading", false, true);
    eui::image(page.transform(), "Back", Place::fill(), {.color = palette::kUiPanel});
    ui::Title(page.transform(), "Logo", Place::centre({0, 90}, {900, 150}), "REXOPOLIS", 130);
    text = ui::Label(page.transform(), "LoadingTxt", Place::centre({0, -60}, {600, 50}), caption, 34);
    // The bar starts empty, in step with a caption of 0%.
    bar = &eui::bar(page.transform(), "LoadingBar", Place::centre({0, -120}, {620, 34}),
                    {.fill = palette::kUiButton, .amount = 0});
    return page;
}

}  // namespace

BootScene BuildBootScene(rexo::World& w) {
    StartMakingSounds();  // the menu and the level take them; making them takes a tenth of a second
    BootScene b;
    StartMakingMenuArt(backdrop(w, "BootCamera"));
    rexo::GameObject& service = w.createObject("AdManager");
    b.adManager = &service;
    b.upgradesNCamera = &w.createObject("Upgrades_N_Camera", &service.transform(), false);
    rexo::GameObject& canvas = rexo::ui::canvas("LoadingCanvas", 100);
    // Hung under the service object, so the loading page outlives scene changes together with it.
    canvas.transform().setParent(&service.transform(), false);
    canvas.setLayer(kLayerUi);
    b.loading = &loadingScreen(canvas.transform(), "Loading 0%", b.loadingTxt, b.loadingBar);
    // Hooks may use any field of b, so nothing may be filled in after this call.
    Hook<BootScene>().run(b);
    return b;
}

LoadingScene BuildLoadingScene(rexo::World& w) {
    LoadingScene l;
    backdrop(w, "LoadingCamera");
    l.loader = &w.createObject("Loading_RS");
    // This canvas has no lasting parent, unlike the boot's, which hangs under the service object.
    rexo::GameObject& canvas = rexo::ui::canvas("TransitCanvas", 50);
    canvas.setLayer(kLayerUi);
    loadingScreen(canvas.transform(), "Loading...", l.caption, l.bar);
    Hook<LoadingScene>().run(l);
    return l;
}

}  // namespace game
