// The rating and sharing pages, the rate button, the social panel and the ad manager's links.
#include <gtest/gtest.h>

#include "engine/input/clipboard.h"
#include "engine/store/kv_store.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/services/RateBtnHandler.h"
#include "game/services/RatePage.h"
#include "game/services/SharePage.h"
#include "game/services/SocialBtnsController.h"
#include "service_pages_fixture.h"

namespace {

using game::ObjectRef;
using game::testing::ServiceScene;
using rexo::Prefs;

// ---- Rating page ----

struct Rating : ServiceScene {
    // Counts the filled stars on screen; shown() adds 1 or 0 for each.
    int filled() const {
        int n = 0;
        for (const ObjectRef& s : pages.fillStars) n += shown(s);
        return n;
    }
    void press(std::initializer_list<int> stars) {
        // Stars are numbered from 1 as the player sees them, while the list starts at 0.
        for (int k : stars) click(pages.stars[static_cast<size_t>(k - 1)]);
    }
};

TEST(RatePage, StarsFillUpToThePressedOneAndKeepTheRest) {
    struct Case {
        std::initializer_list<int> presses;
        int filled;
        bool rate;  // the rate button, else the thank-you button
    };
    // The latest press decides the button, and filled stars never go out. After 5 and then 2, five
    // stars stay filled but the thank-you button shows; 4 or 5 as the latest press gives the rate
    // button, 3 or less the thank-you button.
    const Case cases[] = {
        {{5, 2}, 5, false}, {{4}, 4, true}, {{3}, 3, false}, {{1, 5}, 5, true}, {{2, 4}, 4, true}};
    for (const Case& c : cases) {
        Rating r;
        r.ads->ShowRatePopUp();
        ASSERT_TRUE(ServiceScene::shown(r.pages.ratePage));
        EXPECT_EQ(r.filled(), 0);
        // Until a star is pressed neither button is offered.
        EXPECT_FALSE(ServiceScene::shown(r.pages.rateBtn) || ServiceScene::shown(r.pages.thankYouBtn));
        r.press(c.presses);
        EXPECT_EQ(r.filled(), c.filled);
        EXPECT_EQ(ServiceScene::shown(r.pages.rateBtn), c.rate);
        EXPECT_EQ(ServiceScene::shown(r.pages.thankYouBtn), !c.rate);
    }
}

TEST(RatePage, RatingStoresItOpensTheStoreOnlyFromTheRateButtonAndDisablesRateButtons) {
    // Five stars lead through the rate button to the store, two through the thank-you button. Both
    // routes store the rating and close the page, but the second opens no address.
    for (bool viaStore : {true, false}) {
        Rating r;
        auto& rateButtonObject = r.w.make("rateBtn");
        auto& button = rateButtonObject.addComponent<rexo::Button>();
        rateButtonObject.addComponent<game::RateBtnHandler>();
        // Gives the new handler a step to start up before the button is checked and pressed.
        r.w.step();
        EXPECT_TRUE(button.interactable);
        button.click();  // a press offers the rating page
        ASSERT_TRUE(ServiceScene::shown(r.pages.ratePage));
        r.press({viaStore ? 5 : 2});
        ServiceScene::click(viaStore ? r.pages.rateBtn : r.pages.thankYouBtn);
        EXPECT_EQ(Prefs::GetString("IsRated"), "true");
        EXPECT_FALSE(ServiceScene::shown(r.pages.ratePage));
        EXPECT_FALSE(button.interactable) << "the rate button learns of the rating";
        if (viaStore)
            EXPECT_EQ(r.opened,
                      std::vector<std::string>{
                          "https://store.rexopolis.example/apps/details?id=com.rexopolis.citysmash"});
        else
            EXPECT_TRUE(r.opened.empty());
    }
}

TEST(RateBtnHandler, IsDisabledFromTheStartOnceRated) {
    ServiceScene s;
    // Stored before the handler exists. No rating takes place in this test, so the handler has to
    // find out from the stored value.
    Prefs::SetString("IsRated", "true");
    auto& o = s.w.make("rateBtn");
    auto& button = o.addComponent<rexo::Button>();
    o.addComponent<game::RateBtnHandler>();
    s.w.step();
    EXPECT_FALSE(button.interactable);
}

// ---- Sharing page ----

TEST(SharePage, ShareCopiesTheTextWithTheStoreAddressAndSaysSo) {
    ServiceScene s;
    s.ads->ShowSharePopUp();
    ASSERT_TRUE(ServiceScene::shown(s.pages.sharePage));
    EXPECT_EQ(s.pages.shareClose->transform().localScale().x, 0);  // the close button comes after 2.5 s
    // Leaves 0.7 s after the button's 2.5 s wait for it to grow to full size.
    s.w.runFor(3.2f);
    EXPECT_NEAR(s.pages.shareClose->transform().localScale().x, 1, 1e-3);
    ServiceScene::click(s.pages.shareBtn);
    EXPECT_EQ(Prefs::GetString("IsFBShared"), "true");
    EXPECT_FALSE(ServiceScene::shown(s.pages.sharePage));
    // Sharing goes through the clipboard, so the text is checked there and the player is told by
    // the toast; no page is opened.
    std::string copied = rexo::clipboard::text();
    EXPECT_NE(copied.find("Rexopolis"), std::string::npos) << copied;
    EXPECT_NE(copied.find("https://store.rexopolis.example/apps/details?id=com.rexopolis.citysmash"),
              std::string::npos);
    EXPECT_NE(game::ToastHandler::Instance->ToastTxt->text.find("clipboard"), std::string::npos);
    EXPECT_TRUE(s.opened.empty());
    EXPECT_TRUE(s.credits.empty()) << "sharing pays nothing";
}

// ---- Social panel ----

const char* const kUsed[4] = {"FacebookUsed", "YoutubeUsed", "TwitterUsed", "InstagramUsed"};

struct Social : ServiceScene {
    // Dereferences the panel's instance, so the panel must exist when this is called.
    game::SocialBtnsController& panel() { return *game::SocialBtnsController::instance; }
    // The network whose button shows, or -1 for none; more than one shown fails.
    int shownButton() {
        int found = -1;
        // Goes through all four instead of stopping at the first, so that a second visible button
        // is noticed.
        for (int i = 0; i < 4; ++i)
            if (shown(promotions.socialButtons[static_cast<size_t>(i)])) {
                EXPECT_EQ(found, -1) << "two buttons shown";
                found = i;
            }
        return found;
    }
    void reopen() { showMainPage(); }
};

TEST(SocialPanel, OffersTheFirstNetworkNotFollowedFromTheStoredOne) {
    struct Case {
        const char* what;
        int stored;  // -100: absent
        std::vector<int> used;
        int shows;  // -1: none
        int stores;
    };
    // The search starts at the stored number, wraps round the four networks and stores the
    // position found plus one. Stored 3 with 3 and 0 used goes 3, 0, 1, so it shows 1 and stores
    // 2. Instagram stores 4, which the next search takes as 0. When all are used nothing shows and
    // the stored number stays as it was.
    const Case cases[] = {
        {"nothing stored, nothing used", -100, {}, 0, 1},
        {"stored 2, Twitter used", 2, {2}, 3, 4},
        {"stored 4 after Instagram", 4, {}, 0, 1},
        {"stored 3, Instagram and Facebook used", 3, {3, 0}, 1, 2},
        {"all four used", 1, {0, 1, 2, 3}, -1, 1},
        {"stored far below 0", -2000000000, {}, 0, 1},
    };
    for (const Case& c : cases) {
        Social s;
        if (c.stored != -100) Prefs::SetInt("ScocialBtnType", c.stored);
        // Written before reopen(), since the panel makes its choice when the page is shown.
        for (int n : c.used) Prefs::SetString(kUsed[n], "true");
        s.reopen();
        EXPECT_EQ(s.shownButton(), c.shows) << c.what;
        EXPECT_EQ(Prefs::GetInt("ScocialBtnType"), c.stores) << c.what;
        EXPECT_EQ(s.panel().IsFoundPossibility, c.shows >= 0) << c.what;
    }
}

TEST(SocialPanel, AFollowOpensThePageAndPaysTwoSecondsLaterThenOffersTheNext) {
    Social s;
    s.reopen();
    EXPECT_EQ(s.promotions.socialCoins[0]->text, "500");
    ASSERT_EQ(s.shownButton(), 0);
    // Noted before the click, so that the time of the credit can be measured from the press.
    float pressedAt = static_cast<float>(s.w->clock().time());
    ServiceScene::click(s.promotions.socialButtons[0]);
    EXPECT_EQ(s.opened, std::vector<std::string>{"https://social-facebook.example/rexopolis"});
    EXPECT_EQ(Prefs::GetString("FacebookUsed"), "true");
    // The next offer does not wait for the coins, which are still to come.
    EXPECT_EQ(s.shownButton(), 1) << "YouTube comes next at once";
    EXPECT_EQ(Prefs::GetInt("ScocialBtnType"), 2);
    // The payment is due 2 s after the press: nothing yet at 1.9 s, one credit at 2.1 s.
    s.w.runFor(1.9f);
    EXPECT_TRUE(s.credits.empty());
    s.w.runFor(0.2f);
    ASSERT_EQ(s.credits.size(), 1u);
    EXPECT_EQ(s.credits[0].coins, 500);
    EXPECT_EQ(s.credits[0].why, game::ads::RewardDescType::Sharing);
    EXPECT_NEAR(s.credits[0].at - pressedAt, 2, 0.05);
}

TEST(SocialPanel, AZeroRewardOpensAndMarksButPaysNothing) {
    Social s;
    // The first showing brings the panel up so that its reward can be changed. The second, in
    // reopen(), makes it choose again from the stored position 2.
    s.showMainPage();
    s.panel().TwitterRewardCoins = 0;
    Prefs::SetInt("ScocialBtnType", 2);
    s.reopen();
    ASSERT_EQ(s.shownButton(), 2);
    ServiceScene::click(s.promotions.socialButtons[2]);
    EXPECT_EQ(Prefs::GetString("TwitterUsed"), "true");
    EXPECT_EQ(s.opened.size(), 1u);
    // Goes past the 2 s at which a reward would have been paid.
    s.w.runFor(3);
    EXPECT_TRUE(s.credits.empty());
    EXPECT_EQ(s.shownButton(), 3);
}

// ---- Store and policy links of the two publisher accounts ----

TEST(AdManagerLinks, StoreAndPolicyPagesFollowThePublisherAccount) {
    ServiceScene s;
    using P = game::ads::e_publisher;
    // Addresses are listed in call order, the store page first and the policy page second. The
    // value 7 matches neither account, and both calls must then open nothing.
    const struct {
        P publisher;
        std::vector<std::string> opened;
    } cases[] = {
        {P::Corvan,
         {"https://store.rexopolis.example/developer?id=Corvan+Games",
          "https://corvan-games.example/privacy-policy"}},
        {P::Brindle,
         {"https://store.rexopolis.example/developer?id=Brindle+Studio",
          "https://brindle-studio.example/privacy"}},
        {static_cast<P>(7), {}},
    };
    for (const auto& c : cases) {
        // One scene serves all the cases, so addresses from the case before are dropped first.
        s.opened.clear();
        s.ads->m_publisher = c.publisher;
        s.ads->ShowMoreGames();
        s.ads->PrivayPolicyClick();
        EXPECT_EQ(s.opened, c.opened);
    }
}

TEST(AdManagerLinks, SocialPanelIsShownAndHiddenThroughTheManager) {
    Social s;
    s.showMainPage();
    // Showing the main page has already moved the stored position on. Setting it back to 0 makes
    // the first network the one expected below.
    Prefs::SetInt("ScocialBtnType", 0);
    s.ads->HideSocialBtns();
    EXPECT_FALSE(ServiceScene::shown(s.promotions.social));
    // Showing the panel through the manager has to choose a button again, not just make the panel
    // visible.
    s.ads->ShowSocialBtns();
    EXPECT_TRUE(ServiceScene::shown(s.promotions.social));
    EXPECT_EQ(s.shownButton(), 0);
}

}  // namespace
