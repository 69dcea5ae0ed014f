/*
 * Covers the time-based gifts: how moments are stored, how elapsed time is measured, which offers
 * are due, and what the pages pay. Stored moments connect the parts: DateController measures the
 * hours since them, RewardOffers turns hours into due offers, and opening a page pays nothing yet
 * but restarts its moment. The Rewards fixture holds the clock, the zone offset and the coins,
 * which the tests set or read, and its video call delivers the answer of an advertisement.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/menu/DailyGiftPage.h"
#include "game/menu/DailyReward_Scroll.h"
#include "game/menu/OfflineEarningsPage.h"
#include "game/menu/WelcomeGiftPage.h"
#include "rewards_fixture.h"

using game::DailyGiftPage;
using game::DateController;
using game::OfflineEarningsPage;
using game::RewardOffers;
using rewardtest::kHour;
using rewardtest::kNow;
using rewardtest::Rewards;
using rexo::Prefs;
namespace moment = game::moment;

TEST(Moment, StoresALocalTimeAsItsUniversalTicksWithBit63) {
    // 2026-12-24 02:00 local at +2 h is 00:00 universal.
    const int64_t v = moment::Encode(kNow + 2 * kHour, 2 * kHour);
    // Bit 63 is the sign bit, so the number prints as negative. Without it 639336672000000000
    // ticks remain, exactly 739973 days of 864,000,000,000 ticks. The fixed text also catches an
    // error that encoding and decoding would share.
    EXPECT_EQ(moment::Format(v), "-8584035364854775808");
    EXPECT_EQ(moment::DecodeLocal(v, 2 * kHour), kNow + 2 * kHour);
    // Read in a zone 7 hours behind, it is the same moment on that zone's clock.
    EXPECT_EQ(moment::DecodeLocal(v, -5 * kHour), kNow - 5 * kHour);
    // Without bit 63, a plain clock time.
    EXPECT_EQ(moment::DecodeLocal(kNow, 3 * kHour), kNow);
    // A universal time before the epoch wraps by 2^62 and reads back.
    const int64_t early = moment::Encode(kHour, 3 * kHour);
    // One o'clock at +3 h is two hours before the epoch in universal time. The negative value
    // shows that bit 63 is still set after the wrap.
    EXPECT_LT(early, 0);
    EXPECT_EQ(moment::DecodeLocal(early, 3 * kHour), kHour);
}

TEST(Moment, ParsesOnlyDecimalIntegers) {
    // Signs other than a leading minus, blanks, fractions and trailing letters are refused.
    // 9223372036854775808 is one more than the largest signed 64-bit value, so overflow counts as
    // unreadable too and is not clipped.
    const struct {
        const char* text;
        bool ok;
    } cases[] = {{"-8584035364854775808", true},
                 {"0", true},
                 {"42", true},
                 {"", false},
                 {"-", false},
                 {"+5", false},
                 {" 5", false},
                 {"5 ", false},
                 {"12a", false},
                 {"1.5", false},
                 {"9223372036854775808", false},
                 {"abc", false}};
    for (const auto& c : cases) EXPECT_EQ(moment::Parse(c.text).has_value(), c.ok) << c.text;
}

TEST(DateController, FirstRunStoresBothMomentsAndALaterStartNothing) {
    {
        Rewards r;
        EXPECT_EQ(r.stored(DateController::DailyGiftKey), kNow);
        EXPECT_EQ(r.stored(DateController::OfflineEarningsKey), kNow);
    }
    Rewards r;  // a fresh store
    // One key is missing and the other holds an old but readable number. A second controller must
    // leave both alone, so a later start does not fill in a single missing key.
    Prefs::DeleteKey(DateController::DailyGiftKey);
    Prefs::SetString(DateController::OfflineEarningsKey, "5");
    rexo::GameObject& again = r.w.make("again");
    again.addComponent<DateController>();
    r.w.step();
    EXPECT_FALSE(Prefs::HasKey(DateController::DailyGiftKey));
    EXPECT_EQ(Prefs::GetString(DateController::OfflineEarningsKey), "5");
}

TEST(DateController, MeasuresTheTrueElapsedTimeAcrossTimeZonesAndReadsBadMomentsAsNow) {
    Rewards r;
    DateController& dates = *DateController::Instance;
    // The moment is saved on a clock at +9 h and read at -4 h. Comparing the two wall clocks would
    // give 25 - 13 = 12 hours; going through universal time gives the true 25.
    r.offset = 9 * kHour;
    r.storeMoment(DateController::DailyGiftKey, kNow + r.offset - 25 * kHour);
    r.offset = -4 * kHour;  // travelled
    EXPECT_EQ(dates.GetTimeSpanDifference_DailyGift(), 25 * kHour);
    EXPECT_EQ(dates.currentDate_DailyGift, kNow - 4 * kHour);
    // An unreadable moment counts as now, so the elapsed time is 0 and no gift falls due because
    // of it. A missing key, below, is treated the same way.
    for (const char* bad : {"yesterday", "", "12:00"}) {
        Prefs::SetString(DateController::DailyGiftKey, bad);
        EXPECT_EQ(dates.GetTimeSpanDifference_DailyGift(), 0) << bad;
    }
    Prefs::DeleteKey(DateController::OfflineEarningsKey);
    EXPECT_EQ(dates.GetTimeSpanDifference_OfflineEarnings(), 0);
}

TEST(OfflineEarnings, PayWholeHoursUpToFiveAndNothingForAClockSetBack) {
    const struct {
        double hours;
        int coins;
    } cases[] = {{0.9, 0},     {3.7, 600}, {12, 1000},
                 {5, 1000},    {-3, 0},    {std::numeric_limits<double>::quiet_NaN(), 0},
                 {1e300, 1000}};
    Rewards r;
    OfflineEarningsPage& page = *OfflineEarningsPage::Instance;
    for (const auto& c : cases) {
        page.Open(c.hours);
        EXPECT_EQ(page.offlineEarningcount, c.coins) << c.hours;
        EXPECT_EQ(page.CoinsTxt->text, std::to_string(c.coins));
    }
    // The stamp moves on when the page opens, without a claim, so the same hours are not offered
    // twice.
    r.now += 3 * kHour;
    page.Open(1);
    EXPECT_EQ(r.stored(DateController::OfflineEarningsKey), kNow + 3 * kHour) << "opening restarts the stamp";
}

namespace {

// The ways a claim can go: without a video, or doubled with the video watched to the end, broken
// off, or never answered.
enum class Claim { Plain, DoubleWatched, DoubleAborted, DoubleUnanswered };

// Opens a time-based page and claims; returns the coins paid.
template <class Open, class Plain, class Double>
int claimOnce(Rewards& r, Claim how, Open open, Plain plain, Double twice) {
    // Read before the page opens, so coins paid at any point, even by opening, are in the
    // difference.
    const int before = r.coins();
    open();
    if (how == Claim::Plain) plain();
    if (how != Claim::Plain) twice();
    if (how == Claim::DoubleWatched) r.video(true);
    if (how == Claim::DoubleAborted) r.video(false);
    return r.coins() - before;
}

}  // namespace

TEST(TimedRewards, ClaimsPayTheOfferOnceDoubledOnlyAfterAWatchedVideo) {
    // A watched video doubles the amount and a broken-off one still pays it once. Without an
    // answer nothing is paid and the page stays open.
    const struct {
        Claim how;
        int daily, offline;  // offline: 3.7 hours at 200
        bool closes;
    } cases[] = {
        {Claim::Plain, 1000, 600, true},
        {Claim::DoubleWatched, 2000, 1200, true},
        {Claim::DoubleAborted, 1000, 600, true},
        {Claim::DoubleUnanswered, 0, 0, false},
    };
    for (const auto& c : cases) {
        Rewards r;
        DailyGiftPage& daily = *DailyGiftPage::Instance;
        EXPECT_EQ(claimOnce(
                      r, c.how, [&] { daily.Open(); }, [&] { daily.ClaimBtnClick(); },
                      [&] { daily.ClaimVideoBtnClick(); }),
                  c.daily);
        OfflineEarningsPage& offline = *OfflineEarningsPage::Instance;
        EXPECT_EQ(claimOnce(
                      r, c.how, [&] { offline.Open(3.7); }, [&] { offline.ClaimBtnClick(); },
                      [&] { offline.Claim_DoubleClick(); }),
                  c.offline);
        // A settled page stays up for a moment: still shown 1.4 s after the claim, gone by 1.6 s.
        // In the unanswered case it remains at both times.
        r.w.runFor(1.4f);
        EXPECT_TRUE(daily.IsShown());
        r.w.runFor(0.2f);
        EXPECT_EQ(daily.IsShown(), !c.closes);
        EXPECT_EQ(offline.IsShown(), !c.closes);
    }
}

// Whichever claim settles an offer first ends it, and a video's answer counts for the offer that
// started it and no other.
TEST(TimedRewards, RepeatedPressesAndLateCallbacksPayNothingMore) {
    Rewards r;
    DailyGiftPage& daily = *DailyGiftPage::Instance;
    daily.Open();
    daily.ClaimVideoBtnClick();
    daily.ClaimVideoBtnClick();
    daily.ClaimBtnClick();
    daily.ClaimBtnClick();
    r.video(true);  // arrives after the plain claim
    EXPECT_EQ(r.coins(), 1000);
    daily.Open();
    daily.ClaimVideoBtnClick();
    daily.Close();
    r.video(true);  // arrives after the page was closed
    EXPECT_EQ(r.coins(), 1000);
    daily.Open();
    daily.ClaimVideoBtnClick();
    // The old video's answer must neither pay nor use up the new offer. The plain claim that
    // follows then brings the coins from 1000 to 2000.
    daily.Open();  // a new offer; the old video's callback belongs to the old one
    r.video(true);
    daily.ClaimBtnClick();
    EXPECT_EQ(r.coins(), 2000);
}

TEST(TimedRewards, ThePlainClaimsToastAddsTheWatchAnotherVideoNumber) {
    Rewards r;
    // This number goes into the message: the toast says 1000 + 50 = 1050, while the page's own
    // reward text stays at 1000.
    r.ads->RewardToWatchAnotherVideo = 50;
    auto& toast = r.service.addComponent<game::ToastHandler>();
    rexo::GameObject& obj = r.w.make("Toast");
    toast.ToastObj = &obj;
    toast.ToastTxt = &obj.addComponent<rexo::Text>();
    DailyGiftPage::Instance->Open();
    EXPECT_EQ(DailyGiftPage::Instance->RewardValueTxt->text, "1000");
    DailyGiftPage::Instance->ClaimBtnClick();
    EXPECT_EQ(toast.ToastTxt->text, "1050 coins added successfully");
}

TEST(RewardOffers, DueWhenTheirTimeHasCome) {
    // Both limits are inclusive: 24 hours for the daily gift and 1 hour for the offline earnings,
    // which are offered at launch alone, so 7 hours without a launch give nothing. When both are
    // due, the offline earnings come first.
    const struct {
        double dailyHours, offlineHours;
        bool atLaunch;
        std::vector<RewardOffers::Offer> due;
    } cases[] = {
        {25, 0, false, {RewardOffers::Offer::DailyGift}},
        {23.9, 0, true, {}},
        {0, 0.99, true, {}},
        {0, 1, true, {RewardOffers::Offer::OfflineEarnings}},
        {0, 7, false, {}},
        {-30, -5, true, {}},  // the clock was set back
        {24, 2, true, {RewardOffers::Offer::OfflineEarnings, RewardOffers::Offer::DailyGift}},
    };
    Rewards r;
    // Due takes the offline hours before the daily ones, the reverse of the table's columns.
    for (const auto& c : cases)
        EXPECT_EQ(RewardOffers::Due(c.atLaunch, c.offlineHours, c.dailyHours), c.due)
            << c.dailyHours << " " << c.offlineHours;
    // With a welcome reward set, that gift is due even when no time has passed and it is not a
    // launch.
    r.ads->WelcomeGiftReward = 500;
    EXPECT_EQ(RewardOffers::Due(false, 0, 0), std::vector{RewardOffers::Offer::WelcomeGift});
}

TEST(RewardOffers, TheMenuOpensTheDueGiftsOneAfterTheOther) {
    Rewards r;
    // Both moments are stored before the component is added, because it evaluates them as it
    // starts: 25 hours make the daily gift due and 3 hours earn 3 x 200 = 600.
    r.storeMoment(DateController::DailyGiftKey, kNow - 25 * kHour);
    r.storeMoment(DateController::OfflineEarningsKey, kNow - 3 * kHour);
    r.w.make("Menu").addComponent<RewardOffers>();
    r.w.step(2);
    ASSERT_TRUE(OfflineEarningsPage::Instance->IsShown());
    EXPECT_EQ(OfflineEarningsPage::Instance->offlineEarningcount, 600);
    EXPECT_FALSE(DailyGiftPage::Instance->IsShown());
    OfflineEarningsPage::Instance->Close();
    // Closing the first page lets the next one open, and opening that one restarts the daily
    // moment.
    r.w.step();
    EXPECT_TRUE(DailyGiftPage::Instance->IsShown());
    EXPECT_EQ(r.stored(DateController::DailyGiftKey), kNow);
}

TEST(DailyRewardScroll, GlidesBackWithinItsLimitsAndItsThumbRunsAgainstTheDrag) {
    Rewards r;
    game::DailyReward_Scroll& s = *game::DailyReward_Scroll::myScript;
    ASSERT_TRUE(s.DragableObj && s.ScrollerObj);
    EXPECT_FALSE(s.Is_DailRewardPage);
    DailyGiftPage::Instance->Open();
    EXPECT_TRUE(s.Is_DailRewardPage);
    // Minlimit holds the larger x and Maxlimit the smaller, so the strip belongs between -50 and
    // 50.
    s.Minlimit = 50;
    s.Maxlimit = -50;
    rexo::Transform& strip = s.DragableObj->transform();
    rexo::Transform& thumb = s.ScrollerObj->transform();
    thumb.setLocalPosition({0.45f * s.TrackWidth, 0, 0});
    strip.setLocalPosition({0, 0, 0});
    // After a release the strip glides on: the first step moves it by three quarters of the
    // offset, 0.01 x 0.75 = 0.0075, times the scroll speed.
    s.Offset = 0.01f;  // a release while moving right
    r.w.step();
    EXPECT_NEAR(strip.localPosition().x, 0.0075f * s.SpeedScroll, 1e-3f);
    EXPECT_LT(thumb.localPosition().x, 0.45f * s.TrackWidth) << "the thumb moves against the drag";
    // Far beyond the limit and with no offset left, the strip has to come back by itself, to
    // within 1 unit of 50 after a second.
    strip.setLocalPosition({200, 0, 0});
    s.Offset = 0;
    r.w.runFor(1);
    EXPECT_NEAR(strip.localPosition().x, 50, 1);
    EXPECT_NEAR(thumb.localPosition().x / s.TrackWidth, 0.36f, 0.01f);
    DailyGiftPage::Instance->Close();
    EXPECT_FALSE(s.Is_DailRewardPage);
}
