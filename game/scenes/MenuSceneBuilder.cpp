/*
 * Builds the menu: a street with a dinosaur for the background, a far-off showroom holding the
 * dinosaur models, and the interface pages, all collected in a MenuScene. Pages writes each page's
 * parts into that struct while one shared button collection grows, and the collection is moved out
 * once the last page stands. The hooks run at the end on the filled struct. Separately,
 * StartMakingMenuArt asks a background thread for the same houses, dinosaurs and level pictures
 * that the build asks for, and drops the results, so its use lies in what the art functions keep.
 */
#include "game/scenes/MenuSceneBuilder.h"

#include <algorithm>
#include <string>
#include <thread>
#include <tuple>
#include <utility>

#include "engine/anim/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/physics/collision_layers.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/art/Buildings.h"
#include "game/art/Dinosaurs.h"
#include "game/art/LevelPictures.h"
#include "game/art/MeshCache.h"
#include "game/art/Palette.h"
#include "game/art/Parallel.h"
#include "game/art/Props.h"
#include "game/art/Shapes.h"
#include "game/art/ShutterPicture.h"
#include "game/art/Sounds.h"
#include "game/common/Layers.h"
#include "game/data/DinoCatalogue.h"
#include "game/data/LevelTable.h"
#include "game/scenes/DinoBodies.h"
#include "game/scenes/MenuParts.h"
#include "game/scenes/SceneHook.h"
#include "game/scenes/SceneLook.h"
#include "game/scenes/SceneObjects.h"
#include "game/scenes/ServicePagesBuilder.h"
#include "game/scenes/UiParts.h"

