/*
 * Checks the ad settings record in two ways: the shipped record must carry the authored values,
 * and Parse must refuse a bad text with a message that names the field. A text that holds only
 * some fields is accepted, and the others keep their built-in values.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/data/Ad_Configs.h"

using game::Ad_Configs;
using Action = game::ads::Actiontype;

TEST(AdConfigs, TheShippedRecordIsReadFromItsDataFile) {
    const Ad_Configs& c = Ad_Configs::Shipped();
    EXPECT_EQ(c.AdDelay, 90);
    EXPECT_EQ(c.IsAdsOn, 0);
    EXPECT_EQ(c.IsMenuAdOn, 0);
    // The built-in record has every switch off; the authored one has these on.
    EXPECT_TRUE(c.ActionOn(Action::Lvl_Win));
    EXPECT_TRUE(c.ActionOn(Action::Lvl_Fail));
    EXPECT_FALSE(c.ActionOn(Action::Launch_Ad));
    EXPECT_TRUE(c.BannerOn(game::ads::PageType::Pause));
    EXPECT_EQ(c.RotationAdsList, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(c.AdPriorityList, (std::vector<int32_t>{1, 1, 1}));
    // Entry i must hold the action whose index is i, so the list can be indexed by action.
    for (size_t i = 0; i < c.M_Ad_ButtonAction.size(); ++i)
        EXPECT_EQ(game::ads::Index(c.M_Ad_ButtonAction[i].CurrentAction), i);
}

TEST(AdConfigs, ABadRecordSaysWhichField) {
    const struct {
        const char* json;
        const char* why;
    } cases[] = {
        {"[]", "is not an object"},
        {"{", "parse error"},
        {R"({"AdDelay": -1})", "AdDelay: -1 is out of range"},
        {R"({"IsAdsOn": 2})", "IsAdsOn: 2 is out of range"},
        {R"({"RotationAdsList": [1, "x"]})", "RotationAdsList: expected a whole number"},
        {R"({"GiftPopInLevels": 5})", "GiftPopInLevels: expected a list"},
        {R"({"MgImgLinkList": [1]})", "MgImgLinkList: expected a list of texts"},
        {R"({"M_Ad_ButtonAction": {"LvlWin": true}})", "M_Ad_ButtonAction.LvlWin: not one of its 9 names"},
        {R"({"M_Ad_BannerAtPage": {"Pause": 1}})", "M_Ad_BannerAtPage.Pause: expected true or false"},
    };
    for (const auto& c : cases) {
        // Fresh for each case, so a message left by an earlier case cannot satisfy the search.
        std::string why;
        EXPECT_FALSE(Ad_Configs::Parse(c.json, &why)) << c.json;
        // Searched for as a part of the message, so Parse may put other words around it.
        EXPECT_NE(why.find(c.why), std::string::npos) << c.json << ": " << why;
    }
    auto partial = Ad_Configs::Parse(R"({"AdDelay": 30, "M_Ad_ButtonAction": {"Launch_Ad": true}})");
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->AdDelay, 30);
    EXPECT_TRUE(partial->ActionOn(Action::Launch_Ad));
    EXPECT_EQ(partial->RotationVideoAdsList, (std::vector<int32_t>{1, 2}));  // absent: the built-in value
}
