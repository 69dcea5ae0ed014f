/*
 * Builds the reward popups in code and wires their buttons. BuildRewardPopups makes one canvas
 * under the service; a builder per popup then calls MakeFrame for the holder, page and panel, puts
 * widgets on the panel, hands the popup those it needs and connects presses with On. The
 * watch-to-unlock popup also gets a stage of models, which a separate camera draws into a texture
 * shown on the panel. Publish runs last because it looks up the finished popups through their
 * instances.
 */
#include "game/menu/RewardPopups.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collision_layers.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_rect.h"
#include "game/art/MeshCache.h"
#include "game/common/Layers.h"
#include "game/menu/CoinBurst.h"
#include "game/menu/CoinsAddedPopUp.h"
#include "game/menu/DailyGiftPage.h"
#include "game/menu/DailyReward_Scroll.h"
#include "game/menu/DateController.h"
#include "game/menu/GiftBoxPopUp.h"
#include "game/menu/OfflineEarningsPage.h"
#include "game/menu/UnlockItems.h"
#include "game/menu/WatchToUnlockPopUp.h"
#include "game/menu/WelcomeGiftPage.h"
#include "game/scenes/DinoBodies.h"
#include "game/scenes/UiParts.h"
#include "game/services/AdManagerHooks.h"

namespace game {
namespace {

using rexo::Color;
using rexo::GameObject;
using rexo::Transform;
using ui::At;
using ui::Place;
namespace eui = rexo::ui;

constexpr int kSortOrder = 400;  // above the scenes' canvases, below the ad pages
constexpr int kItemTextureSize = 512;
const rexo::Vec3 kItemStage{0, -400, 0};  // far below every scene's ground
const Color kHeader = Color::rgb8(84, 64, 112);

// A coin pack: stacks of gold coins, taller for a bigger pack.
ObjectRef BuildCoinPack(rexo::World& w, Transform& parent, int coins) {
    GameObject& pack = w.createObject("CoinPack_" + std::to_string(coins), &parent, false);
    // The mesh depends on the layer count alone and is cached under it, so packs of equal height
    // share one mesh: 5000 coins give 9 layers, 2500 give 6. Anything else that changes the shape
    // must go into the cache key as well.
    const int layers = coins >= 5000 ? 9 : 6;
    pack.addComponent<rexo::MeshRenderer>(
        art::CachedMesh("rewards.coinpack." + std::to_string(layers), [layers] {
            rexo::meshkit::Builder b;
            const rexo::Vec3 stacks[] = {
                {-0.9f, 0, 0}, {0, 0, 0.3f}, {0.9f, 0, 0}, {-0.45f, 0, -0.7f}, {0.45f, 0, -0.7f}};
            int k = 0;
            for (rexo::Vec3 at : stacks) {
                // Lowers the stacks in turn by 0, 1 and 2 coins for an uneven pile: 6 layers give
                // heights 6, 5, 4, 6 and 5.
                const int height = layers - (k++ % 3);
                // Coins step up by 0.18 from 0.08 and alternate between two golds, so that single
                // coins can be told apart in a stack.
                for (int i = 0; i < height; ++i)
                    b.add(rexo::meshkit::cylinder(
                              0.42f, 0.16f, i % 2 ? palette::kUiCoin : rexo::Color::rgb8(232, 176, 40), 14),
                          at + rexo::Vec3{0, 0.08f + 0.18f * static_cast<float>(i), 0});
            }
            return b.build();
        }));
    return &pack;
}

// Connects a button to a method of its popup. The handler keeps a Ref and not the reference, so a
// press after the popup is gone does nothing. A null button, or one without a Button component, is
// left unwired. Popup is deduced from both arguments, so the method must be declared in the
// popup's own class: the pointer to an inherited one has the base's type and would not compile
// here.
template <class Popup>
void On(ObjectRef button, Popup& popup, void (Popup::*method)()) {
    rexo::Ref<Popup> ref(popup);
    if (auto* b = button ? button->getComponent<rexo::Button>() : nullptr)
        b->setHandler([ref, method](GameObject&) {
            if (Popup* p = ref.get()) (p->*method)();
        });
}

// A popup behaviour and the panel its widgets go on.
template <class Popup>
struct Frame {
    // Plain references to objects that live in the scene, so a Frame can be returned by value and
    // unpacked by the builders.
    Popup& popup;
    Transform& panel;
};

// A page with its dimmer and a titled panel; the popup behaviour goes on the holder, which stays active.
template <class Popup>
Frame<Popup> MakeFrame(Transform& canvas, const char* name, const char* title, rexo::Vec2 size) {
    GameObject& holder = eui::element(canvas, name, Place::fill());
    GameObject& page = ui::Page(holder.transform(), "Page", true, false);
    GameObject& panel = ui::Panel(page.transform(), "PopUp", Place::centre({0, 0}, size), palette::kUiPanel);
    // The band is 40 narrower than the panel, which leaves 20 on either side: 960 on a panel 1000
    // wide.
    GameObject& band =
        ui::Panel(panel.transform(), "TitleBand", At({0.5f, 1}, {0, -50}, {size.x - 40, 80}), kHeader);
    ui::Title(band.transform(), "Title", Place::fill(), title, 50);
    auto& popup = holder.addComponent<Popup>();
    // Show, Hide and IsShown work on this page; until it is set they change nothing and the popup
    // counts as hidden.
    popup.Page = &page;
    popup.PopUp = &panel;
    return {popup, panel.transform()};
}

// Adds a row with a coin icon and a number to its right, and returns the number's label for the
// popup to keep. The label has the given name, the row the same name with "Row" added.
TextRef Amount(Transform& panel, rexo::Vec2 at, const char* name) {
    GameObject& row = eui::element(panel, std::string(name) + "Row", Place::centre(at, {420, 110}));
    ui::Icon(row.transform(), "Coin", At({0, 0.5f}, {60, 0}, {96, 96}), "icon_coin");
    return ui::Label(row.transform(), name, At({0, 0.5f}, {260, 0}, {300, 100}), "0", 72,
                     rexo::FontStyle::Bold, rexo::TextAlign::MiddleLeft, palette::kUiCoin);
}

// Builds a coin effect with one icon per coin of CoinBurst, all starting on the same spot.
ObjectRef CoinEffectAt(Transform& panel) {
    GameObject& effect = eui::element(panel, "CoinEffect", Place::centre({0, 20}, {10, 10}));
    effect.addComponent<CoinBurst>();
    for (int i = 0; i < CoinBurst::Coins; ++i)
        ui::Icon(effect.transform(), "Coin" + std::to_string(i), Place::centre({0, 0}, {54, 54}),
                 "icon_coin");
    // Starts switched off; TimedRewardPage::pay activates a page's effect once a claim has paid.
    effect.setActive(false);
    return &effect;
}

// The week's strip of daily gifts, dragged sideways by the page's scroller, with its thumb under it.
void DailyStrip(GameObject& holder, Transform& panel) {
    constexpr float kTrack = 300;
    GameObject& strip = eui::element(panel, "Days", Place::centre({0, 80}, {924, 140}));
    for (int day = 0; day < 7; ++day) {
        // Seven tiles at a pitch of 132 fill the strip's 924. The centres run from -396 for today
        // to 396 for day 7, and tiles 120 wide leave gaps of 12. A change to the tile count or
        // pitch must change the first centre and the strip's width too.
        const rexo::Vec2 at{-396.0f + 132.0f * static_cast<float>(day), 0};
        GameObject& tile = ui::Panel(strip.transform(), "Day" + std::to_string(day + 1),
                                     Place::centre(at, {120, 140}), day == 0 ? palette::kUiButton : kHeader);
        ui::Label(tile.transform(), "Name", At({0.5f, 1}, {0, -26}, {116, 40}),
                  day == 0 ? "TODAY" : "DAY " + std::to_string(day + 1), 24);
        ui::Icon(tile.transform(), "Coin", Place::centre({0, -18}, {64, 64}), "icon_coin");
    }
    GameObject& track = ui::Panel(panel, "Track", Place::centre({0, -8}, {kTrack, 10}), {0, 0, 0, 0.35f});
    // A small anchor on the left end of the track, so that the thumb's local x counts from that
    // end and not from the middle.
    GameObject& start = eui::element(track.transform(), "TrackStart", At({0, 0.5f}, {0, 0}, {1, 1}));
    GameObject& thumb =
        ui::Panel(start.transform(), "Thumb", Place::centre({0, 0}, {70, 14}), palette::kUiCoin);
    // The scroller sits on the popup's holder, not on the strip it moves; the strip's own
    // rectangle is handed over as its grip area.
    auto& scroll = holder.addComponent<DailyReward_Scroll>();
    scroll.DragableObj = &strip;
    scroll.ScrollerObj = &thumb;
    // Uses the same constant as the track's panel above, so the drawn track and the scroller's
    // idea of it cannot drift apart.
    scroll.TrackWidth = kTrack;
    scroll.Maxlimit = -60;
    scroll.Minlimit = 60;
    scroll.GripArea = strip.getComponent<rexo::UiRect>();
    // Places the thumb 108 along the 300 track, measured from TrackStart.
    thumb.transform().setLocalPosition({0.36f * kTrack, 0, 0});
}

void DailyGift(Transform& canvas, ui::Buttons& b) {
    // In this and the following builders the first name is the popup's behaviour and p is the
    // transform of its panel.
    auto [page, p] = MakeFrame<DailyGiftPage>(canvas, "DailyGiftPage", "DAILY GIFT", {1000, 620});
    ui::Label(p, "Hint", Place::centre({0, 185}, {900, 44}), "Come back every day for more coins!", 30);
    DailyStrip(page.gameObject(), p);
    page.RewardValueTxt = Amount(p, {0, -80}, "RewardValueTxt");
    // The video claim sits on the left in the alternate colour and the plain claim on the right;
    // both buttons are stored so that TimedRewardPage::Enter can grow them in.
    page.ClaimDouble = b.wide(p, "ClaimDouble", Place::centre({-170, -215}, {300, 100}), "CLAIM x2",
                              "icon_video", palette::kUiButtonAlt);
    page.Claim = b.wide(p, "Claim", Place::centre({170, -215}, {300, 100}), "CLAIM");
    page.CloseBtn = b.round(p, "CloseBtn", At({1, 1}, {-10, -10}, {80, 80}), "icon_close");
    page.CoinEffect = CoinEffectAt(p);
    On(page.ClaimDouble, page, &DailyGiftPage::ClaimVideoBtnClick);
    On(page.Claim, page, &DailyGiftPage::ClaimBtnClick);
    On(page.CloseBtn, page, &DailyGiftPage::Close);
}

// Laid out like the daily gift but without a close button, so the two claims are the controls the
// player has here.
void OfflineEarnings(Transform& canvas, ui::Buttons& b) {
    auto [page, p] =
        MakeFrame<OfflineEarningsPage>(canvas, "OfflineEarningsPage", "WELCOME BACK", {760, 540});
    ui::Label(p, "Hint", Place::centre({0, 130}, {680, 50}), "Your city earned coins while you were away",
              30);
    page.CoinsTxt = Amount(p, {0, 40}, "CoinsTxt");
    page.ClaimDouble = b.wide(p, "ClaimDouble", Place::centre({-170, -150}, {300, 100}), "CLAIM x2",
                              "icon_video", palette::kUiButtonAlt);
    page.Claim = b.wide(p, "Claim", Place::centre({170, -150}, {300, 100}), "CLAIM");
    page.CoinsBlastEffect = CoinEffectAt(p);
    On(page.ClaimDouble, page, &OfflineEarningsPage::Claim_DoubleClick);
    On(page.Claim, page, &OfflineEarningsPage::ClaimBtnClick);
}

// Offers a single plain claim: there is no video button and no coin effect on this panel.
void WelcomeGift(Transform& canvas, ui::Buttons& b) {
    auto [page, p] = MakeFrame<WelcomeGiftPage>(canvas, "WelcomeGiftPage", "WELCOME!", {720, 480});
    ui::Icon(p, "Gift", Place::centre({0, 50}, {150, 150}), "icon_gift", palette::kUiCoin);
    page.Desc =
        ui::Label(p, "Desc", Place::centre({0, -60}, {640, 50}), "A welcome gift of coins for you!", 32);
    page.ClaimBtn = b.wide(p, "ClaimBtn", Place::centre({0, -155}, {320, 100}), "CLAIM");
    On(page.ClaimBtn, page, &WelcomeGiftPage::claimBtnClick);
}

void CoinsAdded(Transform& canvas, ui::Buttons& b) {
    auto [popup, p] = MakeFrame<CoinsAddedPopUp>(canvas, "CoinsAddedPopUp", "COINS", {760, 520});
    // Built empty because the wording is not fixed: this popup's Open is given the coins and the
    // kind of reward.
    popup.Desc = ui::Label(p, "Desc", Place::centre({0, 125}, {680, 50}), "", 34);
    popup.RewardDesc = Amount(p, {0, 30}, "RewardDesc");
    popup.Claim2XBtn = b.wide(p, "Claim2XBtn", Place::centre({0, -90}, {380, 96}), "CLAIM x2", "icon_video",
                              palette::kUiButtonAlt);
    popup.ClaimBtn = b.wide(p, "ClaimBtn", Place::centre({0, -195}, {260, 80}), "CLAIM");
    On(popup.Claim2XBtn, popup, &CoinsAddedPopUp::Claim2XBtnClick);
    On(popup.ClaimBtn, popup, &CoinsAddedPopUp::ClaimBtnClick);
}

void GiftBox(Transform& canvas, ui::Buttons& b) {
    auto [popup, p] = MakeFrame<GiftBoxPopUp>(canvas, "GiftBoxPopUp", "GIFT BOX", {720, 500});
    ui::Icon(p, "Gift", Place::centre({0, 60}, {170, 170}), "icon_gift", palette::kUiCoin);
    ui::Label(p, "Hint", Place::centre({0, -50}, {640, 50}), "Watch a video to open the box!", 32);
    popup.ContinueBtn = b.wide(p, "ContinueBtn", Place::centre({0, -135}, {360, 96}), "OPEN", "icon_video",
                               palette::kUiButtonAlt);
    // Smaller and in the panel's own colour, so that declining stands out less than the video
    // button above it.
    popup.NoThanksBtn =
        b.wide(p, "NoThanksBtn", Place::centre({0, -215}, {240, 56}), "No, thanks", "", palette::kUiPanel);
    On(popup.ContinueBtn, popup, &GiftBoxPopUp::ContinueBtnClick);
    On(popup.NoThanksBtn, popup, &GiftBoxPopUp::NoThanksBtnClick);
}

// The display items on a stage of their own, drawn by the item camera into the popup's picture.
void DisplayItems(GameObject& service, GameObject* itemCamera, WatchToUnlockPopUp& popup, Transform& panel) {
    rexo::World& w = service.world();
    GameObject& stage = w.createObject("UnlockItemStage", &service.transform());
    stage.transform().setPosition(kItemStage);
    for (const UnlockItem& item : kUnlockItems) {
        // Both lists are filled in the same pass, so one position means the same item in each and
        // in kUnlockItems: position 3 holds number 101 and the model of the 2500 pack.
        popup.UnlockUpgradeIndexs.push_back(item.number);
        ObjectRef shown;
        // Index 0 would be a dinosaur as well; -1 marks a coin pack.
        if (item.dinoIndex >= 0) {
            shown = BuildShowroomDino(w, stage.transform(), item.dinoIndex);
            shown->transform().setLocalEulerAngles({0, 210, 0});
        } else {
            shown = BuildCoinPack(w, stage.transform(), item.coins);
            // The top coin of a 9-layer stack sits at 1.52, which the scale raises to about 4.9, a
            // fitting size for a camera aimed at height 3.1.
            shown->transform().setLocalScale(rexo::Vec3::one() * 3.2f);
            shown->transform().setLocalEulerAngles({0, 20, 0});
        }
        // Done once the model is complete, so that its children get the layer too; parts on
        // another layer would be missing from the picture, because the camera draws this layer
        // alone.
        shown->setLayerRecursively(kLayerUnlockItems);
        // Every model stands on the same spot, so all start hidden and the popup has to show one
        // at a time.
        shown->setActive(false);
        popup.AllUpgrades.push_back(shown);
    }
    // The image on the panel and the camera share this texture: what the camera draws appears in
    // the popup.
    auto picture = rexo::Texture::renderTarget(kItemTextureSize, kItemTextureSize);
    eui::rawImage(panel, "ItemPicture", Place::centre({0, 70}, {290, 290}), picture);
    // Without a camera the lists and the image still exist, but nothing here draws into the
    // texture.
    if (!itemCamera) return;
    // The camera stands about 21 from the models, well within the clip range of 0.3 to 40 set
    // below. Moving it much further back needs a larger far plane.
    itemCamera->transform().setPosition(kItemStage + rexo::Vec3{0, 5.5f, -21});
    itemCamera->transform().lookAt(kItemStage + rexo::Vec3{0, 3.1f, 0});
    auto& cam = itemCamera->addComponent<rexo::Camera>();
    cam.setFieldOfView(30);
    cam.setClipPlanes(0.3f, 40);
    cam.setCullingMask(rexo::layerBit(kLayerUnlockItems));
    cam.setClearFlags(rexo::Camera::Clear::SolidColor);
    cam.setBackgroundColor(Color::rgb8(72, 58, 92));
    cam.setTargetTexture(picture);
    cam.setDepth(-30);
}

// Puts two alternative groups on one panel, the offer and the congratulations. Both fill the panel
// and share the item's picture, which belongs to neither and so stays when the popup swaps them.
void WatchToUnlock(GameObject& service, GameObject* itemCamera, Transform& canvas, ui::Buttons& b) {
    auto [popup, p] = MakeFrame<WatchToUnlockPopUp>(canvas, "WatchToUnlockPopUp", "FREE UNLOCK", {760, 640});
    DisplayItems(service, itemCamera, popup, p);
    GameObject& offer = eui::element(p, "WatchTounlockPop", Place::fill());
    ui::Label(offer.transform(), "Hint", Place::centre({0, -100}, {680, 44}), "Watch a video to unlock it!",
              30);
    // This button and the continue button are needed just for wiring, so they stay local; the
    // popup switches them through their groups.
    ObjectRef watch = b.wide(offer.transform(), "WatchToUnlockBtn", Place::centre({0, -170}, {380, 90}),
                             "UNLOCK", "icon_video", palette::kUiButtonAlt);
    GameObject& done = eui::element(p, "CongratulationsPop", Place::fill());
    ui::Title(done.transform(), "Congratulations", Place::centre({0, -100}, {680, 60}), "Unlocked!", 44);
    ObjectRef cont = b.wide(done.transform(), "ContinueBtn", Place::centre({0, -185}, {320, 90}), "CONTINUE");
    // A child of the offer group, so it disappears together with the offer once the item is
    // unlocked.
    popup.NoThanksBtn = b.wide(offer.transform(), "NoThanksBtn", At({0.5f, 0}, {0, 42}, {240, 56}),
                               "No, thanks", "", palette::kUiPanel);
    popup.WatchTounlockPop = &offer;
    popup.CongratulationsPop = &done;
    On(watch, popup, &WatchToUnlockPopUp::WatchToUnlockBtnClick);
    On(cont, popup, &WatchToUnlockPopUp::ContinueBtnClick);
    On(popup.NoThanksBtn, popup, &WatchToUnlockPopUp::Close);
}

// Registers the gift box and the watch-to-unlock popup with the ad hooks, each with a function
// that opens it. These functions capture nothing and look the instance up when called, so a popup
// that has gone by then is skipped. A popup that does not exist yet is not registered at all,
// hence the call after the builders.
void Publish() {
    if (GiftBoxPopUp* box = GiftBoxPopUp::instance.get())
        AdManagerHooks::PublishPopup(AdPopup::GiftBoxPopUp, rexo::Ref<rexo::Behaviour>(box), [] {
            if (GiftBoxPopUp* p = GiftBoxPopUp::instance.get()) p->Open();
        });
    if (WatchToUnlockPopUp* unlock = WatchToUnlockPopUp::instance.get())
        AdManagerHooks::PublishPopup(AdPopup::WatchToUnlockPopUp, rexo::Ref<rexo::Behaviour>(unlock), [] {
            if (WatchToUnlockPopUp* p = WatchToUnlockPopUp::instance.get()) p->Open();
        });
}

}  // namespace

void BuildRewardPopups(GameObject& service, GameObject* itemCamera) {
    // RewardOffers::Start reads the hours since the last offers from this component and queues
    // nothing without it.
    service.addComponent<DateController>();
    GameObject& canvas = eui::canvas("RewardCanvas", kSortOrder);
    // Parented to the service, so the canvas and its popups last as long as the service does.
    canvas.transform().setParent(&service.transform(), false);
    canvas.setLayer(kLayerUi);
    Transform& root = canvas.transform();
    ui::Buttons buttons;
    DailyGift(root, buttons);
    OfflineEarnings(root, buttons);
    WelcomeGift(root, buttons);
    CoinsAdded(root, buttons);
    GiftBox(root, buttons);
    WatchToUnlock(service, itemCamera, root, buttons);
    Publish();
}

}  // namespace game