namespace game {
namespace {

using rexo::Color;
using rexo::FontStyle;
using rexo::GameObject;
using rexo::Quat;
using rexo::TextAlign;
using rexo::Vec3;
using rexo::World;
using ui::Place;
namespace eui = rexo::ui;
namespace mk = rexo::meshkit;

constexpr Color kGreen = palette::kUiButtonAlt;
constexpr Color kBlue = palette::kUiButtonBlue;
const Vec3 kShowroom{0, 0, 1000};  // the stage stands far from the street

constexpr int kStreetHouses = 8;  // on each side

// Shared by street() and the art worker, so both ask for identical houses. Every third k is a
// shop, and the height cycles through 10, 14 and 18. For k = 4 on the right: 4 % 3 = 1 gives a
// townhouse, (4 + 1) % 3 = 2 gives height 18, and the last argument is 9. That argument differs
// for each house of the street.
std::shared_ptr<rexo::Mesh> streetHouse(int k, bool right) {
    return art::HouseMesh(k % 3 ? BuildingStyle::Townhouse : BuildingStyle::Shop,
                          {12, 10.0f + 4 * ((k + right) % 3), 12}, k * 2 + right);
}

// A short street with houses, trees and lamps, and the first dinosaur in the middle of it.
void street(World& w) {
    GameObject& s = ObjectAt(w, "MenuStreet", nullptr, {});
    s.addComponent<rexo::MeshRenderer>(art::CachedMesh("menu.street", [] {
        mk::Builder b;
        // The flat pieces lie at slightly different heights, asphalt at 0.02 and lane marks at
        // 0.035, because surfaces at the same height would flicker through each other.
        b.add(art::FlatRect(-60, -20, 60, 120, 0.02f, palette::kAsphalt));
        for (float x : {-13.0f, 13.0f}) b.add(mk::box({6, 0.15f, 140}, palette::kSidewalk), {x, 0.075f, 50});
        // Dashes 3.5 long start every 8 units, from -16 to 112. The last one ends at 115.5, before
        // the asphalt stops at 120.
        for (float z = -16; z < 118; z += 8)
            b.add(art::FlatRect(-0.15f, z, 0.15f, z + 3.5f, 0.035f, palette::kLaneMark));
        return b.build();
    }));
    for (int k = 0; k < kStreetHouses; ++k)
        for (float side : {-1.0f, 1.0f}) {
            // Houses stand every 14 units from z = 10 to 108, which leaves 2 between footprints of
            // 12. The yaw of -90 on the right and 90 on the left turns local +z toward the street.
            GameObject& h = ObjectAt(w, "House", &s.transform(), {side * 24, 0, 10.0f + k * 14});
            h.transform().setLocalEulerAngles({0, side > 0 ? -90.0f : 90.0f, 0});
            h.addComponent<rexo::MeshRenderer>(streetHouse(k, side > 0));
        }
    for (int k = 0; k < 9; ++k)
        for (float side : {-1.0f, 1.0f}) {
            // Even k gives a tree and odd k a lamp, so each side gets five trees and four lamps.
            // At x = 14 they stand on the sidewalk, which spans 10 to 16.
            PropKind kind = k % 2 ? PropKind::StreetLight : PropKind::TreeBig;
            const art::PropModel& m = art::PropModelOf(kind, k);
            GameObject& p = ObjectAt(w, "Prop", &s.transform(), {side * 14, 0, 4.0f + k * 12});
            p.transform().setLocalEulerAngles({0, side > 0 ? -90.0f : 90.0f, 0});
            p.addComponent<rexo::MeshRenderer>(m.mesh).setBlobShadow(m.shadow);
            m.children.build(p);
        }
    GameObject& star = ObjectAt(w, "MenuDino", &s.transform(), {3, 0, 26});
    star.transform().setLocalEulerAngles({0, 145, 0});
    star.transform().setLocalScale(Vec3::one() * 1.6f);
    const art::DinoPlan& plan = art::DinoPlanByKey(DinoCatalogue::Get().dino(0).body);
    art::DinoRig(plan).build(star, true);
    auto& clips = star.addComponent<rexo::ClipPlayer>();
    clips.addClip("IdleNew", art::DinoClipsOf(plan).idle);
    // Must be the name the clip was added under in the line above.
    clips.setDefaultState("IdleNew");
}

void cameras(World& w, MenuScene& m) {
    // A bare marker for the menu view. The camera copies its position and rotation but is not its
    // child, so the marker keeps the starting pose when the camera moves.
    GameObject& pos = ObjectAt(w, "Pos_AtMenu", nullptr, {-6, 5, 0});
    pos.transform().lookAt({2, 6, 30});
    m.posAtMenu = &pos;
    GameObject& cam = ObjectAt(w, "MenuCamera", nullptr, pos.transform().position());
    cam.transform().setRotation(pos.transform().rotation());
    cam.setTag("MainCamera");
    auto& c = cam.addComponent<rexo::Camera>();
    c.setFieldOfView(55);
    c.setCullingMask(
        ~(rexo::layerBit(kLayerShowroom) | rexo::layerBit(kLayerMiniMap) | rexo::layerBit(kLayerBigMap)));
    m.myGameCam = &cam;

    GameObject& stage = ObjectAt(w, "Showroom", nullptr, kShowroom);
    stage.setLayer(kLayerShowroom);
    stage.addComponent<rexo::MeshRenderer>(art::CachedMesh("menu.stage", [] {
        mk::Builder b;
        // The two discs top out at 0.6 and 0.64, so the narrower paving shows above the stone rim.
        // The dinosaurs below are placed at 0.64 to stand on it; change these heights together.
        b.add(mk::cylinder(13, 0.6f, palette::kStone, 24), {0, 0.3f, 0});
        b.add(mk::cylinder(11.5f, 0.64f, palette::kPaving, 24), {0, 0.32f, 0});
        b.add(art::FlatRect(-120, -80, 120, 120, 0, palette::kParkGrass));
        // Fourteen bushes on an arc of radius 34, from -80 to 76 degrees. Since the cosine stays
        // positive there, they all lie behind the stage as seen from the showroom camera at z =
        // -20.
        for (int k = 0; k < 14; ++k) {
            float a = (-80 + k * 12.0f) * rexo::mathf::kDeg2Rad;
            b.add(art::Ellipsoid({4, 5, 4}, k % 2 ? palette::kLeaves : palette::kLeavesLight, 4, 7),
                  {std::sin(a) * 34, 4, std::cos(a) * 34 + 6});
        }
        return b.build();
    }));
    for (int i = 0; i < kDinoCount; ++i) {
        ObjectRef d = BuildShowroomDino(w, stage.transform(), i);
        // All models share this one spot, so they would overlap if more than one were shown.
        d->transform().setLocalPosition({0, 0.64f, 0});
        d->transform().setLocalEulerAngles({0, 215, 0});
        m.dinosaurs[static_cast<size_t>(i)] = d;
    }
    GameObject& show = ObjectAt(w, "Cam_Upgrade", nullptr, kShowroom + Vec3{0, 6, -20});
    show.transform().lookAt(kShowroom + Vec3{0, 3.3f, 0});
    auto& sc = show.addComponent<rexo::Camera>();
    sc.setFieldOfView(42);
    sc.setDepth(1);
    // The mirror image of the menu camera's mask, which leaves this layer out: neither view shows
    // the other's set. The camera starts disabled, so the street is what the menu opens with.
    sc.setCullingMask(rexo::layerBit(kLayerShowroom));
    sc.setEnabled(false);
    m.camUpgrade = &sc;
}

// Builds the pages under one canvas and stores their parts in the MenuScene. It keeps references
// to both, so they must outlive it. Buttons made through buttons_ gather there across pages, which
// is why one Pages object has to build them all before takeButtons() is called.
class Pages {
  public:
    Pages(MenuScene& m, rexo::Transform& canvas) : m_(m), root_(canvas) {}

