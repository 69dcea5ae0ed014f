/*
 * Checks how coins are credited: the amount is added to the stored balance and, depending on the
 * reward, a pop-up is opened. Each test builds a scene with the real controller and a fake pop-up
 * that records what it was opened with. The balance starts at 50 and is read back from the
 * preferences, not from the controller.
 */
#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "engine/store/kv_store.h"
#include "game/state/CallbacksController.h"
#include "game/state/CoinsAddedPopUpBase.h"
#include "game/state/MyGameprefs.h"
#include "support/test_world.h"

using game::AdManager;
using game::CallbacksController;
using rexo::Prefs;
using rexo::testing::TestWorld;
using Desc = AdManager::RewardDescType;
using Kind = AdManager::RewardType;

namespace {
class FakeCoinsPopUp : public game::CoinsAddedPopUpBase {
  public:
    // Stays empty until Open is called, so a test can tell "not opened" from any pair of values.
    std::optional<std::pair<int, Desc>> opened;
    void Open(int coins, Desc desc) override { opened = {coins, desc}; }

  protected:
    // Takes the place of the real pop-up by publishing itself in the inherited instance.
    void Awake() override { instance = this; }
};

struct Scene {
    // Declared first because the two references below are initialised from objects made in this
    // world.
    TestWorld w;
    CallbacksController& coins = w.make("callbacks").addComponent<CallbacksController>();
    FakeCoinsPopUp& popup = w.make("popup").addComponent<FakeCoinsPopUp>();
    Scene() { Prefs::SetInt(game::MyGameprefs::Coinns, 50); }
    int balance() const { return Prefs::GetInt(game::MyGameprefs::Coinns); }
};
}  // namespace

TEST(AddCoins, PublishesItselfWhenCreated) {
    Scene s;
    EXPECT_EQ(CallbacksController::instance.get(), &s.coins);
}

TEST(AddCoins, CreditsAndOpensThePopUpUnlessWelcomeGiftOrSecondVideo) {
    const struct {
        Desc desc;
        Kind kind;
        bool popup;
    } cases[] = {
        {Desc::WatchVideo, Kind::WatchVideoAgain, false},
        {Desc::WelcomeGift, Kind::WelcomeGift, false},
        {Desc::WatchVideo, Kind::Coins, true},
        {Desc::Sharing, Kind::Gift, true},
    };
    for (const auto& c : cases) {
        Scene s;
        s.coins.AddCoins(100, c.desc, c.kind);
        EXPECT_EQ(s.balance(), 150);
        ASSERT_EQ(s.popup.opened.has_value(), c.popup) << static_cast<int>(c.kind);
        if (c.popup) {
            EXPECT_EQ(*s.popup.opened, std::make_pair(100, c.desc));
        }
    }
}

TEST(AddCoins, PlainFormOnlyAdds) {
    Scene s;
    s.coins.AddCoins(100);
    EXPECT_EQ(s.balance(), 150);
    EXPECT_FALSE(s.popup.opened);
}

TEST(AddCoins, WithoutALivePopUpStillCredits) {
    Scene s;
    // Destroyed at once, so no live pop-up is left when the coins are added. The credit must not
    // depend on one.
    s.w->destroyImmediate(s.popup.gameObject());
    s.coins.AddCoins(100, Desc::WatchVideo, Kind::Coins);
    EXPECT_EQ(s.balance(), 150);
}

// 2147483000 + 2550 would exceed the largest int and stops at 2147483647, while 2147483640 + 7
// lands on it exactly. A negative balance is added to as usual: -20 + 50 gives 30.
TEST(AddCoins, EveryCreditSaturatesAtTheLargestBalance) {
    const struct {
        int balance, credit, after;
    } cases[] = {
        {2147483000, 2550, 2147483647},
        {2147483647, 1, 2147483647},
        {2147483640, 7, 2147483647},
        {-20, 50, 30},
    };
    for (const auto& c : cases) {
        Scene s;
        Prefs::SetInt(game::MyGameprefs::Coinns, c.balance);
        s.coins.AddCoins(c.credit);
        EXPECT_EQ(s.balance(), c.after) << c.balance << " + " << c.credit;
    }
}
