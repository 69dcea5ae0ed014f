/*
 * Feeds XML texts to the reader of the ad configuration and checks which settings change, which
 * keep their value and where reading stops. Apply parses a text, applies its GameData element to a
 * seeded Ad_Configs and returns the result together with the side effects that Recorder wrote
 * down. The tables rest on a fixed order of sections, independent of the order in the file: a
 * missing or malformed value ends the reading, what was read earlier stays and what comes later is
 * left alone. A section's settings can therefore be half applied, which several cases pin down.
 */
#include <gtest/gtest.h>

#include <functional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "game/services/ConfigFile.h"

using game::Ad_Configs;
using game::ConfigFileOutcome;
using V = std::vector<int32_t>;
using S = std::vector<std::string>;

namespace {

// Turns the side effects into short strings in the order of the calls, so one comparison covers
// what was called, with what and when.
struct Recorder : game::ConfigFileEffects {
    S calls;
    void RotationListsChanged() override { calls.push_back("rebuild"); }
    void OpenMenuNow() override { calls.push_back("menu"); }
    void DebugSwitch(bool on) override { calls.push_back(on ? "log on" : "log off"); }
    void UnityAdsId(const std::string& id) override { calls.push_back("unity " + id); }
    void IronSourceId(const std::string& id) override { calls.push_back("ironsource " + id); }
    void MoreGamesPictures(size_t n) override { calls.push_back("pictures " + std::to_string(n)); }
};

// A record whose lists are not empty, so that "keeps its value" and "appends" show.
Ad_Configs Seeded() {
    Ad_Configs c;
    c.CurrentVersion = "4";
    // 9 marks the lists that a file replaces and 7 those it appends to: RateInLvls "2_5" gives {2,
    // 5}, while GiftInLvls "3_6" gives {7, 3, 6}.
    c.RatingPopInLevels = {9};
    c.SharingPopInLevels = {9};
    c.GiftPopInLevels = {7};
    c.WatchToUnlockPopList_LC = {7};
    c.WatchToUnlockPopList_LF = {7};
    c.MgImgLinkList = {"old"};
    return c;
}

// The settings start out seeded, so a document that cannot be parsed returns them unchanged.
struct Applied {
    ConfigFileOutcome outcome;
    Ad_Configs c = Seeded();
    S calls;
};

// Meant for texts that parse: one that does not is recorded as a failure with its reason, and the
// seeded result comes back without anything applied.
Applied Apply(const std::string& xml) {
    Applied a;
    std::string why;
    auto doc = game::ParseConfigDocument(xml, &why);
    EXPECT_TRUE(doc) << why << "\n" << xml;
    if (!doc) return a;
    Recorder r;
    a.outcome = game::ApplyConfigFile(game::GameDataOf(*doc), a.c, r);
    a.calls = r.calls;
    return a;
}

// Reading stops at a missing AdType, so cases about other sections add this one to get past it.
constexpr const char* kAdType = R"(<AdType RotationType="1" RotationRewardType="2"/>)";

// announce becomes the attributes of GameData. Sections such as Addelay and PopUpLvls are read
// only if an attribute of that name is present; its value does not matter, as Addelay="anything"
// in the format's example shows.
std::string Doc(const std::string& announce, const std::string& body) {
    return "<GameData " + announce + ">" + body + "</GameData>";
}

// Compares just the leading switches that actions covers, so actions must not be longer than the 9
// switches there are.
bool Switches(const Ad_Configs& c, const std::vector<bool>& actions) {
    for (size_t i = 0; i < actions.size(); ++i)
        if (c.M_Ad_ButtonAction[i].IsActive != actions[i]) return false;
    return true;
}

}  // namespace

