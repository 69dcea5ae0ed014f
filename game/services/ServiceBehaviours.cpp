/*
 * Joins the service components to objects that the scene builders have already made.
 * RegisterServiceBehaviours adds one function per scene part to the matching hook; when a part is
 * handed over, its function adds the components, copies the part's object references into their
 * fields and binds the buttons. The scene parts thus need no knowledge of the behaviours, and
 * every click goes through OnClick, which checks that its target still exists.
 */
#include "game/services/ServiceBehaviours.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "game/data/ReminderTexts.h"
#include "game/scenes/BootParts.h"
#include "game/scenes/MenuParts.h"
#include "game/scenes/SceneHook.h"
#include "game/scenes/ServiceParts.h"
#include "game/services/AdController.h"
#include "game/services/AdManager.h"
#include "game/services/AdOverlay.h"
#include "game/services/AnalyticsController.h"
#include "game/services/ExitPopUp.h"
#include "game/services/MenuAdPage.h"
#include "game/services/MenuAdPoster.h"
#include "game/services/NotificationHandler.h"
#include "game/services/OtherGameController.h"
#include "game/services/RateBtnHandler.h"
#include "game/services/RatePage.h"
#include "game/services/SharePage.h"
#include "game/services/ShowWithPage.h"
#include "game/services/SocialBtnsController.h"
#include "game/services/XMLReader.h"

