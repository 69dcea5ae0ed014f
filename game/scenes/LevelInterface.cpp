/*
 * Builds the level's whole interface as one tree of objects under a canvas and records in the
 * LevelScene the parts that play code needs later. BuildLevelInterface creates a short-lived
 * Builder and calls its steps in turn. They share the scene, the canvas transform and one button
 * collection, whose list goes to scene.buttons at the end. Siblings made later are drawn over
 * earlier ones, so the order of the calls is the layering: controls, reward markers, blood overlay
 * and large map, then the other pages. No press is handled here: other code finds a button through
 * a stored reference or by its name in the list.
 */
#include "game/scenes/LevelInterface.h"

#include "engine/core/world.h"
#include "engine/platform/log.h"
#include "engine/ui/control_button.h"
#include "engine/ui/image.h"
#include "game/art/Palette.h"
#include "game/scenes/RowPlates.h"
#include "game/scenes/UiParts.h"

namespace game {
namespace {

using rexo::Color;
using rexo::FontStyle;
using rexo::TextAlign;
using rexo::Vec2;
using ui::Place;
namespace eui = rexo::ui;

// The first three follow the palette, so a change there recolours these buttons; the red and the
// translucent backing are set here alone.
constexpr Color kGreen = palette::kUiButtonAlt;
constexpr Color kOrange = palette::kUiButton;
constexpr Color kBlue = palette::kUiButtonBlue;
constexpr Color kRed = Color::rgb8(220, 70, 60);
constexpr Color kRowBack{0.1f, 0.08f, 0.12f, 0.65f};
constexpr float kHintSeconds = 8;  // of play: the pages that pause the level pause it too

// Holds references to the scene and the canvas transform, so it must not outlive either. It is
// meant for a single build: takeButtons empties the collection that the other steps fill.
class Builder {
  public:
    Builder(LevelScene& s, rexo::GameObject& canvas) : s_(s), root_(canvas.transform()) {}