    // A page of the menu, kept in slot; its transform is where the page's parts go.
    rexo::Transform& open(ObjectRef& slot, const char* name, bool dim) {
        GameObject& page = ui::Page(root_, name, dim);
        slot = &page;
        return page.transform();
    }

    TextRef coins(rexo::Transform& page) {
        TextRef t = ui::CoinCounter(page, ui::At({1, 1}, {-150, -50}, {250, 64}));
        // Registers the counter in the shared list as well as returning it, so a change of the
        // coin total can reach the displays of all pages. A counter made without this method would
        // be missed.
        m_.textTotalCoins.push_back(t);
        return t;
    }

    void main() {
        MenuMainPage& p = m_.main;
        rexo::Transform& t = open(p.page, "Menu_Ui", false);
        // Below the coin counter's height, so the two stay apart on a 4:3 screen too.
        TextRef title = ui::Title(t, "Title", ui::At({0.5f, 1}, {0, -140}, {760, 110}), "REXOPOLIS", 100);
        TextRef tag = ui::Label(t, "Tagline", ui::At({0.5f, 1}, {0, -222}, {800, 44}),
                                "Stomp the city. Beat the army.", 32);
        p.coinsTxt = coins(t);
        ObjectRef play = buttons_.wide(t, "MenuPlay", ui::At({0.5f, 0}, {0, 200}, {360, 110}), "PLAY",
                                       "icon_play", kGreen);
        ObjectRef quick = buttons_.wide(t, "ls_selection", ui::At({0.5f, 0}, {0, 90}, {300, 76}),
                                        "QUICK PLAY", "icon_next", kBlue);
        ObjectRef settings =
            buttons_.round(t, "set_btn", ui::At({0, 0}, {70, 70}, {96, 96}), "icon_settings", kBlue);
        p.rateBtn = buttons_.round(t, "rateBtn", ui::At({0, 0}, {180, 70}, {96, 96}), "icon_star");
        ObjectRef moreGames =
            buttons_.round(t, "MoreGamesBtn", ui::At({0, 0}, {290, 70}, {96, 96}), "icon_plus", kBlue);
        p.playBtn = play;
        p.title = &title->gameObject();
        p.entry.movefrom_obj = {&title->gameObject(), &tag->gameObject()};
        p.entry.scalefrom_obj = {play};
        p.entry.fromLeft_obj = {settings, p.rateBtn, moreGames};
        p.entry.fromDown_obj = {quick};
        // The text's parent is the counter's own object; using it brings in the whole counter and
        // not just the number.
        p.entry.fromRight_obj = {&p.coinsTxt->transform().parent()->gameObject()};
    }

