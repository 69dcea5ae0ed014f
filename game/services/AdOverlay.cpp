/*
 * Builds the ad interface in code, widget by widget. BuildAdOverlay creates the canvas;
 * BuildInterstitial and BuildRewarded each make a page root, attach the page component and hand it
 * references to the widgets it will drive. Sponsor, RoundClose and CloseOn give both pages the
 * same badge and closing behaviour. The toast is split: its handler sits on the service object,
 * its appearance on the toast itself.
 */
#include "game/services/AdOverlay.h"

#include "engine/core/game_object.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_rect.h"
#include "game/art/Palette.h"
#include "game/common/Layers.h"
#include "game/scenes/UiParts.h"
#include "game/services/AdScreen.h"
#include "game/services/InterstitialAdPage.h"
#include "game/services/RewardedVideoPage.h"
#include "game/services/ToastAppearance.h"
#include "game/services/ToastHandler.h"

namespace game {

namespace {

using rexo::Color;
using rexo::Vec2;
using ui::At;
using ui::Place;
namespace eui = rexo::ui;

constexpr int kOverlaySortOrder = 500;  // above every scene's canvases and the loading screen
const Color kSky = Color::rgb8(126, 196, 236);
const Color kGround = Color::rgb8(92, 150, 70);
const Color kDinoGreen = Color::rgb8(104, 176, 64);
const Color kDinoDark = Color::rgb8(70, 128, 48);
const Color kBadge = Color::rgb8(252, 204, 64);

// The "Ad · network" badge at the top left of both pages.
TextRef Sponsor(rexo::Transform& page) {
    rexo::GameObject& badge = ui::Panel(page, "AdBadge", At({0, 1}, {110, -36}, {190, 46}), {0, 0, 0, 0.55f});
    return ui::Label(badge.transform(), "SponsorTxt", Place::fill(), "Ad", 24, rexo::FontStyle::Bold,
                     rexo::TextAlign::MiddleCenter, kBadge);
}

// Returns the object rather than the button, since CloseOn and the interstitial's CloseBtn field
// both work with the object.
rexo::GameObject& RoundClose(rexo::Transform& page, const char* name) {
    auto& b = eui::button(page, name, At({1, 1}, {-52, -48}, {72, 72}),
                          {.icon = "icon_close", .color = {0.1f, 0.08f, 0.12f, 0.8f}, .sprite = "circle"});
    return b.gameObject();
}

// Makes a button close the given page. The handler keeps a Ref instead of the reference it was
// given, so a click after the page has gone does nothing. The object passed in must carry a
// rexo::Button, as the lookup is used unchecked.
template <class Page>
void CloseOn(rexo::GameObject& button, Page& page) {
    rexo::Ref<Page> ref(page);
    button.getComponent<rexo::Button>()->setHandler([ref](rexo::GameObject&) {
        if (Page* p = ref.get()) p->Close();
    });
}

InterstitialAdPage& BuildInterstitial(rexo::Transform& canvas) {
    rexo::GameObject& root = ui::Page(canvas, "InterstitialAd", false, false);
    auto& page = root.addComponent<InterstitialAdPage>();
    eui::image(root.transform(), "Back", Place::fill(), {.color = palette::kUiPanel});
    // Fits the picture inside the 1040 by 500 box without distorting it, so pictures of other
    // proportions leave part of the box to the panel behind.
    page.Picture = &eui::image(root.transform(), "Picture", Place::centre({0, 50}, {1040, 500}),
                               {.color = Color::white(), .preserveAspect = true});
    rexo::GameObject& band = ui::Panel(root.transform(), "TitleBand", At({0.5f, 0}, {0, 72}, {1100, 118}),
                                       {0.08f, 0.06f, 0.1f, 0.85f});
    // The insets divide the 118-unit band between two lines: 118 - 52 - 4 leaves 62 for the title,
    // and 118 - 6 - 64 leaves 48 for the tagline. Change one and the other has to follow.
    page.TitleTxt = ui::Title(band.transform(), "TitleTxt", Place::fill({0, 52}, {0, 4}), "REXOPOLIS", 50);
    page.TaglineTxt = ui::Label(band.transform(), "TaglineTxt", Place::fill({0, 6}, {0, 64}), "", 28,
                                rexo::FontStyle::Regular);
    page.SponsorTxt = Sponsor(root.transform());
    rexo::GameObject& close = RoundClose(root.transform(), "InterstitialClose");
    CloseOn(close, page);
    page.CloseBtn = &close;
    // Uses the same anchor, offset and size as RoundClose, so the count stands exactly where the
    // close button is. Moving one means moving the other.
    page.CloseCountTxt =
        ui::Label(root.transform(), "CloseCountTxt", At({1, 1}, {-52, -48}, {72, 72}), "3", 36);
    return page;
}

// The clip: sky, sun, a skyline of buildings, the ground and a dinosaur made of rounded shapes.
void BuildClip(rexo::Transform& parent, RewardedVideoPage& page) {
    rexo::GameObject& clip = eui::element(parent, "Clip", Place::fill());
    eui::image(clip.transform(), "Sky", Place::fill(), {.color = kSky});
    eui::image(clip.transform(), "Sun", At({1, 1}, {-240, -150}, {130, 130}),
               {.sprite = "circle", .color = Color::rgb8(255, 226, 120)});
    rexo::GameObject& skyline = eui::element(clip.transform(), "Skyline", Place::fill({0, 150}, {0, 0}));
    const Color walls[] = {Color::rgb8(214, 150, 112), Color::rgb8(170, 178, 196), Color::rgb8(236, 188, 92),
                           Color::rgb8(196, 120, 104), Color::rgb8(150, 160, 180)};
    // Remainders vary the sizes without random numbers, so the skyline is the same on every run.
    // Heights fall in 150 to 319 and widths in 110 to 169; building 3 gets 150 + 219 % 170 = 199
    // by 110 + 111 % 60 = 161.
    for (int i = 0; i < 10; ++i) {
        float height = 150.0f + static_cast<float>((i * 73) % 170);
        float width = 110.0f + static_cast<float>((i * 37) % 60);
        auto& b = eui::image(skyline.transform(), "Building" + std::to_string(i),
                             Place::at({0, 0}, {0, 0}, {width, height}),
                             {.sprite = "panel", .color = walls[i % 5]});
        // Every building is placed at x 0 above; the second value is what spreads them, a tenth of
        // ClipWidth apart, so building 3 gets three tenths of the width.
        page.Buildings.push_back(
            {b.getComponent<rexo::UiRect>(), i * RewardedVideoPage::ClipWidth / 10, height});
        eui::image(b.transform(), "Windows", Place::fill({14, 20}, {14, 20}),
                   {.color = {palette::kWindow.r, palette::kWindow.g, palette::kWindow.b, 0.55f}});
    }
    eui::image(clip.transform(), "Ground", Place::at({0.5f, 0}, {0, 0}, {1400, 160}), {.color = kGround});
    // The body parts are children of this element and placed relative to it, so moving page.Dino
    // moves the whole animal.
    rexo::GameObject& dino = eui::element(clip.transform(), "Dino", Place::at({0, 0}, {420, 60}, {260, 200}));
    page.Dino = dino.getComponent<rexo::UiRect>();
    // Both legs share size, height and colour and differ only in x, 40 to either side of the
    // centre. The rect is returned so that the page can hold on to it.
    auto leg = [&](const char* name, float x) {
        return eui::image(dino.transform(), name, Place::centre({x, -40}, {44, 110}),
                          {.sprite = "pill", .color = kDinoDark})
            .getComponent<rexo::UiRect>();
    };
    page.BackLeg = leg("BackLeg", -40);
    eui::image(dino.transform(), "Tail", Place::centre({-150, 50}, {170, 56}),
               {.sprite = "pill", .color = kDinoGreen});
    eui::image(dino.transform(), "Body", Place::centre({0, 50}, {220, 140}),
               {.sprite = "circle", .color = kDinoGreen});
    // Created after the body, while the back leg comes before it, which puts the body between the
    // two legs.
    page.FrontLeg = leg("FrontLeg", 40);
    eui::image(dino.transform(), "Neck", Place::centre({95, 120}, {70, 110}),
               {.sprite = "pill", .color = kDinoGreen});
    eui::image(dino.transform(), "Head", Place::centre({140, 175}, {130, 86}),
               {.sprite = "pill", .color = kDinoGreen});
    eui::image(dino.transform(), "Eye", Place::centre({160, 192}, {22, 22}),
               {.sprite = "circle", .color = Color::white()});
    eui::image(dino.transform(), "Pupil", Place::centre({164, 192}, {10, 10}),
               {.sprite = "circle", .color = Color{0, 0, 0, 1}});
}

// Builds the page around the clip. Everything that must stay readable over the clip, such as the
// countdown, the progress bar and the buttons, is created after it.
RewardedVideoPage& BuildRewarded(rexo::Transform& canvas) {
    rexo::GameObject& root = ui::Page(canvas, "RewardedVideoAd", false, false);
    auto& page = root.addComponent<RewardedVideoPage>();
    eui::image(root.transform(), "Back", Place::fill(), {.color = Color{0, 0, 0, 1}});
    BuildClip(root.transform(), page);
    rexo::GameObject& top =
        ui::Panel(root.transform(), "CountdownPanel", At({0.5f, 1}, {0, -48}, {420, 64}), {0, 0, 0, 0.55f});
    page.CountdownTxt = ui::Title(top.transform(), "CountdownTxt", Place::fill(), "Reward in 5", 40);
    // Starts empty, matching a clip that has not begun.
    page.ProgressBar = &eui::bar(root.transform(), "ClipProgress", At({0.5f, 0}, {0, 18}, {1240, 16}),
                                 {.fill = kBadge, .amount = 0, .inset = 3});
    page.SponsorTxt = Sponsor(root.transform());
    CloseOn(RoundClose(root.transform(), "RewardedClose"), page);
    ui::Buttons buttons;
    ObjectRef collect = buttons.wide(root.transform(), "RewardedCollect", Place::centre({0, -40}, {420, 96}),
                                     "Collect reward", "icon_video", palette::kUiButtonAlt);
    // The collect button and the round one both end in AdPage::Close, which asks Completed() at
    // that moment. The reward therefore depends on how far the ad has run, not on which button was
    // pressed.
    CloseOn(*collect, page);
    page.CollectBtn = collect;
    return page;
}

void BuildToast(rexo::Transform& canvas, rexo::GameObject& service) {
    auto& group = eui::page(canvas, "Toast", At({0.5f, 0}, {0, 70}, {760, 74}));
    // Keeps the toast from taking clicks and touches meant for what lies under it.
    group.blocksPointers = false;
    rexo::GameObject& toast = group.gameObject();
    ui::Panel(toast.transform(), "ToastBack", Place::fill(), {0.08f, 0.06f, 0.1f, 0.88f});
    // Attached to the service object rather than to the toast, so the handler does not depend on
    // the toast object being active.
    auto& handler = service.addComponent<ToastHandler>();
    handler.ToastTxt = ui::Label(toast.transform(), "ToastTxt", Place::fill({20, 0}, {20, 0}), "", 30,
                                 rexo::FontStyle::Bold);
    handler.ToastObj = &toast;
    toast.addComponent<ToastAppearance>();
}

}  // namespace

void BuildAdOverlay(rexo::GameObject& service) {
    rexo::GameObject& canvas = eui::canvas("ServiceCanvas", kOverlaySortOrder);
    // Ties the canvas to the service object, so the two live and go together.
    canvas.transform().setParent(&service.transform(), false);
    canvas.setLayer(kLayerUi);
    auto& screen = canvas.addComponent<AdScreen>();
    // The pages are assigned after AdScreen is attached. That order works because
    // AdScreen::Present reads these references only when an ad is to be shown.
    screen.Interstitial = &BuildInterstitial(canvas.transform());
    screen.Rewarded = &BuildRewarded(canvas.transform());
    BuildToast(canvas.transform(), service);
}

}  // namespace game