    // Places are an anchor in the parent (0 to 1, y upwards), an offset of the centre from it, and
    // a size. The pause button, for example, hangs on the top right corner at (-56, -56) with a
    // size of 84, so 56 - 42 = 14 units stay free at each edge. Anchoring to corners and edges
    // keeps the controls in place when the window changes shape.
    void hud(std::shared_ptr<rexo::Texture> map) {
        LevelHud& h = s_.hud;
        rexo::Transform& hud = eui::element(root_, "HUD", Place::fill()).transform();
        ui::Icon(hud, "Heart", ui::At({0, 1}, {36, -40}, {46, 46}), "icon_heart", palette::kHealth);
        // Short enough to stay clear of the timer on a 4:3 screen.
        h.healthBar =
            &eui::bar(hud, "HealthBar", ui::At({0, 1}, {222, -40}, {320, 30}), {.fill = palette::kHealthBar});
        h.damageTxt = ui::Label(hud, "Text_ScoreInGame", ui::At({0, 1}, {200, -84}, {320, 36}), "Damage   0",
                                28, FontStyle::Bold, TextAlign::MiddleLeft, palette::kUiCoin);
        // The backing comes first so that the clock and the digits are drawn on it. It reaches
        // from -125 to 125 around the middle; the clock takes -111 to -69 and the digits -70 to
        // 110.
        ui::Panel(hud, "TimerBack", ui::At({0.5f, 1}, {0, -40}, {250, 60}), kRowBack);
        ui::Icon(hud, "Clock", ui::At({0.5f, 1}, {-90, -40}, {42, 42}), "icon_clock");
        h.timerTxt = ui::Label(hud, "TimerTxt", ui::At({0.5f, 1}, {20, -40}, {180, 56}), "00 : 00", 44,
                               FontStyle::Title);
        h.targetCount = ui::Label(hud, "Text_TargetCount", ui::At({0.5f, 1}, {0, -112}, {260, 76}),
                                  "Target   \n0 / 0", 26);
        h.pauseBtn = buttons_.round(hud, "PauseBtn", ui::At({1, 1}, {-56, -56}, {84, 84}), "icon_pause");
        h.cameraBtn =
            buttons_.round(hud, "cameraBtn", ui::At({1, 1}, {-150, -56}, {84, 84}), "icon_camera", kBlue);
        h.zoomBtn = buttons_.round(hud, "zoomBtn", ui::At({1, 1}, {-244, -56}, {84, 84}), "icon_plus", kBlue);
        // Made before the map and 18 units larger, so that 9 units show as a border on each side.
        ui::Panel(hud, "MiniMapFrame", ui::At({1, 1}, {-122, -222}, {218, 218}), {0.1f, 0.08f, 0.12f, 0.85f});
        h.miniMap = &eui::rawImage(hud, "MiniMap", ui::At({1, 1}, {-122, -222}, {200, 200}), std::move(map));
        // The picture leaves pointers alone; presses belong to the clear button laid over the same
        // rectangle. Move or resize the frame, the picture and the button together.
        h.miniMap->raycastTarget = false;
        h.miniMapBtn = buttons_.clear(hud, "miniMap_btn", ui::At({1, 1}, {-122, -222}, {200, 200}));
        missionPanel(hud);
        // The stick and the fire button are made by the engine's control functions and not by the
        // shared collection, so scene.buttons lacks them. Code that goes through that list must
        // reach these two by their hud references.
        h.joystick = &eui::joystick(hud, "Joystick", ui::At({0, 0}, {175, 175}, {250, 250})).gameObject();
        h.fireBtn = &eui::controlButton(hud, "FireBtn", ui::At({1, 0}, {-150, 150}, {180, 180}),
                                        {.icon = "icon_fire"})
                         .gameObject();
        h.jumpBtn =
            buttons_.round(hud, "JumpBtn", ui::At({1, 0}, {-340, 96}, {120, 120}), "icon_jump", kGreen);
        // The hint stands above the stick, jump and fire buttons at every window shape and leaves after a few
        // seconds of play (or at its close button).
        rexo::GameObject& hint = ui::Panel(hud, "Hint", ui::At({0.5f, 0}, {0, 210}, {480, 56}), kRowBack);
        // The right margin of 70 keeps the words off the close button, which reaches 32 + 23 = 55
        // units in from the right edge.
        ui::Label(hint.transform(), "Text", Place::fill({16, 0}, {70, 0}),
                  "Smash everything: the army is coming!", 22, FontStyle::Regular);
        buttons_.round(hint.transform(), "closeBtn", ui::At({1, 0.5f}, {-32, 0}, {46, 46}), "icon_close",
                       kRed);
        // The destruction is scheduled at once, while the hint is being built. The hud keeps no
        // reference to the hint, because it does not last.
        hint.world().destroy(hint, kHintSeconds);
        pickupTexts(hud);
        h.helpText = ui::Label(hud, "MyHelpText", ui::At({0.5f, 0}, {0, 18}, {700, 24}), "", 18,
                               FontStyle::Regular, TextAlign::MiddleCenter, {1, 1, 1, 0.6f});
        // The diagnostics line shows only while diagnostics are on.
        h.helpText->gameObject().setActive(rexo::log::enabled());
    }