    void dinos() {
        MenuDinoPage& p = m_.dinos;
        rexo::Transform& t = open(p.page, "Upgrade_Ui", false);
        TextRef title =
            ui::Title(t, "Title", ui::At({0.5f, 1}, {0, -56}, {560, 64}), "CHOOSE YOUR DINOSAUR", 38);
        p.coinsTxt = coins(t);
        ObjectRef back =
            buttons_.round(t, "Back_btn", ui::At({0, 1}, {60, -56}, {90, 90}), "icon_back", kBlue);
        GameObject& plate = ui::Panel(t, "NamePlate", ui::At({0.5f, 0}, {0, 190}, {520, 86}));
        p.dinoNameTxt = ui::Label(plate.transform(), "DinoName_txt", Place::fill(), "", 44, FontStyle::Title);
        ObjectRef prev =
            buttons_.round(t, "PrevDino", ui::At({0, 0.5f}, {110, 0}, {120, 120}), "icon_prev", kBlue);
        ObjectRef next =
            buttons_.round(t, "NextDino", ui::At({1, 0.5f}, {-110, 0}, {120, 120}), "icon_next", kBlue);
        // Takes the same place and size as DinoPlay below, so only one of the two should be
        // visible at a time. The price tag beside it goes with this one.
        ObjectRef buy =
            buttons_.wide(t, "DinoBuy", ui::At({0.5f, 0}, {0, 80}, {320, 96}), "BUY", "icon_coin");
        ObjectRef play = buttons_.wide(t, "DinoPlay", ui::At({0.5f, 0}, {0, 80}, {320, 96}), "SELECT",
                                       "icon_play", kGreen);
        // Shown with the buy button: the lock and the price.
        GameObject& tag =
            ui::Panel(t, "PriceTag", ui::At({0.5f, 0}, {320, 80}, {250, 70}), {0.1f, 0.08f, 0.12f, 0.8f});
        ui::Icon(tag.transform(), "Lock", ui::At({0, 0.5f}, {32, 0}, {44, 44}), "icon_lock");
        ui::Icon(tag.transform(), "Coin", ui::At({0, 0.5f}, {84, 0}, {44, 44}), "icon_coin");
        p.dinoPriceTxt = ui::Label(tag.transform(), "DinoPrice_txt", Place::fill({112, 0}, {10, 0}), "0", 34,
                                   FontStyle::Bold, TextAlign::MiddleLeft, palette::kUiCoin);
        // The positions are a contract with the users of MenuDinoPage, who pick buttons by index;
        // keep the order given there.
        p.clickButtons = {prev, next, buy, play, &tag};
        // Names and prices are pushed in the same pass, so one catalogue index fits both vectors.
        for (const DinoDefinition& d : DinoCatalogue::Get().dinos()) {
            p.dinoNames.push_back(d.name);
            p.dinoPrices.push_back(d.price);
        }
        p.entry.movefrom_obj = {&title->gameObject()};
        p.entry.fromLeft_obj = {back, prev};
        p.entry.scalefrom_obj = {&plate};
        p.entry.fromDown_obj = {buy, play};
        p.entry.fromRight_obj = {next, &p.coinsTxt->transform().parent()->gameObject(), &tag};
    }

