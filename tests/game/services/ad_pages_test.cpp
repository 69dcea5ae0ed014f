/*
 * Checks the pages the player sees, which are the rewarded video, the interstitial, the toast and
 * the exit popup, by clicking buttons and pressing keys. Pages loads one AdMob ad of each format,
 * a test shows one of them, and frames are run until the page reaches the wanted moment. Objects
 * are found by name and count only while they are active, so a button not yet shown is the same as
 * a missing one. The waits go on even while an advertisement holds the game's time scale at 0.
 */
#include <gtest/gtest.h>

#include "ad_fixture.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "game/services/AdScreen.h"
#include "game/services/ExitPopUp.h"
#include "game/services/InterstitialAdPage.h"
#include "game/services/RewardedVideoPage.h"
#include "game/services/ToastAppearance.h"

using namespace adtest;
using rexo::InputEvent;
using rexo::Key;

namespace {

// Null stands for an unknown name as well as for an object that is inactive itself or through a
// parent.
rexo::GameObject* Shown(const char* name) {
    rexo::GameObject* o = rexo::GameObject::find(name);
    return o && o->activeInHierarchy() ? o : nullptr;
}

// A missing object ends this helper but not the calling test, because ASSERT returns from the
// function it is in. The object must carry a Button, as the component is used without a check.
void Press(const char* name) {
    rexo::GameObject* o = Shown(name);
    ASSERT_NE(o, nullptr) << name;
    o->getComponent<rexo::Button>()->click();
}

// Press and release go into separate frames, so the key is up again before the next tap.
void Tap(Services& s, rexo::Key k) {
    rexo::Input& in = s.w->subsystem<rexo::Input>();
    in.post(InputEvent::keyDown(k));
    s.w.step();
    in.post(InputEvent::keyUp(k));
    s.w.step();
}

struct Pages : Services {
    Pages() : Services(true) {
        mediation->RequestAdmobRewardedAd();
        mediation->RequestAdmobInterstitial();
        w.runFor(1);
    }
    game::AdPage* open() const { return game::AdScreen::Instance->OpenPage(); }
};

}  // namespace

TEST(AdPages, RewardedVideoPausesTheGameAndPaysOnlyWhenWatchedToTheEnd) {
    Pages p;
    // 0.5 and not the usual 1, so that bringing back the old scale can be told from a reset to 1.
    p.w->clock().setTimeScale(0.5f);
    p.showRewarded(1);
    p.w.step();
    ASSERT_NE(Shown("RewardedVideoAd"), nullptr);
    EXPECT_EQ(p.w->clock().timeScale(), 0);
    p.w.runFor(2);
    EXPECT_EQ(Shown("RewardedCollect"), nullptr) << "nothing to collect mid-countdown";
    Tap(p, Key::Return);  // Return does not close a video that is still playing
    ASSERT_NE(p.open(), nullptr);
    Press("RewardedClose");  // closed early: AdMob raises only "closed"
    p.w.runFor(1);
    EXPECT_EQ(p.open(), nullptr);
    EXPECT_EQ(p.w->clock().timeScale(), 0.5f) << "the previous time scale comes back";
    EXPECT_TRUE(p.outcomes.empty());

    p.w.runFor(1);  // the next video has loaded
    p.showRewarded(1);
    // Slightly more than the full length, so that the countdown has surely ended.
    p.w.runFor(game::RewardedVideoPage::Duration + 0.1f);
    EXPECT_NE(Shown("RewardedCollect"), nullptr);
    Tap(p, Key::Return);
    p.w.runFor(0.5f);
    EXPECT_EQ(p.outcomes, std::vector<bool>{true});
}

TEST(AdPages, InterstitialClosesOnlyAfterAShortMoment) {
    Pages p;
    p.mediation->ShowAdmobInterstitial();
    p.w.step();
    ASSERT_NE(Shown("InterstitialAd"), nullptr);
    EXPECT_EQ(Shown("InterstitialClose"), nullptr);
    Tap(p, Key::Escape);
    EXPECT_NE(p.open(), nullptr) << "the back key waits for the close button";
    p.w.runFor(game::InterstitialAdPage::ClosableAfter);
    EXPECT_NE(Shown("InterstitialClose"), nullptr);
    Tap(p, Key::Escape);
    EXPECT_EQ(p.open(), nullptr);
    EXPECT_EQ(p.w->clock().timeScale(), 1);
    // The page is already gone, but the event that destroys the ad object arrives a little later.
    p.w.runFor(0.5f);
    EXPECT_EQ(p.mediation->AdmobInterstitialAd, nullptr) << "AdMob's closed event arrived";
}

// The second toast appears 1.5 seconds after the first, is still up 2 seconds later and is gone
// after 3. A toast therefore lasts between 2 and 3 seconds, and a timer left over from the first
// would have hidden the second before the check at 2 seconds.
TEST(AdPages, ASecondToastReplacesTheFirstAndStartsAgain) {
    Pages p;
    game::ToastHandler& toast = *game::ToastHandler::Instance;
    EXPECT_EQ(p.toastText(), "") << "the toast hides itself when created";
    toast.ShowToast("first");
    p.w.runFor(1.5f);
    auto& appearance = *toast.ToastObj->getComponent<game::ToastAppearance>();
    EXPECT_GT(appearance.Elapsed(), 1.4f);
    toast.ShowToast("second");
    EXPECT_EQ(p.toastText(), "second");
    EXPECT_LT(appearance.Elapsed(), 0.1f) << "its appearance starts again";
    p.w->clock().setTimeScale(0);  // toasts count real time
    p.w.runFor(2.0f);
    EXPECT_EQ(p.toastText(), "second") << "the first toast's time does not cut the second short";
    p.w.runFor(1.0f);
    EXPECT_EQ(p.toastText(), "");
}

// The back key on an advertisement belongs to it: the exit popup does not open behind it.
TEST(AdPages, TheBackKeyOnAnAdvertisementLeavesTheExitPopUpShut) {
    Pages p;
    auto& exit = p.w.make("ExitPopUp").addComponent<game::ExitPopUp>();
    exit.PopUp_NoAd = &p.w.make("PopUp_NoAd", nullptr, false);
    p.showRewarded(1);
    p.w.step();
    // With no page open the key would not be the advertisement's, and the checks below would prove
    // nothing.
    ASSERT_NE(p.open(), nullptr);
    Tap(p, Key::Escape);
    EXPECT_FALSE(exit.isNativeExtiOpened);
    EXPECT_FALSE(exit.PopUp_NoAd->activeSelf());
}