    // The backing and the three texts share one rectangle and all start inactive, so a pick-up has
    // to switch on both the panel and its own text. Two texts active together would overprint each
    // other. The panel is made first to lie beneath them.
    void pickupTexts(rexo::Transform& hud) {
        LevelHud& h = s_.hud;
        const Place at = ui::At({0.5f, 1}, {0, -196}, {440, 58});
        rexo::GameObject& panel = ui::Panel(hud, "PickupPanel", at, kRowBack);
        // The hud stores the image component, not the object; go through its gameObject to switch
        // the panel on or off.
        h.pickupPanel = panel.getComponent<rexo::Image>();
        panel.setActive(false);
        auto text = [&](const char* name, const char* words, Color color) {
            TextRef t = ui::Label(hud, name, at, words, 30, FontStyle::Bold, TextAlign::MiddleCenter, color);
            t->gameObject().setActive(false);
            return t;
        };
        h.coinsText = text("CashDisplayText", "+1000 coins", palette::kUiCoin);
        h.energyText = text("EnergyBar", "+1 energy", Color::rgb8(120, 230, 150));
        h.healthText = text("RefillEnergy", "Health refilled", Color::white());
    }

    // The in-level rows: each an icon image whose second child holds the text; the panel folds between local
    // heights 18 and 150 of its holder.
    void missionPanel(rexo::Transform& hud) {
        // The holder stays fixed at the left edge and only the panel inside it moves, so the fold
        // heights do not depend on the window. The panel starts at 18, one end of that range.
        rexo::Transform& holder =
            eui::element(hud, "MissionHolder", ui::At({0, 0.5f}, {190, 150}, {320, 10})).transform();
        rexo::GameObject& panel = eui::element(holder, "MissionPanel", Place::centre({0, 18}, {320, 10}));
        s_.hud.missionPanel = &panel;
        s_.hud.missionPanelBtn =
            buttons_.wide(panel.transform(), "MissionBtn", ui::At({0.5f, 0.5f}, {-60, 24}, {190, 44}),
                          "Missions", "", kBlue);
        // Keeps each row together with its backing plate. The plate is a sibling of the row, not a
        // child: it has to be drawn beneath the row's icon, and as a child it would also upset the
        // child order by which the text is found.
        RowPlates& plates = panel.addComponent<RowPlates>();
        for (int i = 0; i < 4; ++i) {
            // Rows step down by 48 from -30, so the fourth lies at -174. The plates are 44 high
            // and use the same step, which leaves 4 units between them; change both formulas
            // together.
            Place at = ui::At({0.5f, 0.5f}, {-120, -30 - 48.0f * i}, {42, 42});
            auto& plate = eui::image(panel.transform(), "RowBack" + std::to_string(i + 1),
                                     ui::At({0.5f, 0.5f}, {10, -30 - 48.0f * i}, {320, 44}),
                                     {.sprite = "pill", .color = kRowBack, .catchesPointers = false});
            auto& row = eui::image(panel.transform(), "MissionRow" + std::to_string(i + 1), at,
                                   {.sprite = "circle", .preserveAspect = true, .catchesPointers = false});
            // Has to be made before the text, which must remain the second child. It is only
            // switched off, so it still counts as the first.
            ui::Icon(row.transform(), "Tick", ui::At({1, 0}, {-4, 4}, {22, 22}), "icon_star",
                     palette::kUiCoin)
                ->gameObject()
                .setActive(false);
            // Anchored to the icon's right edge: the centre at 134 less half the width of 250
            // starts the words 9 units beyond the icon.
            TextRef text = ui::Label(row.transform(), "Text", ui::At({1, 0.5f}, {134, 0}, {250, 50}), "", 20,
                                     FontStyle::Bold, TextAlign::MiddleLeft);
            s_.hud.missionRows[static_cast<size_t>(i)] = {&row.gameObject(), text};
            plates.rows.emplace_back(row.gameObject(), plate.gameObject());
        }
    }