    void levels() {
        MenuLevelPage& p = m_.levels;
        rexo::Transform& t = open(p.page, "LevelSelection_Ui", true);
        ObjectRef back =
            buttons_.round(t, "Back_btn", ui::At({0, 1}, {60, -56}, {90, 90}), "icon_back", kBlue);
        p.coinsTxt = coins(t);
        // The pager hangs from the top, the list stands on the bottom; both fit 4:3 as well as 16:9.
        constexpr float kPagerY = -262, kPagerW = 860, kPagerH = 350;
        GameObject& pager = ui::Panel(t, "Pager", ui::At({0.5f, 1}, {0, kPagerY}, {kPagerW, kPagerH}));
        rexo::Transform& pt = pager.transform();
        p.missionNumTxt =
            ui::Title(pt, "MissionNum_txt", ui::At({0.5f, 1}, {0, -40}, {500, 64}), "Mission 1", 50);
        GameObject& frame =
            ui::Panel(pt, "PictureFrame", ui::At({0, 0.5f}, {180, -22}, {290, 226}), {0.95f, 0.9f, 0.8f, 1});
        p.levelImage = &eui::image(frame.transform(), "Level_imge", Place::fill({9, 9}, {9, 9}),
                                   {.catchesPointers = false});
        p.levelImage->sprite = art::LevelPicture(1);
        // Covers exactly the picture's area, with the same inset of 9. It is no button, yet it
        // goes into clickButtons as slot 2 so that it can be switched along with them.
        GameObject& lock =
            ui::Panel(frame.transform(), "Locked", Place::fill({9, 9}, {9, 9}), {0.05f, 0.04f, 0.08f, 0.55f});
        ui::Icon(lock.transform(), "Icon", Place::centre({0, 14}, {96, 96}), "icon_lock");
        ui::Label(lock.transform(), "Text", Place::centre({0, -62}, {260, 40}), "LOCKED", 30,
                  FontStyle::Title);
        for (int k = 0; k < 4; ++k) {
            // Rows are 500 wide around x = 600, so they begin at 350, clear of the picture frame
            // that ends at 325. They go down in steps of 44: -104, -148, -192, -236.
            GameObject& row = eui::element(pt, "MissionLine" + std::to_string(k + 1),
                                           ui::At({0, 1}, {600, -104 - 44.0f * k}, {500, 40}));
            ui::Icon(row.transform(), "Bullet", ui::At({0, 0.5f}, {16, 0}, {26, 26}), "icon_star",
                     palette::kUiCoin);
            p.missionsLevel[static_cast<size_t>(k)] =
                ui::Label(row.transform(), "Text", Place::fill({40, 0}, {0, 0}), "", 28, FontStyle::Bold,
                          TextAlign::MiddleLeft);
        }
        p.levelRewardTxt = ui::Label(pt, "Levelreward_txt", ui::At({0, 0}, {490, 50}, {300, 40}), "", 27,
                                     FontStyle::Bold, TextAlign::MiddleLeft);
        // Gives 430 + 62 = 492. A button of width 100 then begins at 442, just 12 outside the
        // pager's edge.
        const float sideX = kPagerW / 2 + 62;
        ObjectRef prev = buttons_.round(t, "prevLevel", ui::At({0.5f, 1}, {-sideX, kPagerY}, {100, 100}),
                                        "icon_prev", kBlue);
        ObjectRef next = buttons_.round(t, "NextLevel", ui::At({0.5f, 1}, {sideX, kPagerY}, {100, 100}),
                                        "icon_next", kBlue);
        // The play button is a child of the page itself: the menu hides and remembers a button's parent.
        ObjectRef play = buttons_.wide(
            t, "LevelPlay", ui::At({0.5f, 1}, {kPagerW / 2 - 130, kPagerY - kPagerH / 2 + 50}, {220, 76}),
            "PLAY", "icon_play", kGreen);
        p.clickButtons = {prev, next, &lock, play};
        // Has to follow coins(t), because the list reuses the page's coin counter.
        list(t);
        p.entry.movefrom_obj = {&p.missionNumTxt->gameObject()};
        p.entry.fromLeft_obj = {back, prev};
        p.entry.scalefrom_obj = {&pager};
        p.entry.fromDown_obj = {play};
        p.entry.fromRight_obj = {next, &p.coinsTxt->transform().parent()->gameObject()};
    }