// Accepted are decimal digits with one optional sign and white space around them. The sign must
// touch the digits, so " -7 " is -7 but "- 1" is refused. 2147483647 is the largest value to pass;
// 2147483648 is refused instead of wrapping around.
TEST(ConfigFile, IntegersAreDecimal32BitWithSignAndSpaces) {
    const struct {
        const char* text;
        // Empty means refused, which has to stay distinct from a valid 0 such as "-0".
        std::optional<int32_t> value;
    } cases[] = {
        {"5", 5},
        {" -7 ", -7},
        {"+3", 3},
        {"\t12\n", 12},
        {"-0", 0},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"", {}},
        {"  ", {}},
        {"2147483648", {}},
        {"1.5", {}},
        {"0x10", {}},
        {"+-1", {}},
        {"- 1", {}},
        {"1 2", {}},
        {"+", {}},
        {"12a", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(game::ParseConfigInt(c.text), c.value) << '"' << c.text << '"';
}

// pugixml itself accepts a repeated attribute and several root elements, so these need checks of
// their own. The cases hold a fragment of the reason, which leaves the rest of the wording free.
TEST(ConfigFile, DocumentsThatAreNotConfigurations) {
    const struct {
        const char* text;
        const char* why;
    } cases[] = {
        {"", "not well-formed"},
        {"<GameData>", "not well-formed"},
        {"GameData", "not well-formed"},
        {"<GameData Addelay=\"1\" Addelay=\"2\"/>", "attribute Addelay twice"},
        {"<GameData/><GameData/>", "more than one root element"},
        {"<Config><AdType RotationType=\"1\" RotationRewardType=\"1\"/></Config>",
         "root element is not GameData"},
    };
    for (const auto& c : cases) {
        std::string why;
        EXPECT_FALSE(game::ParseConfigDocument(c.text, &why)) << c.text;
        EXPECT_NE(why.find(c.why), std::string::npos) << c.text << ": " << why;
    }
}

// The example of the file format: a 60-second delay, interstitials from AdMob then IronSource, rewarded
// videos from AdMob only; everything else keeps its value.
TEST(ConfigFile, TheFormatsExample) {
    Applied a = Apply(R"(<?xml version="1.0"?>
        <GameData Addelay="anything">
          <Addelay Addelay="60" AdStartLvl="1"/>
          <AdType RotationType="1_3" RotationRewardType="1"/>
        </GameData>)");
    EXPECT_TRUE(a.outcome.applied) << a.outcome.stoppedAt;
    EXPECT_EQ(a.c.AdDelay, 60);
    // Minus the delay, so that at time 0 the 60 seconds since the last ad already count as over.
    EXPECT_FLOAT_EQ(a.c.LastAdShownTime, -60);
    EXPECT_EQ(a.c.AdStartFromlvl, 1);
    EXPECT_EQ(a.c.RotationAdsList, (V{1, 3}));
    EXPECT_EQ(a.c.RotationVideoAdsList, V{1});
    // RotationBannerType and AdPriority may be left out; the default lists then stay.
    EXPECT_EQ(a.c.RotationBannerAdsList, (V{1, 2}));
    EXPECT_EQ(a.c.AdPriorityList, (V{1, 1, 1}));
    EXPECT_EQ(a.c.RatingPopInLevels, V{9});
    EXPECT_EQ(a.c.CurrentVersion, "4");
    EXPECT_EQ(a.calls, S{"rebuild"});
}

// Files that apply, each with what it must have done.
TEST(ConfigFile, SectionsThatApply) {
    const struct {
        const char* name;
        std::string xml;
        std::function<void(const Applied&)> check;
    } cases[] = {
        {"only AdType, nothing announced", Doc("", R"(<AdType RotationType="2_1" RotationRewardType="3_1"
                 RotationBannerType="1_2_3" AdPriority="4"/>)"),
         [](const Applied& a) {
             EXPECT_EQ(a.c.RotationAdsList, (V{2, 1}));
             EXPECT_EQ(a.c.RotationVideoAdsList, (V{3, 1}));
             EXPECT_EQ(a.c.RotationBannerAdsList, (V{1, 2, 3}));
             // The priority list is replaced as a whole: the default {1, 1, 1} becomes {4}.
             EXPECT_EQ(a.c.AdPriorityList, V{4});
             EXPECT_EQ(a.c.AdDelay, 90);
             EXPECT_EQ(a.calls, S{"rebuild"});
         }},
        {"a section not announced is ignored",
         Doc("", std::string(
                     R"(<PopUpLvls RateInLvls="1" ShareInLvls="1"/><Addelay Addelay="5" AdStartLvl="1"/>)") +
                     kAdType),
         [](const Applied& a) {
             // Both elements are in the file, but GameData does not announce them, so the seeded 9
             // and the default 90 survive.
             EXPECT_EQ(a.c.RatingPopInLevels, V{9});
             EXPECT_EQ(a.c.AdDelay, 90);
         }},
        {"pop-up levels: replaced, gift levels appended, 20 gift amounts",
         Doc("PopUpLvls=\"\"",
             std::string(
                 R"(<PopUpLvls RateInLvls="2_5" ShareInLvls=" 4 " GiftInLvls="3_6" GiftCoins="500"/>)") +
                 kAdType),
         [](const Applied& a) {
             EXPECT_EQ(a.c.RatingPopInLevels, (V{2, 5}));
             EXPECT_EQ(a.c.SharingPopInLevels, V{4});
             EXPECT_EQ(a.c.GiftPopInLevels, (V{7, 3, 6}));
             // ASSERT, because the loop below would pass without checking anything on an empty
             // list.
             ASSERT_EQ(a.c.GiftBoxCoinsList.size(), 20u);
             for (int32_t amount : a.c.GiftBoxCoinsList) {
                 // GiftCoins is 500, and the amounts lie 100 to 900 above it in steps of 100.
                 EXPECT_GE(amount, 600);
                 EXPECT_LE(amount, 1400);
                 EXPECT_EQ(amount % 100, 0);
             }
         }},
        {"pop-up levels without gift levels need no gift coins",
         Doc("PopUpLvls=\"\"", std::string(R"(<PopUpLvls RateInLvls="1" ShareInLvls="2"/>)") + kAdType),
         [](const Applied& a) {
             // GiftCoins is required only when GiftInLvls is present.
             EXPECT_EQ(a.c.GiftPopInLevels, V{7});
             EXPECT_TRUE(a.c.GiftBoxCoinsList.empty());
         }},
        {"gift amounts never overflow",
         Doc("PopUpLvls=\"\"",
             std::string(
                 R"(<PopUpLvls RateInLvls="1" ShareInLvls="2" GiftInLvls="1" GiftCoins="2147483600"/>)") +
                 kAdType),
         [](const Applied& a) {
             // The base is 47 below the 32-bit maximum, so adding even 100 would overflow; an
             // amount must not fall below the base.
             for (int32_t amount : a.c.GiftBoxCoinsList) EXPECT_GE(amount, 2147483600);
         }},
        {"watch-to-unlock lists are appended to",
         Doc("WatchToUnlockPop=\"\"",
             std::string(R"(<WatchToUnlockPop LCCount="1_2" LFCount="3"/>)") + kAdType),
         [](const Applied& a) {
             EXPECT_EQ(a.c.WatchToUnlockPopList_LC, (V{7, 1, 2}));
             EXPECT_EQ(a.c.WatchToUnlockPopList_LF, (V{7, 3}));
         }},
        {"watch-to-unlock announced without its element is skipped", Doc("WatchToUnlockPop=\"\"", kAdType),
         [](const Applied& a) { EXPECT_EQ(a.c.WatchToUnlockPopList_LC, V{7}); }},
        {"the same version applies like any other",
         Doc("Version=\"\" Addelay=\"\"",
             std::string(R"(<Version Version="4"/><Addelay Addelay="30" AdStartLvl="2"/>)") + kAdType),
         [](const Applied& a) {
             EXPECT_EQ(a.c.CurrentVersion, "4");
             // The seeded version is 4 too, so an equal version does not make the reader skip the
             // file: the delay still goes from 90 to 30.
             EXPECT_EQ(a.c.AdDelay, 30);
         }},
        {"AdsOn 1, MenuAdOn 0: the menu opens at once and the rest still applies",
         Doc("AdIn=\"\"", std::string(kAdType) + R"(<AdIn pages="0_0_0_0_1_1" BannerAdPages="0_0_0_0_0_0_1"
                 AdsOn="1" MenuAdOn="0"/><Debug IsOn="1"/>)"),
         [](const Applied& a) {
             EXPECT_EQ(a.c.IsAdsOn, 1);
             EXPECT_EQ(a.c.IsMenuAdOn, 0);
             EXPECT_EQ(a.c.IsDebugOn, 1);
             // "menu" stands between the effects of AdType and Debug, which shows that the reading
             // goes on after the menu has been opened.
             EXPECT_EQ(a.calls, (S{"rebuild", "menu", "log on"}));
         }},
        {"a pages list of five sets switches 0 to 4 and keeps the others",
         Doc("AdIn=\"\"", std::string(kAdType) + R"(<AdIn pages="1_1_0_1_0" BannerAdPages="1" AdsOn="1"
                 MenuAdOn="1"/>)"),
         [](const Applied& a) {
             // Shipped: Lvl_Win (4) and Lvl_Fail (5) on; pages set 0..4 only.
             EXPECT_TRUE(Switches(a.c, {true, true, false, true, false, false, false, false, false}));
             EXPECT_TRUE(a.c.M_Ad_BannerAtPage[0].IsActive);
             // No "menu" here, because AdsOn and MenuAdOn are both 1; one of them at 0 is enough
             // to open it.
             EXPECT_EQ(a.calls, S{"rebuild"});
         }},
        {"ids and the log switch, in section order",
         Doc("", std::string(kAdType) + R"(<IsAds ID="iron"/><Debug IsOn="2"/><UnityAds ID="uni"/>)"),
         [](const Applied& a) {
             // The number is stored as read, yet the log switch goes on for 1 and off for 2.
             EXPECT_EQ(a.c.IsDebugOn, 2);
             // The file has IsAds first and UnityAds last, but the effects follow the reader's
             // order and not the file's.
             EXPECT_EQ(a.calls, (S{"rebuild", "log off", "unity uni", "ironsource iron"}));
         }},
        {"more games: pictures without gaps, links paired by position",
         Doc("", std::string(kAdType) + R"(<moregames IsMgOn="1" mgImgLink1="p1" mgImgLink3="p3"
                 mgLinkto1="l1" mgLinkto2="l2" mgLinkto3="l3"/>)"),
         [](const Applied& a) {
             // The missing mgImgLink2 leaves no gap: p3 moves up to second place.
             EXPECT_EQ(a.c.MgImgLinkList, (S{"p1", "p3"}));
             // As many links as pictures are kept, counted from the front, so p3 is paired with l2
             // and l3 is dropped.
             EXPECT_EQ(a.c.MgLinkToList, (S{"l1", "l2"}));
             EXPECT_EQ(a.calls.back(), "pictures 2");
         }},
        {"more games on without pictures: empty lists, no download",
         Doc("", std::string(kAdType) + R"(<moregames IsMgOn="1"/>)"),
         [](const Applied& a) {
             EXPECT_TRUE(a.c.MgImgLinkList.empty());
             // The effect is still called, with a count of 0, after the seeded "old" has been
             // removed.
             EXPECT_EQ(a.calls.back(), "pictures 0");
         }},
        {"more games off empties the lists",
         Doc("", std::string(kAdType) + R"(<moregames mgImgLink1="p1"/>)"),
         [](const Applied& a) { EXPECT_TRUE(a.c.MgImgLinkList.empty()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Applied a = Apply(c.xml);
        EXPECT_TRUE(a.outcome.applied) << a.outcome.stoppedAt;
        c.check(a);
    }
}

// Files where reading stops: what came before stays, what comes after keeps its value.
TEST(ConfigFile, ReadingStopsWhereTheFileIsWrong) {
    // A valid section that is read before AdType, so a delay of 30 shows how far the reading got.
    const std::string addelay = R"(<Addelay Addelay="30" AdStartLvl="1"/>)";
    const struct {
        const char* name;
        std::string xml;
        // Matched as a part of the message, so a case may leave off its end.
        const char* stoppedAt;
        std::function<void(const Applied&)> check;
    } cases[] = {
        {"AdType missing", Doc("Addelay=\"\"", addelay + R"(<Debug IsOn="1"/>)"), "AdType is missing",
         [](const Applied& a) {
             EXPECT_EQ(a.c.AdDelay, 30);
             // Debug is in the file but comes after AdType in the reader's order, so its 1 is not
             // taken over.
             EXPECT_EQ(a.c.IsDebugOn, 0);
             EXPECT_TRUE(a.calls.empty());
         }},
        {"announced section without its element", Doc("Addelay=\"\" Version=\"\"", addelay + kAdType),
         "Version is announced but has no element",
         [](const Applied& a) {
             // Addelay is read before Version, and both before AdType: the delay has changed while
             // the rotation list still holds its default.
             EXPECT_EQ(a.c.AdDelay, 30);
             EXPECT_EQ(a.c.CurrentVersion, "4");
             EXPECT_EQ(a.c.RotationAdsList, (V{1, 2}));
         }},
        {"a value that is not an integer",
         Doc("Addelay=\"\"", std::string(R"(<Addelay Addelay="soon" AdStartLvl="1"/>)") + kAdType),
         "Addelay.Addelay is not a 32-bit integer", [](const Applied& a) { EXPECT_EQ(a.c.AdDelay, 90); }},
        {"the second attribute of a section missing",
         Doc("Addelay=\"\"", std::string(R"(<Addelay Addelay="30"/>)") + kAdType),
         "Addelay.AdStartLvl is missing",
         [](const Applied& a) {
             // Attributes are stored one at a time, so the delay has already been replaced when
             // AdStartLvl turns out to be missing.
             EXPECT_EQ(a.c.AdDelay, 30);
             EXPECT_EQ(a.c.AdStartFromlvl, 0);
         }},
        {"a list entry that is not an integer",
         Doc("", R"(<AdType RotationType="3_x_1" RotationRewardType="2"/>)"),
         "AdType.RotationType holds a value that is not",
         [](const Applied& a) {
             EXPECT_EQ(a.c.RotationAdsList, V{3});  // the entries before it stay
             EXPECT_EQ(a.c.RotationVideoAdsList, (V{1, 2}));
             // A half-read AdType does not trigger the rebuild, even though its first list has
             // changed.
             EXPECT_TRUE(a.calls.empty());
         }},
        {"an empty list", Doc("", R"(<AdType RotationType="1" RotationRewardType=""/>)"),
         "AdType.RotationRewardType holds", [](const Applied& a) { EXPECT_EQ(a.c.RotationAdsList, V{1}); }},
        {"a list with an empty entry", Doc("", R"(<AdType RotationType="1__2" RotationRewardType="1"/>)"),
         "AdType.RotationType holds", [](const Applied&) {}},
        {"gift levels without gift coins",
         Doc("PopUpLvls=\"\"",
             std::string(R"(<PopUpLvls RateInLvls="1" ShareInLvls="2" GiftInLvls="3"/>)") + kAdType),
         "PopUpLvls.GiftCoins is missing",
         [](const Applied& a) {
             // The levels are appended before GiftCoins is looked for, so 3 stays although no
             // amounts were made.
             EXPECT_EQ(a.c.GiftPopInLevels, (V{7, 3}));
             EXPECT_TRUE(a.c.GiftBoxCoinsList.empty());
         }},
        {"a pages list longer than its switches",
         Doc("AdIn=\"\"", std::string(kAdType) + R"(<AdIn pages="1_1_1_1_1_1_1_1_1_1" BannerAdPages="1"
                 AdsOn="0" MenuAdOn="0"/>)"),
         "AdIn.pages is longer than its 9 switches",
         [](const Applied& a) {
             // Ten entries for nine switches: the first nine are set before the tenth stops the
             // reading.
             EXPECT_TRUE(Switches(a.c, std::vector<bool>(9, true)));
             EXPECT_EQ(a.c.IsAdsOn, 0);
             EXPECT_EQ(a.calls, S{"rebuild"});  // no menu shortcut
         }},
        {"a banner list longer than its switches",
         Doc("AdIn=\"\"", std::string(kAdType) + R"(<AdIn pages="1" BannerAdPages="0_0_0_0_0_0_0_0_0_0_1"
                 AdsOn="1" MenuAdOn="1"/>)"),
         "AdIn.BannerAdPages is longer than its 10 switches",
         [](const Applied& a) {
             EXPECT_TRUE(a.c.M_Ad_ButtonAction[0].IsActive);
             // The file says AdsOn 1, so this 0 shows that the reading ended before that
             // attribute, although pages had already been applied.
             EXPECT_EQ(a.c.IsAdsOn, 0);
         }},
        {"after the menu shortcut",
         Doc("AdIn=\"\"", std::string(kAdType) + R"(<AdIn pages="1" BannerAdPages="1"
                 AdsOn="0" MenuAdOn="1"/><UnityAds/>)"),
         "UnityAds.ID is missing",
         [](const Applied& a) {
             // The menu was opened before the missing ID was found; effects that have happened are
             // not taken back.
             EXPECT_EQ(a.calls, (S{"rebuild", "menu"}));
         }},
        {"more games on, not an integer", Doc("", std::string(kAdType) + R"(<moregames IsMgOn="yes"/>)"),
         "moregames.IsMgOn is not", [](const Applied&) {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Applied a = Apply(c.xml);
        EXPECT_FALSE(a.outcome.applied);
        EXPECT_NE(a.outcome.stoppedAt.find(c.stoppedAt), std::string::npos) << a.outcome.stoppedAt;
        c.check(a);
    }
}

// The location switch is read on its own, without ApplyConfigFile, and has no error result: a
// missing element, a missing attribute and a value that is not an integer give 0, the same as an
// explicit 0.
TEST(ConfigFile, LocationRule) {
    const struct {
        const char* body;
        int32_t rule;
    } cases[] = {
        {R"(<IP On="1"/>)", 1}, {R"(<IP On=" 0 "/>)", 0}, {R"(<IP On="x"/>)", 0}, {"<IP/>", 0}, {"", 0}};
    for (const auto& c : cases) {
        auto doc = game::ParseConfigDocument(Doc("", c.body));
        // ASSERT, because the next line dereferences doc.
        ASSERT_TRUE(doc);
        EXPECT_EQ(game::ReadLocationRule(game::GameDataOf(*doc)), c.rule) << c.body;
    }
}