    // Builds two pages, the mission preview and the help page after it, so help is drawn on top
    // when both are active.
    void preview() {
        LevelPages& p = s_.pages;
        rexo::GameObject& page = ui::Page(root_, "MissionPreview", true);
        p.preview = &page;
        rexo::GameObject& panel = ui::Panel(page.transform(), "Panel", Place::centre({0, 10}, {780, 540}));
        TextRef title =
            ui::Title(panel.transform(), "Title", ui::At({0.5f, 1}, {0, -56}, {600, 70}), "MISSION");
        p.missionTimeTxt = ui::Label(panel.transform(), "MissionTime_txt",
                                     ui::At({0.5f, 1}, {0, -122}, {700, 44}), "", 26, FontStyle::Bold);
        for (int i = 0; i < 4; ++i) {
            auto& row = eui::image(panel.transform(), "Mission" + std::to_string(i + 1),
                                   ui::At({0.5f, 1}, {-260, -200 - 68.0f * i}, {58, 58}),
                                   {.sprite = "circle", .preserveAspect = true, .catchesPointers = false});
            // The only child of its row, since preview rows have no tick; code that fills both
            // kinds of row must not assume the same child index.
            TextRef text = ui::Label(row.transform(), "Text", ui::At({1, 0.5f}, {260, 0}, {480, 56}), "", 28,
                                     FontStyle::Bold, TextAlign::MiddleLeft);
            p.previewRows[static_cast<size_t>(i)] = {&row.gameObject(), text};
            // The entry groups only list objects here; nothing is moved or scaled while building.
            // Rows join in order from top to bottom.
            p.previewEntry.fromLeft_obj.emplace_back(&row.gameObject());
        }
        // Buttons that hide their page are the page's own children.
        p.missionContinue = buttons_.wide(page.transform(), "MissionContinue",
                                          Place::centre({0, -198}, {300, 84}), "PLAY", "icon_play", kGreen);
        rexo::GameObject& tip =
            ui::Panel(page.transform(), "Tip", Place::centre({0, -320}, {640, 70}), kRowBack);
        ui::Label(tip.transform(), "Text", Place::fill({20, 0}, {80, 0}),
                  "Tip: eat people and trample houses for points!", 22, FontStyle::Regular);
        // A child of the tip rather than of the page, unlike the button above.
        buttons_.round(tip.transform(), "closehelp", ui::At({1, 0.5f}, {-36, 0}, {52, 52}), "icon_close",
                       kRed);
        p.previewEntry.movefrom_obj = {&title->gameObject()};
        p.previewEntry.scalefrom_obj = {&panel};
        p.previewEntry.fromDown_obj = {p.missionContinue};
        p.previewEntry.fromRight_obj = {&p.missionTimeTxt->gameObject()};

        rexo::GameObject& help = ui::Page(root_, "HelpPage", true);
        p.help = &help;
        rexo::GameObject& hp = ui::Panel(help.transform(), "Panel", Place::centre({}, {760, 480}));
        ui::Title(hp.transform(), "Title", ui::At({0.5f, 1}, {0, -56}, {600, 70}), "HOW TO PLAY");
        // The margins are left and bottom, then right and top. The 130 at the bottom clears the
        // button below, whose top is 102 units above the panel's bottom edge; the 100 at the top
        // clears the title, which ends at 91.
        ui::Label(hp.transform(), "Text", Place::fill({50, 130}, {50, 100}),
                  "Walk, turn: arrow keys, WASD, the stick or a pad's left stick\n"
                  "Jump: Space, JUMP or pad A\n"
                  "Shoot: hold Ctrl, FIRE or the pad's right trigger\n"
                  "Look around: drag the view\n"
                  "Buttons: Tab or the d-pad, then Return or pad A\n\n"
                  "Stomp the city, eat the people and beat the army in time!",
                  24, FontStyle::Regular);
        buttons_.wide(help.transform(), "HelpcloseBtn", Place::centre({0, -178}, {300, 80}), "GOT IT", "",
                      kGreen);
    }