namespace game {
namespace {

// Binds a button to an operation of a behaviour that may be gone by the time it is pressed.
template <class T, class Fn>
void OnClick(const ObjectRef& button, T& target, Fn fn) {
    // An absent button, or an object without a Button component, is skipped quietly, so optional
    // buttons can be passed in unchecked.
    auto* b = button ? button->getComponent<rexo::Button>() : nullptr;
    if (!b) return;
    rexo::Ref<T> ref(target);
    // The handler owns a copy of fn and a Ref to the target. A press after the target is destroyed
    // finds null and does nothing.
    b->setHandler([ref, fn](rexo::GameObject&) {
        if (T* t = ref.get()) fn(*t);
    });
}

void AttachBoot(BootScene& boot) {
    // Only the manager's companions depend on this object; the reminder planner below is created
    // even when it is absent.
    if (boot.adManager) {
        boot.adManager->addComponent<AdController>();
        boot.adManager->addComponent<XMLReader>();
        boot.adManager->addComponent<AnalyticsController>();
        BuildAdOverlay(*boot.adManager);
        // The menu advertisement's picture is authored with the manager.
        if (auto* ads = boot.adManager->getComponent<AdManager>()) ads->MenuAdTexture = MenuAdPoster();
    }
    // The planner belongs to the boot scene, so it plans once per launch.
    auto& planner =
        rexo::World::current().createObject("NotificationHandler").addComponent<NotificationHandler>();
    planner.Allnotificaiontexts = ReminderTexts::Shipped().texts;
}

// Called only when the page object exists. The picture must then exist as well, since it is
// dereferenced to make it a button: a tap on it follows the advertisement, while the separate
// close button dismisses it.
void AttachMenuAd(ServicePages& s) {
    auto& page = s.menuAdPage->addComponent<MenuAdPage>();
    page.MenuAdImg = s.menuAdImg;
    page.CloseBtn = s.menuAdClose;
    OnClick(ObjectRef(&s.menuAdImg->gameObject()), page, [](MenuAdPage& p) { p.MenuAdClick(); });
    OnClick(s.menuAdClose, page, [](MenuAdPage& p) { p.Close(); });
}

void AttachExitPopUp(ServicePages& s) {
    // The component sits on the listener object, and the popup panel is handed to it as a separate
    // reference.
    auto& exit = s.exitListener->addComponent<ExitPopUp>();
    exit.PopUp_NoAd = s.exitPopUp;
    exit.ExitAdBtn = s.exitAd;
    OnClick(s.exitYes, exit, [](ExitPopUp& e) { e.YesClick(); });
    OnClick(s.exitNo, exit, [](ExitPopUp& e) { e.NoClick(); });
    OnClick(s.exitAd, exit, [](ExitPopUp& e) { e.ExitAdClick(); });
}

void AttachRatePage(ServicePages& s) {
    auto& rate = s.ratePage->addComponent<RatePage>();
    rate.PopUp = s.ratePanel;
    // The order is kept, because StarClick lights the entries from index 0 upwards.
    rate.FillStars.assign(s.fillStars.begin(), s.fillStars.end());
    rate.RateBtn = s.rateBtn;
    rate.ThankYouBtn = s.thankYouBtn;
    rate.Desc = s.rateDesc;
    // Each button captures its own count, one more than its index: stars[0] sends 1 and stars[4]
    // sends 5. Capturing i by reference would leave the handlers with a dangling variable.
    for (int i = 0; i < 5; ++i)
        OnClick(s.stars[static_cast<size_t>(i)], rate, [count = i + 1](RatePage& p) { p.StarClick(count); });
    OnClick(s.rateBtn, rate, [](RatePage& p) { p.RateClick(); });
    OnClick(s.thankYouBtn, rate, [](RatePage& p) { p.ThankYouClick(); });
    OnClick(s.rateClose, rate, [](RatePage& p) { p.Close(); });
}

void AttachSharePage(ServicePages& s) {
    auto& share = s.sharePage->addComponent<SharePage>();
    share.PopUp = s.sharePanel;
    share.CloseBtn = s.shareClose;
    share.Desc = s.shareDesc;
    OnClick(s.shareBtn, share, [](SharePage& p) { p.ShareClick(); });
    OnClick(s.shareClose, share, [](SharePage& p) { p.Close(); });
}

void AttachServicePages(ServicePages& s) {
    // The menu advertisement page is the only optional one here; the exit, rating and sharing
    // objects are used without a check and must be present.
    if (s.menuAdPage) AttachMenuAd(s);
    AttachExitPopUp(s);
    AttachRatePage(s);
    AttachSharePage(s);
}

void AttachPromotions(MenuPromotions& m) {
    auto& mg = m.moreGames->addComponent<OtherGameController>();
    // ShowWithPage goes on the parent because OtherGameController::Close deactivates the panel's
    // own object, which a component placed there would share. The panel therefore needs a parent.
    m.moreGames->transform().parent()->gameObject().addComponent<ShowWithPage>().Panel = m.moreGames;
    mg.OtherGameImage = m.moreGamesImage;
    OnClick(ObjectRef(&m.moreGamesImage->gameObject()), mg, [](OtherGameController& c) { c.MGBtnClick(); });
    OnClick(m.moreGamesClose, mg, [](OtherGameController& c) { c.Close(); });

    auto& social = m.social->addComponent<SocialBtnsController>();
    // The arrays are indexed 0 Facebook, 1 YouTube, 2 Twitter, 3 Instagram, the order that
    // ServiceKeys::SocialUsed and links::SocialPage also use. The buttons, coin labels and click
    // bindings must all keep to it, or a tap would act for another network.
    social.FacebookBtn = m.socialButtons[0];
    social.YoutubeBtn = m.socialButtons[1];
    social.TwitterBtn = m.socialButtons[2];
    social.InstagramBtn = m.socialButtons[3];
    social.FBCoinsTxt = m.socialCoins[0];
    social.YoutubeCoinsTxt = m.socialCoins[1];
    social.TwitterCoinsTxt = m.socialCoins[2];
    social.InstagramCoinsTxt = m.socialCoins[3];
    const rexo::Settings& settings = rexo::Settings::global();
    // The second argument is the reward used when the setting is absent, so without any settings
    // Facebook and YouTube pay 500 and the other two 300.
    social.FBRewardCoins = settings.getInt("social.facebook_reward", 500);
    social.YoutubeRewardCoins = settings.getInt("social.youtube_reward", 500);
    social.TwitterRewardCoins = settings.getInt("social.twitter_reward", 300);
    social.InstagramRewardCoins = settings.getInt("social.instagram_reward", 300);
    OnClick(m.socialButtons[0], social, [](SocialBtnsController& c) { c.FacebookBtnClick(); });
    OnClick(m.socialButtons[1], social, [](SocialBtnsController& c) { c.YoutubeBtnClick(); });
    OnClick(m.socialButtons[2], social, [](SocialBtnsController& c) { c.TwitterBtnClick(); });
    OnClick(m.socialButtons[3], social, [](SocialBtnsController& c) { c.InstagramBtnClick(); });
}

}  // namespace

// Only registers the functions; no component is created until a hook hands over its scene part.
void RegisterServiceBehaviours() {
    Hook<BootScene>().add(AttachBoot);
    Hook<ServicePages>().add(AttachServicePages);
    Hook<MenuPromotions>().add(AttachPromotions);
    Hook<MenuScene>().add([](MenuScene& m) {
        // The rating button is optional in the menu. RateBtnHandler looks for the Button on its
        // own object, so it is added to the button itself.
        if (m.main.rateBtn) m.main.rateBtn->addComponent<RateBtnHandler>();
    });
}

}  // namespace game