    // The list of all levels: a strip of entries with picture, number and reward over the page's width, a
    // scroll bar under it. The strip measures from its left edge, so the entries' rest place is the same at
    // every window shape; only how far they scroll depends on it.
    void list(rexo::Transform& page) {
        constexpr float kStep = 170, kMargin = 20, kStripH = 196;
        MenuLevelPage& p = m_.levels;
        GameObject& strip =
            ui::Panel(page, "LevelList", ui::At({0.5f, 0}, {0, 16 + kStripH / 2}, {1000, kStripH}),
                      {0.1f, 0.08f, 0.12f, 0.6f});
        // Replaces the fixed width of 1000 given above. Anchored to both bottom corners, the strip
        // is as wide as the page less 40, and with its pivot on the left it starts 20 from the
        // edge. On a page 1280 wide it spans 20 to 1260.
        auto* rect = strip.getComponent<rexo::UiRect>();
        rect->anchorMin = {0, 0};
        rect->anchorMax = {1, 0};
        rect->pivot = {0, 0.5f};
        rect->sizeDelta = {-2 * kMargin, kStripH};
        rect->setAnchoredPosition({kMargin, 16 + kStripH / 2});
        // With 15 levels this is 15 * 170 + 16 = 2566. Placing the centre at half that width puts
        // the content's left edge on the strip's left edge when nothing is scrolled.
        const float contentW = kLevelCount * kStep + 16;
        GameObject& content = eui::element(strip.transform(), "Content",
                                           ui::At({0, 0.5f}, {contentW / 2, 10}, {contentW, 160}));
        p.scrollContent = &content;
        p.mgLvlObj = &content;
        p.listStrip = &strip;
        for (int i = 0; i < kLevelCount; ++i) {
            // Entry 1 is centred at 8 + 85 = 93 and spans 15 to 171; entry 15 ends at 2551, again
            // 15 short of the content's end. The step of 170 leaves gaps of 14.
            Place at = ui::At({0, 0.5f}, {8 + kStep / 2 + kStep * i, 0}, {156, 150});
            // Made directly and kept in p.entries, not in buttons_, so takeButtons() does not
            // return these.
            auto& entry = eui::button(content.transform(), "Level" + std::to_string(i + 1), at,
                                      {.color = {0.42f, 0.42f, 0.48f, 1}, .sprite = "panel"});
            rexo::Transform& et = entry.transform();
            // The inset of 40 at the bottom leaves room for the coin and the reward.
            auto& picture = eui::image(et, "Picture", Place::fill({8, 40}, {8, 8}),
                                       {.color = {0.38f, 0.38f, 0.42f, 1}, .catchesPointers = false});
            picture.sprite = art::LevelPicture(i + 1);
            ui::Label(et, "Number", ui::At({0, 1}, {26, -26}, {44, 44}), std::to_string(i + 1), 32,
                      FontStyle::Title);
            ui::Icon(et, "Coin", ui::At({0, 0}, {24, 20}, {28, 28}), "icon_coin");
            TextRef reward = ui::Label(et, "Reward", ui::At({0, 0}, {90, 20}, {110, 30}), "", 22,
                                       FontStyle::Bold, TextAlign::MiddleLeft, palette::kUiCoin);
            std::array<TextRef, 4> targets;
            for (int k = 0; k < 4; ++k) {
                GameObject& row = eui::element(et, "Target" + std::to_string(k + 1),
                                               ui::At({0.5f, 1}, {0, -44 - 19.0f * k}, {150, 19}));
                targets[static_cast<size_t>(k)] = ui::Label(row.transform(), "Text", Place::fill(), "", 14);
            }
            // These four vectors grow together, so index i means level i + 1 in each of them.
            p.entries.emplace_back(&entry.gameObject());
            p.textRewards.push_back(reward);
            p.levelImages.emplace_back(&picture);
            p.entryTargets.push_back(targets);
        }
        // The content's x (its left edge) at rest, entry 1 at the left, and fully scrolled, entry 15 at the
        // right.
        const float visible = root_.gameObject().getComponent<rexo::Canvas>()->size().x - 2 * kMargin;
        p.scrollBar = &eui::scrollBar(strip.transform(), "ScrollBar", ui::At({0.5f, 0}, {0, 6}, {900, 12}),
                                      {.handleSize = std::min(1.0f, visible / contentW)});
        p.scrollMax = 0;
        // For a canvas 1280 wide, visible is 1240 and the limit is -(2566 - 1240) = -1326. If all
        // entries fit, the max with 0 makes both limits 0 and nothing scrolls.
        p.scrollMin = p.scrollMax - std::max(0.0f, contentW - visible);
        // The same text under a second name, so it is not registered as a coin display twice.
        p.listCoinsTxt = p.coinsTxt;
        // Over the strip's right end: starts the pager's level too, leaving the page behind.
        buttons_.wide(page, "charaselect", ui::At({1, 0}, {-125, 16 + kStripH + 34}, {190, 54}), "START",
                      "icon_play", kGreen);
    }