    // Only the sound button and its caption get references of their own. The others are reached by
    // name through scene.buttons, so renaming one cuts it off from its handler.
    void pause() {
        LevelPages& p = s_.pages;
        rexo::GameObject& page = ui::Page(root_, "PausePage", true);
        p.pause = &page;
        rexo::Transform& t = page.transform();
        ui::Panel(t, "Panel", Place::centre({}, {560, 560}));
        ui::Title(t, "Title", Place::centre({0, 220}, {500, 70}), "PAUSED");
        buttons_.wide(t, "closeBtnPause", Place::centre({0, 120}, {380, 76}), "RESUME", "icon_play", kGreen);
        buttons_.wide(t, "retryLevel", Place::centre({0, 30}, {380, 76}), "RETRY", "icon_retry");
        buttons_.wide(t, "Home_btn", Place::centre({0, -60}, {380, 76}), "HOME", "icon_home", kBlue);
        buttons_.wide(t, "Moregames_btn", Place::centre({-95, -150}, {186, 70}), "MORE", "icon_star", kBlue);
        p.pauseSound =
            buttons_.wide(t, "SoundBtn", Place::centre({95, -150}, {186, 70}), "", "icon_sound", kBlue);
        // The sound state is written in this separate label under the button, which itself carries
        // just the icon.
        p.pauseSoundCaption =
            ui::Label(t, "SoundCaption", Place::centre({95, -226}, {200, 30}), "Sound on", 22);
    }

    // Builds the fail pop-up and then the mission complete page. In the pop-up, the message panel
    // and the pair of answer buttons are siblings with separate references, so each can be shown
    // or moved without the other.
    void failPopup() {
        LevelPages& p = s_.pages;
        rexo::GameObject& page = ui::Page(root_, "FailPopup", true);
        p.failPopup = &page;
        rexo::GameObject& top =
            ui::Panel(page.transform(), "PopUpLevelFail", Place::centre({0, 70}, {640, 300}));
        p.popUpLevelFail = &top;
        ui::Title(top.transform(), "Title", ui::At({0.5f, 1}, {0, -60}, {560, 70}), "OH NO!");
        p.failMsgTxt = ui::Label(top.transform(), "Failmsg_txt", ui::At({0.5f, 0.5f}, {0, -30}, {560, 60}),
                                 "Watch Video to Get Time", 30);
        rexo::GameObject& bottom =
            eui::element(page.transform(), "PopUpLevel2Fail", Place::centre({0, -160}, {640, 120}));
        p.popUpLevel2Fail = &bottom;
        p.failWatchBtn = buttons_.wide(bottom.transform(), "WatchVideoBtn",
                                       Place::centre({-165, 0}, {320, 84}), "CONTINUE", "icon_video", kGreen);
        p.failDeclineBtn = buttons_.wide(bottom.transform(), "NoThanksBtn",
                                         Place::centre({165, 0}, {320, 84}), "NO THANKS", "icon_close", kRed);

        rexo::GameObject& done = ui::Page(root_, "MissionCompletePage", true);
        p.missionComplete = &done;
        rexo::Transform& mp = ui::Panel(done.transform(), "Panel", Place::centre({}, {600, 320})).transform();
        ui::Title(mp, "Title", ui::At({0.5f, 1}, {0, -70}, {560, 70}), "MISSION COMPLETE");
        p.missionCompleteClose =
            buttons_.wide(done.transform(), "MissionCompleteClose", Place::centre({0, -90}, {300, 80}),
                          "GO ON", "icon_play", kGreen);
    }

    // A figure row of the complete page: a caption on the left, the number on the right.
    TextRef figure(rexo::Transform& panel, const char* name, const char* caption, float y, EntryGroups& e) {
        // The row takes the name with "Row" added and the number takes the plain name:
        // "LevelScoreRow" holds "LevelScore". Measured from the right edge, the number fills 0 to
        // 200, the coin 200 to 240, and the caption's margin of 240 ends it where the coin begins.
        rexo::GameObject& row =
            eui::element(panel, std::string(name) + "Row", ui::At({0.5f, 1}, {0, y}, {560, 56}));
        ui::Label(row.transform(), "Caption", Place::fill({0, 0}, {240, 0}), caption, 30, FontStyle::Bold,
                  TextAlign::MiddleLeft);
        ui::Icon(row.transform(), "Coin", ui::At({1, 0.5f}, {-220, 0}, {40, 40}), "icon_coin");
        TextRef value = ui::Label(row.transform(), name, ui::At({1, 0.5f}, {-100, 0}, {200, 56}), "0", 34,
                                  FontStyle::Bold, TextAlign::MiddleRight, palette::kUiCoin);
        // Calling this also enrols the row for the page's entry, so the order of the calls is the
        // order in the group.
        e.fromLeft_obj.emplace_back(&row);
        return value;
    }

