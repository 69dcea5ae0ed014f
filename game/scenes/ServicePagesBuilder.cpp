/*
 * Builds the pop-up pages for rating, sharing, leaving and the menu's advertisement on a canvas of
 * their own, and separately the promotion panels that sit on the menu's main page. Each public
 * function fills a struct of handles, runs the hooks registered for that struct type once the
 * struct is filled, and returns it. The code here only lays things out: what a press does, and
 * which of several overlapping objects is shown, is left to whoever receives the handles.
 */
#include "game/scenes/ServicePagesBuilder.h"

#include <string>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_builder.h"
#include "game/art/Palette.h"
#include "game/common/Layers.h"
#include "game/scenes/SceneHook.h"
#include "game/scenes/UiParts.h"

namespace game {
namespace {

using rexo::Color;
using rexo::FontStyle;
using rexo::GameObject;
using rexo::TextAlign;
using ui::Place;
namespace eui = rexo::ui;

constexpr Color kGreen = palette::kUiButtonAlt;
constexpr Color kBlue = palette::kUiButtonBlue;
constexpr Color kRed = Color::rgb8(214, 72, 64);
constexpr Color kStarEmpty = Color::rgb8(90, 80, 100);
constexpr Color kPopupPanel = Color::rgb8(48, 40, 58, 250);

// The name is a parameter because the pages differ: "CloseBtn" on the advertisement and share
// pages, "Close" on the rate page. Keep each name in step with any code that looks it up.
ObjectRef closeButton(ui::Buttons& b, rexo::Transform& panel, const char* name) {
    return b.round(panel, name, ui::At({1, 1}, {-28, -28}, {72, 72}), "icon_close", kRed);
}

// Called only for the menu. Elsewhere the menuAd handles are never assigned, so a hook has to look
// at inMenu or test them before use.
void menuAd(ServicePages& s, ui::Buttons& b, rexo::Transform& canvas) {
    GameObject& page = ui::Page(canvas, "MenuAdPage", true, true);
    s.menuAdPage = &page;
    GameObject& frame = ui::Panel(page.transform(), "Frame", Place::centre({0, 0}, {1040, 600}));
    // The picture starts without a texture, which has to be supplied later through menuAdImg. The
    // Button goes on the picture's own object, so the picture itself is what the player presses.
    auto& picture = eui::rawImage(frame.transform(), "MenuAdImg", Place::fill({20, 20}, {20, 20}), nullptr);
    picture.gameObject().addComponent<rexo::Button>();
    s.menuAdImg = &picture;
    ui::Label(frame.transform(), "AdTag", ui::At({0, 1}, {60, -34}, {90, 40}), "AD", 26, FontStyle::Bold,
              TextAlign::MiddleCenter, palette::kUiCoin);
    s.menuAdClose = closeButton(b, frame.transform(), "CloseBtn");
}

void exitPopUp(ServicePages& s, ui::Buttons& b, rexo::Transform& canvas) {
    // The listener is an empty element around the page, so the page can be switched off while its
    // parent stays active.
    s.exitListener = &eui::element(canvas, "ExitPopUp", Place::fill());
    GameObject& page = ui::Page(s.exitListener->transform(), "PopUp_NoAd", true);
    s.exitPopUp = &page;
    rexo::Transform& panel =
        ui::Panel(page.transform(), "Panel", Place::centre({}, {680, 400}), kPopupPanel).transform();
    ui::Title(panel, "Title", ui::At({0.5f, 1}, {0, -70}, {600, 80}), "LEAVE THE CITY?");
    ui::Label(panel, "Desc", ui::At({0.5f, 0.5f}, {0, 20}, {600, 90}),
              "Your progress is saved. The army will still be here when you come back.", 28,
              FontStyle::Regular);
    // Centres at -150 and 150 with a width of 270 leave a gap of 30 between the two buttons.
    s.exitYes = b.wide(panel, "Yes", ui::At({0.5f, 0}, {-150, 80}, {270, 86}), "QUIT", "icon_home", kRed);
    s.exitNo = b.wide(panel, "No", ui::At({0.5f, 0}, {150, 80}, {270, 86}), "PLAY ON", "icon_play", kGreen);
    // A child of the page, not of the panel, because it sits outside it: the panel ends at y =
    // -200 and this button's top edge is at -228.
    s.exitAd = b.wide(page.transform(), "ExitAd", Place::centre({0, -260}, {420, 64}), "MORE GAMES",
                      "icon_star", kBlue);
}

void ratePage(ServicePages& s, ui::Buttons& b, rexo::Transform& canvas) {
    GameObject& page = ui::Page(canvas, "RatePage", true, true);
    s.ratePage = &page;
    GameObject& panel = ui::Panel(page.transform(), "PopUp", Place::centre({}, {760, 480}), kPopupPanel);
    s.ratePanel = &panel;
    rexo::Transform& t = panel.transform();
    ui::Title(t, "Title", ui::At({0.5f, 1}, {0, -64}, {680, 80}), "ENJOYING REXOPOLIS?", 50);
    s.rateDesc = ui::Label(t, "Desc", ui::At({0.5f, 1}, {0, -130}, {640, 50}),
                           "Tap the stars to tell us how you like it", 30, FontStyle::Regular);
    for (int i = 0; i < 5; ++i) {
        // Stars are named from 1 but stored from 0, so "Star1" is stars[0]. Their centres run
        // -240, -120, 0, 120, 240, which leaves 16 between buttons 104 wide. The button's own
        // colour has alpha 0, so only the icons show.
        auto& star =
            eui::button(t, "Star" + std::to_string(i + 1), Place::centre({-240.0f + 120 * i, 10}, {104, 104}),
                        {.color = {1, 1, 1, 0}, .sprite = ""});
        // Neither icon is a raycast target, so a press goes to the star button and not to the
        // picture on it.
        ui::Icon(star.transform(), "EmptyStar", Place::centre({}, {96, 96}), "icon_star", kStarEmpty)
            ->raycastTarget = false;
        // Same place and size as the empty star and added after it, so switching this object on or
        // off changes how the star looks.
        ImageRef fill = ui::Icon(star.transform(), "FillStar", Place::centre({}, {96, 96}), "icon_star",
                                 palette::kUiCoin);
        fill->raycastTarget = false;
        s.stars[static_cast<size_t>(i)] = &star.gameObject();
        s.fillStars[static_cast<size_t>(i)] = &fill->gameObject();
    }
    s.rateBtn = b.wide(t, "RateBtn", ui::At({0.5f, 0}, {0, 80}, {320, 90}), "RATE NOW", "icon_star", kGreen);
    // Takes the same place and size as "RateBtn", so the two are alternatives and only one should
    // be active at a time.
    s.thankYouBtn =
        b.wide(t, "ThankYouBtn", ui::At({0.5f, 0}, {0, 80}, {320, 90}), "THANK YOU", "icon_heart", kBlue);
    s.rateClose = closeButton(b, t, "Close");
}

void sharePage(ServicePages& s, ui::Buttons& b, rexo::Transform& canvas) {
    GameObject& page = ui::Page(canvas, "SharePage", true, true);
    s.sharePage = &page;
    GameObject& panel = ui::Panel(page.transform(), "PopUp", Place::centre({}, {720, 440}), kPopupPanel);
    s.sharePanel = &panel;
    rexo::Transform& t = panel.transform();
    ui::Title(t, "Title", ui::At({0.5f, 1}, {0, -64}, {640, 80}), "SHARE THE FUN", 52);
    ui::Icon(t, "Heart", Place::centre({0, 40}, {110, 110}), "icon_heart", kRed);
    s.shareDesc = ui::Label(t, "Desc", ui::At({0.5f, 0.5f}, {0, -50}, {620, 70}),
                            "Show your friends the dinosaur that flattened a city!", 30, FontStyle::Regular);
    s.shareBtn = b.wide(t, "ShareBtn", ui::At({0.5f, 0}, {0, 76}, {320, 90}), "SHARE", "icon_plus", kGreen);
    s.shareClose = closeButton(b, t, "CloseBtn");
}

}  // namespace

// The world argument is unused, as eui::canvas is not given one. One local ui::Buttons makes the
// buttons of all the pages and is gone on return.
ServicePages BuildServicePages(rexo::World& /*w*/, bool inMenu) {
    ServicePages s;
    s.inMenu = inMenu;
    GameObject& canvas = eui::canvas("ServiceCanvas", 40);
    canvas.setLayer(kLayerUi);
    s.canvas = &canvas;
    ui::Buttons buttons;
    if (inMenu) menuAd(s, buttons, canvas.transform());
    ratePage(s, buttons, canvas.transform());
    sharePage(s, buttons, canvas.transform());
    exitPopUp(s, buttons, canvas.transform());
    // Hooks receive the struct by reference, so anything they change in it is also in the returned
    // value.
    Hook<ServicePages>().run(s);
    return s;
}

// Everything here is parented under mainPage, with no canvas of its own, so it is hidden and shown
// along with that page.
MenuPromotions BuildMenuPromotions(rexo::Transform& mainPage) {
    MenuPromotions m;
    ui::Buttons b;
    GameObject& mg = ui::Panel(mainPage, "MoreGames", ui::At({1, 0.5f}, {-190, 10}, {320, 230}));
    m.moreGames = &mg;
    ui::Label(mg.transform(), "Caption", ui::At({0.5f, 1}, {0, -26}, {280, 40}), "MORE GAMES", 30,
              FontStyle::Title);
    // The insets of 14 at the sides and bottom and 52 at the top leave a picture of 292 by 164 in
    // the 320 by 230 panel, with the caption above it.
    auto& picture = eui::rawImage(mg.transform(), "OtherGameImage", Place::fill({14, 14}, {14, 52}), nullptr);
    picture.gameObject().addComponent<rexo::Button>();
    m.moreGamesImage = &picture;
    m.moreGamesClose =
        b.round(mg.transform(), "Close", ui::At({1, 1}, {-14, -14}, {54, 54}), "icon_close", kRed);

    m.social = &eui::element(mainPage, "SocialBtns", ui::At({0, 0.5f}, {190, 10}, {340, 100}));
    struct Network {
        const char* name;
        const char* label;
        const char* icon;
        Color color;
    };
    // Row order sets the index in socialButtons and socialCoins: "YoutubeBtn" is 1 in both. Moving
    // a row changes which button an index means.
    const Network networks[4] = {
        {"FacebookBtn", "LIKE US", "icon_heart", Color::rgb8(66, 103, 178)},
        {"YoutubeBtn", "SUBSCRIBE", "icon_video", Color::rgb8(220, 40, 40)},
        {"TwitterBtn", "FOLLOW", "icon_plus", Color::rgb8(40, 160, 240)},
        {"InstagramBtn", "FOLLOW", "icon_camera", Color::rgb8(200, 60, 160)},
    };
    for (int i = 0; i < 4; ++i) {
        const Network& n = networks[i];
        // Each button fills the whole "SocialBtns" element, so the four lie on top of one another
        // and are meant to be shown singly through socialButtons.
        ObjectRef btn = b.wide(m.social->transform(), n.name, Place::fill(), n.label, n.icon, n.color);
        rexo::Transform& bt = btn->transform();
        GameObject& pill =
            ui::Panel(bt, "Reward", ui::At({0.5f, 0}, {0, -8}, {150, 44}), {0.1f, 0.08f, 0.12f, 0.85f});
        ui::Icon(pill.transform(), "Coin", ui::At({0, 0.5f}, {24, 0}, {32, 32}), "icon_coin");
        // The text starts 46 from the left to clear the coin icon. It reads "0" until the amount
        // is written through socialCoins.
        m.socialCoins[static_cast<size_t>(i)] =
            ui::Label(pill.transform(), "Coins", Place::fill({46, 0}, {8, 0}), "0", 28, FontStyle::Bold,
                      TextAlign::MiddleLeft, palette::kUiCoin);
        m.socialButtons[static_cast<size_t>(i)] = btn;
    }
    Hook<MenuPromotions>().run(m);
    return m;
}

}  // namespace game
