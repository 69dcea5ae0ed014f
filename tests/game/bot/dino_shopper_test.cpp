// The bot's pick on the dinosaur selection page: the strongest it owns or can pay for.
#include <gtest/gtest.h>

#include <set>

#include "game/bot/DinoShopper.h"

namespace {

struct ShopCase {
    int coins;
    std::set<int> owned;
    int expected;
};

TEST(DinoShopper, PicksTheStrongestOwnedOrAffordableDinosaur) {
    const ShopCase cases[] = {
        {0, {0}, 0},         // nothing to buy
        {2499, {0}, 0},      // one coin short of the second
        {2500, {0}, 1},      // 110 health for 2,500
        {9000, {0}, 3},      // 160 health for 8,000 beats the cheaper ones
        {19000, {0}, 5},     // 200 health for 15,000 beats 190 for 19,000
        {0, {0, 3}, 3},      // an owned one needs no coins
        {16000, {0, 7}, 7},  // 200 health and more damage than the affordable 200-health one
        {1000000, {0}, 14},  // everything affordable
    };
    for (const ShopCase& c : cases) {
        SCOPED_TRACE(c.coins);
        EXPECT_EQ(game::DinoShopper::Strongest(c.coins, [&](int i) { return c.owned.count(i) > 0; }),
                  c.expected);
    }
}

}  // namespace