    void results() {
        LevelPages& p = s_.pages;
        rexo::GameObject& win = ui::Page(root_, "LevelCompletePage", true);
        p.levelComplete = &win;
        rexo::GameObject& panel = ui::Panel(win.transform(), "Panel", Place::centre({0, 0}, {720, 600}));
        rexo::Transform& pt = panel.transform();
        TextRef title = ui::Title(pt, "Title", ui::At({0.5f, 1}, {0, -60}, {640, 80}), "LEVEL COMPLETE", 60);
        p.lcEntry.movefrom_obj = {&title->gameObject()};
        // This assignment replaces the whole list, so it must come before the loop that appends
        // the three stars, which stand at -110, 0 and 110.
        p.lcEntry.scalefrom_obj = {&panel};
        for (int k = 0; k < 3; ++k)
            p.lcEntry.scalefrom_obj.emplace_back(
                &ui::Icon(pt, "Star" + std::to_string(k + 1),
                          ui::At({0.5f, 1}, {-110.0f + 110 * k, -150}, {90, 90}), "icon_star",
                          palette::kUiCoin)
                     ->gameObject());
        p.lcLevelScore = figure(pt, "LevelScore", "Level reward", -240, p.lcEntry);
        p.lcCoinsEarned = figure(pt, "Coinsearned", "Damage reward", -300, p.lcEntry);
        p.lcRewardCoins = figure(pt, "RewardCoins", "Total", -370, p.lcEntry);
        // The balance sits in the panel, clear of the level's buttons in the corners.
        p.lcCoinsTxt = ui::CoinCounter(pt, ui::At({0.5f, 1}, {0, -440}, {240, 56}));
        // The stored text is only the number inside the counter; its parent is listed so that the
        // counter enters as a whole.
        p.lcEntry.fromRight_obj = {&p.lcCoinsTxt->transform().parent()->gameObject()};
        // This button and the next are kept only as locals for the entry group, and are otherwise
        // found by name. The pair sits left of the middle, from -265 to 215, to leave room for the
        // share button, which starts at 262.
        ObjectRef next = buttons_.wide(pt, "Nextlevel", ui::At({0.5f, 0}, {-150, 70}, {230, 84}), "NEXT",
                                       "icon_next", kGreen);
        ObjectRef select = buttons_.wide(pt, "charaselect", ui::At({0.5f, 0}, {100, 70}, {230, 84}), "DINOS",
                                         "icon_home", kBlue);
        p.lcShareBtn =
            buttons_.round(pt, "ShareBtn", ui::At({1, 0}, {-60, 60}, {76, 76}), "icon_heart", kBlue);
        p.lcEntry.fromDown_obj = {next, select, p.lcShareBtn};

        rexo::GameObject& lose = ui::Page(root_, "LevelFailPage", true);
        p.levelFail = &lose;
        rexo::GameObject& lp = ui::Panel(lose.transform(), "Panel", Place::centre({}, {640, 460}));
        TextRef lt =
            ui::Title(lp.transform(), "Title", ui::At({0.5f, 1}, {0, -64}, {600, 80}), "LEVEL FAILED", 60);
        ImageRef sad =
            ui::Icon(lp.transform(), "Icon", ui::At({0.5f, 1}, {0, -180}, {120, 120}), "icon_clock", kRed);
        p.lfCoinsTxt = ui::CoinCounter(lp.transform(), ui::At({0.5f, 1}, {0, -290}, {240, 56}));
        ObjectRef retry =
            buttons_.wide(lp.transform(), "Retrylevel", ui::At({0.5f, 0}, {-135, 70}, {250, 84}), "RETRY",
                          "icon_retry", kGreen);
        ObjectRef home = buttons_.wide(lp.transform(), "Home", ui::At({0.5f, 0}, {135, 70}, {250, 84}),
                                       "HOME", "icon_home", kBlue);
        p.lfEntry.movefrom_obj = {&lt->gameObject()};
        p.lfEntry.scalefrom_obj = {&lp, &sad->gameObject()};
        p.lfEntry.fromRight_obj = {&p.lfCoinsTxt->transform().parent()->gameObject()};
        p.lfEntry.fromDown_obj = {retry, home};
    }