    void settings() {
        MenuSettingsPage& p = m_.settings;
        rexo::Transform& page = open(p.page, "Settings_Ui", true);
        GameObject& panel = ui::Panel(page, "Panel", Place::centre({0, 40}, {620, 450}));
        p.panel = &panel;
        rexo::Transform& pt = panel.transform();
        ui::Title(pt, "Title", ui::At({0.5f, 1}, {0, -60}, {560, 80}), "SETTINGS");
        // A switch: a button whose label names its state.
        auto toggle = [&](const char* name, float y, const char* icon, const char* caption) {
            ObjectRef b = buttons_.wide(pt, name, Place::centre({0, y}, {440, 84}), caption, icon, kBlue);
            // The caption is the button's child named "Text". If there is no such child, the
            // returned reference is null, so code that writes the caption should check it.
            rexo::Transform* label = b->transform().find("Text");
            return std::pair{b, TextRef(label ? label->gameObject().getComponent<rexo::Text>() : nullptr)};
        };
        std::tie(p.soundToggle, p.soundCaption) = toggle("SoundBtn", 70, "icon_sound", "Sound on");
        p.qualityCaption = toggle("QualityBtn", -30, "icon_star", "Quality").second;
        p.fullScreenCaption = toggle("FullScreenBtn", -130, "icon_play", "Full screen").second;
        // A child of the page and not of the panel, so it stays in place while the panel flies in.
        // The level and dinosaur pages use the same name for their back buttons.
        buttons_.wide(page, "Back_btn", Place::centre({0, -265}, {260, 80}), "BACK", "icon_back", kGreen);
    }

    // Called after the pages, so the shutter comes after them among the canvas's children. It
    // starts fully closed and lets pointers through to the buttons beneath.
    void shutter() {
        m_.shutter =
            &eui::image(root_, "Shuuter", Place::fill(),
                        {.fill = rexo::FillMethod::Vertical, .fillAmount = 1, .catchesPointers = false});
        m_.shutter->sprite = art::ShutterPicture();
    }

    // Moves the collection out, so call it once and after the last page; buttons made later would
    // not be in the scene's list.
    std::vector<ObjectRef> takeButtons() { return std::move(buttons_.all()); }

  private:
    MenuScene& m_;
    rexo::Transform& root_;
    ui::Buttons buttons_;
};

}  // namespace

// Holds the worker making the menu's art: destroyed with its object, it stops the worker between pieces
// and waits for the piece under way.
class ArtWorker : public rexo::Component {
  public:
    std::jthread worker;
};

// The component on holder owns the thread, so the holder's lifetime bounds the work. The thread
// captures nothing from the scene and only asks for art, by the same parameters the build uses.
void StartMakingMenuArt(GameObject& holder) {
    holder.addComponent<ArtWorker>().worker = std::jthread([](std::stop_token stop) {
        art::MarkHelperThread();  // GL objects are the main thread's to free
        // The stop request is looked at once per k, so a pair of houses is always finished before
        // the thread ends.
        for (int k = 0; k < kStreetHouses && !stop.stop_requested(); ++k)
            for (bool right : {false, true}) streetHouse(k, right);
        for (int i = 0; i < kDinoCount && !stop.stop_requested(); ++i) art::DinoRig(ShowroomPlan(i));
        for (int level = 1; level <= kLevelCount && !stop.stop_requested(); ++level) art::LevelPicture(level);
    });
}

MenuScene BuildMenuScene(World& w) {
    MenuScene m;
    LightTheCity(w);
    BuildSurroundings(w);
    street(w);
    cameras(w, m);
    m.menuManager = &ObjectAt(w, "MenuManager", nullptr, {});
    m.mbtnSound = &m.menuManager->addComponent<rexo::AudioSource>();
    m.mbtnSound->setClip(game::soundClip(game::Sound::ButtonClick));
    GameObject& canvas = rexo::ui::canvas("MenuCanvas", 10);
    canvas.setLayer(kLayerUi);
    m.canvas = &canvas;
    // Level 1 lands at index 0, as the loop pushes in level order.
    for (int level = 1; level <= kLevelCount; ++level)
        m.levelTable.push_back({art::LevelPicture(level), LevelTable::Get().level(level).missionTexts});
    Pages pages(m, canvas.transform());
    pages.main();
    pages.dinos();
    pages.levels();
    pages.settings();
    pages.shutter();
    m.buttons = pages.takeButtons();
    // Needs the main page, so it cannot move above pages.main().
    BuildMenuPromotions(m.main.page->transform());
    BuildServicePages(w, true);
    Hook<MenuScene>().run(m);
    return m;
}

}  // namespace game
