/*
 * Checks the popups that hand out coins or items, and above all that each pays exactly as often as
 * it should. Every test builds a Rewards first, which sets up the world that the popups' static
 * pointers lead into, and then calls the click handlers directly. Where a video is needed, the
 * click only asks for it and r.video() delivers the outcome; nothing is paid or unlocked before a
 * success. The gift box pays through the coins-added popup's claim, while the welcome gift pays by
 * itself. Unlocked items and the offered position are kept in the preferences.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "game/menu/CoinsAddedPopUp.h"
#include "game/menu/GiftBoxPopUp.h"
#include "game/menu/WatchToUnlockPopUp.h"
#include "game/menu/WelcomeGiftPage.h"
#include "game/state/ProgressRules.h"
#include "rewards_fixture.h"

using game::CoinsAddedPopUp;
using game::GiftBoxPopUp;
using game::WatchToUnlockPopUp;
using game::WelcomeGiftPage;
using rewardtest::Rewards;
using rexo::Prefs;
using DescType = game::AdManager::RewardDescType;

TEST(CoinsAddedPopUp, ShowsTheReasonAndPaysItsClaims) {
    Rewards r;
    CoinsAddedPopUp& popup = *CoinsAddedPopUp::Live;
    popup.Open(300, DescType::Rating);
    EXPECT_EQ(popup.Desc->text, "Thank you for Rating!");
    EXPECT_EQ(popup.RewardDesc->text, "300");
    popup.ClaimBtnClick();
    // The second click finds the popup already claimed: the balance must be 300, not 600.
    popup.ClaimBtnClick();
    EXPECT_EQ(r.coins(), 300);
    EXPECT_FALSE(popup.IsShown());

    popup.Open(300, DescType::Rating);
    popup.Claim2XBtnClick();
    r.video(false);  // a failed video pays nothing and the popup stays
    EXPECT_EQ(r.coins(), 300);
    EXPECT_TRUE(popup.IsShown());
    popup.Claim2XBtnClick();
    // Two clicks but one video. The doubled claim adds 2 * 300 to the 300 already there, giving
    // 900; paying for both clicks would give 1500.
    popup.Claim2XBtnClick();
    r.video(true);
    EXPECT_EQ(r.coins(), 900);
    // After a paid video the popup stays for about half a second: still there at 0.45 s, gone by
    // 0.55 s. The plain claim above closes it at once.
    r.w.runFor(0.45f);
    EXPECT_TRUE(popup.IsShown());
    r.w.runFor(0.1f);
    EXPECT_FALSE(popup.IsShown());
}

TEST(CoinsAddedPopUp, EveryDescriptionCodeSetsItsTextAndWelcomeGiftKeepsTheOld) {
    const struct {
        DescType code;
        const char* desc;
    } cases[] = {
        {DescType::WelcomeGift, "before"},
        {DescType::WatchVideo, "Thank you for Watching!"},
        {DescType::Sharing, "Thank you for Sharing!"},
        {DescType::Rating, "Thank you for Rating!"},
        {DescType::Notification, ""},
        {DescType::Gift, "Claim your gift."},
        {DescType::Other, ""},
    };
    Rewards r;
    CoinsAddedPopUp& popup = *CoinsAddedPopUp::Live;
    for (const auto& c : cases) {
        // Put back before every case, so a text left alone can be told from one that was emptied.
        popup.Desc->text = "before";
        popup.Open(10, c.code);
        EXPECT_EQ(popup.Desc->text, c.desc) << static_cast<int>(c.code);
    }
}

TEST(CoinsAddedPopUp, TheCoinAddWithPopupOpensItAndItsClaimCreditsAgain) {
    Rewards r;
    game::CallbacksController::instance->AddCoins(100, DescType::Sharing, game::AdManager::RewardType::Coins);
    ASSERT_TRUE(CoinsAddedPopUp::Live->IsShown());
    CoinsAddedPopUp::Live->ClaimBtnClick();
    // 100 from the add itself and 100 from the claim.
    EXPECT_EQ(r.coins(), 200);
}

TEST(WelcomeGift, PaysOnceWithoutTheCoinsAddedPopupAndContinuesStartUp) {
    Rewards r;
    r.ads->WelcomeGiftReward = 750;
    ASSERT_TRUE(WelcomeGiftPage::IsDue());
    WelcomeGiftPage& gift = *WelcomeGiftPage::instance;
    gift.Open();
    gift.claimBtnClick();
    // Claimed twice in a row and once more after reopening, yet only one payment of 750 may
    // arrive.
    gift.claimBtnClick();
    gift.Open();
    gift.claimBtnClick();
    EXPECT_EQ(r.coins(), 750);
    EXPECT_FALSE(CoinsAddedPopUp::Live->IsShown());
    EXPECT_FALSE(gift.ClaimBtn->getComponent<rexo::Button>()->interactable);
    EXPECT_FALSE(WelcomeGiftPage::IsDue());
    // Start-up may have loaded the menu already or only begun the routine that will, so either one
    // counts as continuing.
    EXPECT_TRUE(r.ads->IsMenuLoaded || r.ads->OpenMenuRoutine) << "closing continues start-up";
}

TEST(GiftBox, DrawsEachAmountEvenlyAndPaysThroughTheCoinsAddedPopup) {
    const std::vector<int32_t> amounts = {100, 200, 500};
    std::map<int32_t, int> seen;
    for (int i = 0; i < 3000; ++i) ++seen[GiftBoxPopUp::Draw(amounts)];
    ASSERT_EQ(seen.size(), 3u);
    // 3000 draws over three amounts average 1000 each, with a standard deviation of about 26. A
    // margin of 120 is over four times that, so chance alone hardly ever fails the test.
    for (auto [amount, n] : seen) EXPECT_NEAR(n, 1000, 120) << amount;
    // An empty list yields 0 instead of an index into nothing.
    EXPECT_EQ(GiftBoxPopUp::Draw({}), 0);

    Rewards r;
    // Set before the box is opened, so the draw takes its amounts from this list.
    r.ads->M_Ad_Configs.GiftBoxCoinsList = amounts;
    ASSERT_TRUE(game::AdManagerHooks::OpenPopup(game::AdPopup::GiftBoxPopUp));
    GiftBoxPopUp& box = *GiftBoxPopUp::instance;
    EXPECT_TRUE(box.IsShown());
    box.ContinueBtnClick();
    r.video(false);
    EXPECT_TRUE(box.IsShown());
    EXPECT_FALSE(CoinsAddedPopUp::Live->IsShown());
    box.ContinueBtnClick();
    r.video(true);
    EXPECT_FALSE(box.IsShown());
    CoinsAddedPopUp& popup = *CoinsAddedPopUp::Live;
    ASSERT_TRUE(popup.IsShown());
    EXPECT_EQ(popup.Desc->text, "Claim your gift.");
    // The draw is random, so any of the three amounts is right.
    EXPECT_TRUE(popup.gotCoins == 100 || popup.gotCoins == 200 || popup.gotCoins == 500) << popup.gotCoins;
    EXPECT_EQ(r.coins(), 0) << "the coins-added popup's claim pays";
}

namespace {
// Takes an item number, not a position in the list of offers, and stores the same 1 that a watched
// video does.
void unlock(int32_t number) {
    Prefs::SetInt(WatchToUnlockPopUp::ItemKey(number), 1);
}
}  // namespace

TEST(WatchToUnlock, OffersTheNextLockedPosition) {
    // With items 3, 5 and 8 at positions 0 to 2, the search starts after the current position and
    // wraps round. From 0 with item 5 unlocked it skips 1 and offers 2; from 2 it returns to 0;
    // from 1 with 3 and 8 unlocked it comes back to 1 itself.
    const struct {
        int current;  // -2: missing
        std::vector<int32_t> unlocked;
        int offered;
    } cases[] = {
        {0, {5}, 2}, {-2, {}, 0}, {2, {}, 0}, {1, {3, 8}, 1}, {7, {}, 0},  // past the end of a shorter list
    };
    for (const auto& c : cases) {
        Rewards r;
        WatchToUnlockPopUp& popup = *WatchToUnlockPopUp::instance;
        popup.UnlockUpgradeIndexs = {3, 5, 8};
        // The marker -2 leaves the key unwritten, which is how a first opening looks; the search
        // then begins at position 0.
        if (c.current != -2) Prefs::SetInt(WatchToUnlockPopUp::CurrentIndexKey, c.current);
        for (int32_t n : c.unlocked) unlock(n);
        popup.Open();
        EXPECT_EQ(popup.SelectedUpgradeIndex, c.offered) << c.current;
        EXPECT_EQ(Prefs::GetInt(WatchToUnlockPopUp::CurrentIndexKey), c.offered);
        EXPECT_TRUE(popup.AllUpgrades[static_cast<size_t>(c.offered)]->activeSelf());
        EXPECT_TRUE(popup.WatchTounlockPop->activeSelf());
        EXPECT_TRUE(r.itemCamera.activeSelf());
    }
}

TEST(WatchToUnlock, AVideoUnlocksAndGrantsTheItemThenTheSuccessViewStays) {
    Rewards r;
    WatchToUnlockPopUp& popup = *WatchToUnlockPopUp::instance;
    ASSERT_GE(popup.UnlockUpgradeIndexs.size(), 3u);
    // Nothing is stored yet, so the first opening offers position 0, and this is the item the
    // video will unlock.
    const int32_t dinoItem = popup.UnlockUpgradeIndexs[0];
    ASSERT_TRUE(game::AdManagerHooks::OpenPopup(game::AdPopup::WatchToUnlockPopUp));
    popup.WatchToUnlockBtnClick();
    r.video(false);
    EXPECT_EQ(Prefs::GetInt(WatchToUnlockPopUp::ItemKey(dinoItem)), 0);
    popup.WatchToUnlockBtnClick();
    r.video(true);
    EXPECT_EQ(Prefs::GetInt(WatchToUnlockPopUp::ItemKey(dinoItem)), 1);
    EXPECT_EQ(Prefs::GetInt(WatchToUnlockPopUp::UnlockedOnceKey), 1);
    EXPECT_TRUE(game::ProgressRules::IsDinoOwned(dinoItem)) << "the dinosaur is the player's";
    EXPECT_TRUE(popup.CongratulationsPop->activeSelf());
    EXPECT_FALSE(popup.WatchTounlockPop->activeSelf());
    popup.ContinueBtnClick();
    EXPECT_FALSE(popup.IsShown());
    EXPECT_FALSE(r.itemCamera.activeSelf());
    // Opened again in the same scene, the popup shows the success view and offers no further item.
    popup.Open();
    EXPECT_TRUE(popup.CongratulationsPop->activeSelf());
    popup.Close();

    // Without this the popup would go away with the old scene, and the reference held here would
    // dangle.
    r.service.markSurvivesSceneChange();
    r.w->scenes().addScene("Next", [](rexo::World&) {});
    r.w->scenes().load("Next");
    r.w.step(2);
    popup.Open();
    EXPECT_TRUE(popup.WatchTounlockPop->activeSelf()) << "a new scene offers the next item again";
    // Position 0 was unlocked above, so the offer moves on to the next one.
    EXPECT_EQ(popup.SelectedUpgradeIndex, 1);
}

TEST(WatchToUnlock, OpensNothingWhenEverythingIsUnlocked) {
    Rewards r;
    WatchToUnlockPopUp& popup = *WatchToUnlockPopUp::instance;
    for (int32_t n : popup.UnlockUpgradeIndexs) unlock(n);
    popup.Open();
    EXPECT_FALSE(popup.IsShown());
}

TEST(WatchToUnlock, TheCaptionFadesBackAfterTwoSeconds) {
    Rewards r;
    WatchToUnlockPopUp& popup = *WatchToUnlockPopUp::instance;
    popup.Open();
    // The caption is the button's first child.
    auto* caption = popup.NoThanksBtn->transform().child(0)->gameObject().getComponent<rexo::Text>();
    ASSERT_NE(caption, nullptr);
    r.w.step();
    EXPECT_FLOAT_EQ(caption->color.a, 0);
    // Long enough for the two seconds of waiting and the whole fade after it, so the alpha has
    // settled at 1.
    r.w.runFor(4.1f);
    EXPECT_FLOAT_EQ(caption->color.a, 1);
}
