// The dinosaur selection page: what each catalogue index shows, buying with coins, and the selection.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "game/menu/UpgardePage.h"
#include "tests/game/menu/menu_fixture.h"

namespace game {
namespace {

using rexo::Prefs;

class UpgardePageTest : public testing::MenuTest, public ::testing::Test {
  protected:
    // The balance is stored before open() so that the new menu starts with it. The page is reached
    // through the static mee, so the reference returned here belongs to the menu just opened.
    UpgardePage& openShowroom(int coins) {
        Prefs::SetInt("coins", coins);
        open();
        press("MenuPlay");
        return *UpgardePage::mee;
    }
    MenuDinoPage& page() { return parts().dinos; }
    // Needs two objects at once, so a false result only says that at least one of them is hidden.
    bool buyShown() { return page().clickButtons[2]->activeSelf() && page().clickButtons[4]->activeSelf(); }
    bool playShown() { return page().clickButtons[3]->activeSelf(); }
};

TEST_F(UpgardePageTest, FirstRunOwnsOnlyTheFirstDinosaur) {
    UpgardePage& p = openShowroom(0);
    EXPECT_EQ(p.DinoCount, 0);
    EXPECT_TRUE(playShown());
    EXPECT_FALSE(buyShown());
    EXPECT_FALSE(interactable(page().clickButtons[0]));
    press("NextDino");
    EXPECT_TRUE(buyShown());
    EXPECT_FALSE(playShown());
    EXPECT_EQ(page().dinoPriceTxt->text, std::to_string(p.Dino_prices[1]));
    EXPECT_EQ(page().dinoNameTxt->text, p.DinoNames[1]);
    // Index 13 is the 14th dinosaur, so one more press reaches index 14, the 15th and last.
    p.DinoCount = 13;
    press("NextDino");
    EXPECT_FALSE(interactable(page().clickButtons[1])) << "no dinosaur after the 15th";
}

TEST_F(UpgardePageTest, BuyingNeedsTheWholePrice) {
    const struct {
        int shortBy;
        bool bought;
    } cases[] = {{0, true}, {1, false}};
    // Each case starts on an empty store, otherwise dino3 bought in the first case would still be
    // owned in the second. EnableFullScreen goes with the old store and is set again.
    for (const auto& c : cases) {
        Prefs::install(std::make_unique<rexo::MemoryStore>());
        Prefs::SetInt("EnableFullScreen", 1);
        UpgardePage& p = openShowroom(0);
        const int price = p.Dino_prices[3];
        Prefs::SetInt("coins", price - c.shortBy);
        p.DinoCount = 3;
        // DinoCount was written directly, without a button press, so the page has to be refreshed
        // before DinoBuy is pressed.
        p.CheckDinoStart();
        press("DinoBuy");
        EXPECT_EQ(Prefs::GetString("dino3"), c.bought ? "true" : "false") << c.shortBy;
        // A purchase at the exact price leaves 0; one coin short is refused and leaves price - 1
        // untouched.
        EXPECT_EQ(Prefs::GetInt("coins"), c.bought ? 0 : price - 1);
        EXPECT_EQ(playShown(), c.bought);
        EXPECT_EQ(buyShown(), !c.bought);
        if (!c.bought) continue;
        for (rexo::Text* t : w->findObjectsOfType<rexo::Text>(true)) {
            if (t->gameObject().name() != "coinns") continue;
            EXPECT_EQ(t->text, "0") << "every coin display";
        }
    }
}

TEST_F(UpgardePageTest, DinoPlayStoresTheShownDinosaurAndANewMenuShowsTheFirstAgain) {
    Prefs::SetString("dino5", "true");
    UpgardePage& p = openShowroom(0);
    p.DinoCount = 5;
    p.CheckDinoStart();
    press("DinoPlay");
    EXPECT_EQ(Prefs::GetInt("SelectedDinoG"), 5);
    MenuScript::ComingForLevels = true;  // back from a level
    open();
    // Read through mee again, because open() has built another menu and p belongs to the earlier
    // one.
    EXPECT_EQ(UpgardePage::mee->DinoCount, 0);
    EXPECT_EQ(Prefs::GetInt("SelectedDinoG"), 5);
}

}  // namespace
}  // namespace game