    // Must run before the other pages are built, as the blood overlay has to lie beneath them. The
    // large map is made here too, so those pages are also drawn over it.
    void overlays(std::shared_ptr<rexo::Texture> map) {
        LevelPages& p = s_.pages;
        // Starts with an alpha of 0 and is made visible by raising it. It covers the whole screen,
        // so it must not catch pointers, or the controls beneath would stop answering even while
        // it is invisible.
        auto& blood =
            eui::image(root_, "BloodEffect", Place::fill(),
                       {.sprite = "shadow", .color = {0.75f, 0.02f, 0.02f, 0}, .catchesPointers = false});
        p.bloodEffect = &blood.gameObject();
        p.bloodImage = &blood;
        rexo::GameObject& legend = ui::Page(root_, "LegendMap", true);
        p.legendMap = &legend;
        p.legendMapImage =
            &eui::rawImage(legend.transform(), "BigMap", Place::centre({}, {640, 640}), std::move(map));
        // Covers the map picture exactly, and is made before the corner buttons so that they stay
        // on top wherever a narrow window makes them overlap it.
        buttons_.clear(legend.transform(), "legendMap_btn", Place::centre({}, {640, 640}));
        // The pause page has a button of the same name, so a search of scene.buttons by this name
        // alone finds two; tell them apart by their page.
        buttons_.round(legend.transform(), "closeBtnPause", ui::At({1, 1}, {-60, -60}, {90, 90}),
                       "icon_close", kRed);
        buttons_.round(legend.transform(), "ZoomIn", ui::At({1, 0}, {-60, 170}, {90, 90}), "icon_plus",
                       kBlue);
        buttons_.wide(legend.transform(), "ZoomOut", ui::At({1, 0}, {-60, 60}, {90, 90}), "-", "", kBlue);
    }

    // Moves the list out, so call it once and last: a button made afterwards would be missing from
    // the scene's list.
    std::vector<ObjectRef> takeButtons() { return std::move(buttons_.all()); }

  private:
    LevelScene& s_;
    rexo::Transform& root_;
    ui::Buttons buttons_;
};

}  // namespace

// Fills scene.hud, scene.pages and scene.buttons. The canvas must already exist; the scene's own
// canvas reference is not set here.
void BuildLevelInterface(LevelScene& scene, rexo::GameObject& canvas, std::shared_ptr<rexo::Texture> map) {
    Builder b(scene, canvas);
    // Passes a copy of the pointer, so the minimap and the large map share one texture; each step
    // then moves its own copy into its image.
    b.hud(map);
    // Reward markers fly over the controls.
    scene.hud.rewardLayer = &rexo::ui::element(canvas.transform(), "RewardMarkers", ui::Place::fill());
    // The blood overlay lies over the controls and under the pages.
    b.overlays(map);
    b.preview();
    b.pause();
    b.failPopup();
    b.results();
    scene.buttons = b.takeButtons();
}

}  // namespace game
