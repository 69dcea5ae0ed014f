/*
 * Checks the two data tables, levels and dinosaurs, both as shipped and when their text is
 * damaged. The shipped levels are compared with a mission table written out here, and their
 * mission texts are read back into a kind and a count so that text, row and number must agree. The
 * damage tests feed Parse a broken text and compare the reason it gives; for levels they also
 * write the text to a temporary file to see LoadOrBuiltIn fall back to the built-in table.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>

#include "engine/platform/paths.h"
#include "game/data/DataFile.h"
#include "game/data/DinoCatalogue.h"
#include "game/data/LevelTable.h"

namespace game {
namespace {

// One level's expected mission: the time, the kills required of each kind, and total, which is the
// sum of the five kinds (level 9: 6 + 2 + 2 + 0 + 2 = 12). rows lists the row keys in the order
// they are shown, which need not be the order of the columns.
struct MissionRow {
    int time, soldiers, tanks, robots, drones, rivals, total;
    const char* rows;
};
// The mission table every level must carry. Levels 7, 11 and 14 require robots and name them in their texts,
// so their robot rows show and track robots (a statue or tank row there would never move).
constexpr MissionRow kMissions[15] = {
    {70, 2, 0, 0, 0, 0, 2, "soldier"},
    {80, 2, 0, 0, 0, 1, 3, "soldier,rival"},
    {90, 4, 0, 1, 0, 0, 5, "soldier,robot"},
    {90, 4, 1, 1, 0, 0, 6, "tank,robot,soldier"},
    {110, 5, 2, 0, 1, 0, 8, "drone,soldier,tank"},
    {120, 6, 0, 3, 0, 1, 10, "soldier,robot,rival"},
    {180, 4, 2, 2, 0, 0, 8, "robot,soldier,tank"},
    {180, 6, 1, 3, 0, 0, 10, "soldier,robot,tank"},
    {300, 6, 2, 2, 0, 2, 12, "soldier,tank,rival,robot"},
    {220, 4, 0, 5, 0, 0, 9, "soldier,robot"},
    {250, 6, 0, 4, 2, 0, 12, "drone,soldier,robot"},
    {320, 7, 3, 2, 0, 2, 14, "rival,soldier,tank,robot"},
    {240, 8, 0, 4, 1, 2, 15, "drone,soldier,rival,robot"},
    {300, 8, 0, 6, 2, 0, 16, "drone,soldier,robot"},
    {300, 9, 3, 4, 0, 2, 18, "rival,soldier,tank,robot"},
};

// "Kill 4 Soldiers" -> {"soldier", 4}; "" for a text that does not read as a kill mission.
std::pair<std::string, int> readKillText(const std::string& text) {
    static const std::regex re("^Kill (\\d+) (Soldiers?|Tanks?|Robots?|Drones?|Rival Dinosaurs?)$");
    std::smatch m;
    if (!std::regex_match(text, m, re)) return {"", 0};
    static const std::map<char, std::string> kinds{
        {'S', "soldier"}, {'T', "tank"}, {'R', "robot"}, {'D', "drone"}};
    std::string noun = m[2];
    // Rival must be tested before the first letter is looked up, or "Rival Dinosaurs" would be
    // taken for a robot because of its R.
    std::string kind = noun.rfind("Rival", 0) == 0 ? "rival" : kinds.at(noun[0]);
    int n = std::stoi(m[1]);
    // Singular for one, plural otherwise.
    bool plural = noun.back() == 's';
    // "Kill 1 Soldiers" is refused, since the noun is plural but n is 1. "Kill 4 Soldiers" passes,
    // as both sides are true.
    if (plural != (n != 1)) return {"", 0};
    return {kind, n};
}

TEST(LevelTable, ShippedMissionsMatchTheMissionTable) {
    const LevelTable& t = LevelTable::Get();
    ASSERT_EQ(t.levels().size(), 15u);
    for (int n = 1; n <= 15; ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        const LevelDefinition& l = t.level(n);
        const MissionRow& want = kMissions[n - 1];
        EXPECT_EQ(l.number, n);
        EXPECT_EQ(l.mission.LevelTime, want.time);
        // Keyed by the same words that readKillText returns, so the counts found in the texts can
        // be looked up directly.
        std::map<std::string, int> required{{"soldier", want.soldiers},
                                            {"tank", want.tanks},
                                            {"robot", want.robots},
                                            {"drone", want.drones},
                                            {"rival", want.rivals}};
        EXPECT_EQ(l.mission.Count_Soldier, want.soldiers);
        EXPECT_EQ(l.mission.Count_Tanker, want.tanks);
        EXPECT_EQ(l.mission.Count_Robots, want.robots);
        EXPECT_EQ(l.mission.Count_Drones, want.drones);
        EXPECT_EQ(l.mission.Count_AttackDinos, want.rivals);
        EXPECT_EQ(l.mission.TargetCount, want.total);
        std::string rows;
        for (int r = 0; r < l.mission.RowCount; ++r)
            rows += (rows.empty() ? "" : ",") + std::string(RowKey(l.mission.Rows[static_cast<size_t>(r)]));
        EXPECT_EQ(rows, want.rows);

        // One text per row, the rest empty; each required kind is named once with its exact count.
        // Each row's text names the kind of its row.
        std::map<std::string, int> named;
        size_t filled = 0;
        for (size_t i = 0; i < 4; ++i) {
            const std::string& text = l.missionTexts[i];
            if (text.empty()) continue;
            ++filled;
            auto [kind, count] = readKillText(text);
            ASSERT_FALSE(kind.empty()) << text;
            // Must come before the assignment below, which would overwrite the first count and
            // hide a kind named twice.
            EXPECT_EQ(named.count(kind), 0u) << "kind named twice: " << text;
            named[kind] = count;
            // Stops the test before Rows is read at an index that has no mission row.
            ASSERT_LT(i, static_cast<size_t>(l.mission.RowCount));
            const std::string row = RowKey(l.mission.Rows[i]);
            EXPECT_EQ(kind, row) << "row " << i;
        }
        EXPECT_EQ(filled, static_cast<size_t>(l.mission.RowCount));
        // Together with the count above, this requires the texts to fill the slots from the front
        // with no gap: with two rows, slots 0 and 1 are filled and 2 and 3 are empty.
        for (size_t i = filled; i < 4; ++i) EXPECT_EQ(l.missionTexts[i], "");
        for (const auto& [kind, count] : named) EXPECT_EQ(count, required[kind]) << kind;
        // The loop above only sees kinds that have a text. The sum catches a required kind that
        // has none: if level 2 named only its 2 soldiers, it would cover 2 of 3.
        int covered = 0;
        for (const auto& [kind, count] : named) covered += count;
        EXPECT_EQ(covered, want.total);
        EXPECT_FALSE(l.picture.empty());
    }
    EXPECT_EQ(t.level(1).missionTexts[0], "Kill 2 Soldiers");
    // Numbers outside 1 to 15 are clamped to the nearest level.
    EXPECT_EQ(t.level(0).number, 1);
    EXPECT_EQ(t.level(99).number, 15);
}

TEST(LevelTable, EveryLevelHoldsMoreOfEachOpponentThanItsMissionNeeds) {
    for (const LevelDefinition& l : LevelTable::Get().levels()) {
        SCOPED_TRACE("level " + std::to_string(l.number));
        // This compares the numbers the table asks for; the city tests count the opponents that
        // were really placed.
        EXPECT_GT(l.opponents.soldiers, l.mission.Count_Soldier);
        EXPECT_GT(l.opponents.tanks, l.mission.Count_Tanker);
        EXPECT_GT(l.opponents.robots, l.mission.Count_Robots);
        EXPECT_GT(l.opponents.drones, l.mission.Count_Drones);
        EXPECT_GT(l.opponents.rivals, l.mission.Count_AttackDinos);
    }
}

TEST(LevelTable, LevelsGrowInSizeAndDensity) {
    const auto& ls = LevelTable::Get().levels();
    // Each level is compared with the one before it. Size, density and people may stay equal but
    // not fall, while the seed must change from one level to the next.
    for (size_t i = 1; i < ls.size(); ++i) {
        const auto& a = ls[i - 1].layout;
        const auto& b = ls[i].layout;
        EXPECT_GE(b.blocksX * b.blocksZ, a.blocksX * a.blocksZ) << "level " << i + 1;
        EXPECT_GE(b.houseDensity, a.houseDensity);
        EXPECT_GE(b.people, a.people);
        EXPECT_NE(b.seed, a.seed);
    }
    EXPECT_GT(ls.back().layout.blocksX * ls.back().layout.blocksZ,
              2 * ls.front().layout.blocksX * ls.front().layout.blocksZ);
}

TEST(LevelTable, RefusesTablesThatAreNotFifteenNumberedLevels) {
    struct Case {
        const char* json;
        const char* why;
    };
    std::string fourteen = "{\"levels\":[";
    for (int i = 1; i <= 14; ++i) fourteen += (i > 1 ? "," : "") + ("{\"number\":" + std::to_string(i) + "}");
    fourteen += "]}";
    // Cuts off the closing "]}" and adds a fifteenth entry numbered 1. The count is then right, so
    // the text gets past that check and fails on the numbering.
    std::string twiceOne = fourteen.substr(0, fourteen.size() - 2) + ",{\"number\":1}]}";
    // The messages are compared in full, including the column. The cut-off text has 23 characters,
    // so its error is reported at column 24, just past the end.
    const Case cases[] = {{"not json",
                           "parse error at line 1, column 2: syntax error while parsing value - invalid "
                           "literal; last read: 'no'"},
                          {"", "the text is empty"},
                          {"{\"levels\":[{\"number\":1,",
                           "parse error at line 1, column 24: syntax error while parsing object key - "
                           "unexpected end of input; expected string literal"},
                          {"{\"levels\":{}}", "no level list"},
                          {fourteen.c_str(), "expected 15 levels"},
                          {twiceOne.c_str(), "levels must be numbered 1 to 15"},
                          {"{\"levels\":[{\"name\":1}]}", ""}};
    for (const Case& c : cases) {
        std::string why;
        EXPECT_FALSE(LevelTable::Parse(c.json, &why)) << c.json;
        // An empty why means the exact words do not matter, only that some reason is given.
        if (*c.why) {
            EXPECT_EQ(why, c.why);
        }
        EXPECT_FALSE(why.empty());
    }
}

// A damaged field is refused with the level and the field named; the game then plays the built-in table.
TEST(LevelTable, BrokenFieldsNameTheLevelAndFieldAndFallBackToTheBuiltInTable) {
    const std::string shipped = *ReadDataFile(rexo::paths::assetDir() / "levels.json");
    struct Case {
        int level;
        const char* pointer;  // JSON pointer into the level
        nlohmann::json value;
        const char* why;
    };
    // Each case puts one bad value into a sound table. The huge whole numbers check that the range
    // is tested before narrowing: 4294967296 is 2^32 and would become 0 in 32 bits, which lies
    // within 0..60. 18446744073709551615 would turn into -1 as a signed 64-bit number, so the
    // message must still show the value as written.
    const Case cases[] = {
        {7, "/mission/time", "long", "level 7: mission.time: expected a whole number"},
        {3, "/mission/time", 0, "level 3: mission.time: 0 is out of range (1..3600)"},
        {4, "/mission/robots", -1, "level 4: mission.robots: -1 is out of range (0..60)"},
        {2, "/mission/soldiers", 4294967296LL,
         "level 2: mission.soldiers: 4294967296 is out of range (0..60)"},
        {2, "/mission/soldiers", 18446744073709551615ULL,
         "level 2: mission.soldiers: 18446744073709551615 is out of range (0..60)"},
        {3, "/layout/blocks", {100000, 100000}, "level 3: layout.blocks[0]: 100000 is out of range (2..10)"},
        {3, "/layout/blocks", {4}, "level 3: layout.blocks: expected two whole numbers"},
        {12, "/layout/blockSize", 1e30, "level 12: layout.blockSize: 1e+30 is out of range (32..80)"},
        {6, "/layout/furniture", 1e6, "level 6: layout.furniture: 1000000.0 is out of range (0..3)"},
        {8, "/layout/people", 2000000000, "level 8: layout.people: 2000000000 is out of range (0..200)"},
        {10, "/opponents/tanks", 2000000000, "level 10: opponents.tanks: 2000000000 is out of range (0..60)"},
        {11, "/opponents/drones", 7.7e101, "level 11: opponents.drones: expected a whole number"},
        {5, "/mission/rows/1", "tnak",
         "level 5: mission.rows[1]: expected one of soldier, tank, robot, drone, rival, statue"},
        {1, "/missionTexts/1", "Kill 1 Tank", "level 1: missionTexts[1]: a text without a mission row"},
        {9, "/missionTexts/3", "", "level 9: missionTexts[3]: the mission row has no text"},
        {12, "/layout/blockSize", "big", "level 12: layout.blockSize: expected a number"},
        {15, "/opponents", 3, "level 15: opponents. is not an object"},
    };
    const auto file = std::filesystem::temp_directory_path() / "rexo_levels_broken.json";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Parsed anew for each case, so damage from earlier cases does not pile up.
        nlohmann::json doc = nlohmann::json::parse(shipped);
        // Level n is taken from position n - 1, so the shipped file must list its levels in order.
        // Indexing with a JSON pointer creates an entry that is absent, which lets a case add a
        // text as well as replace one.
        doc["levels"][static_cast<size_t>(c.level - 1)][nlohmann::json::json_pointer(c.pointer)] = c.value;
        std::string why;
        EXPECT_FALSE(LevelTable::Parse(doc.dump(), &why));
        EXPECT_EQ(why, c.why);

        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before it is loaded below. Opening it also clears the text of the previous
        // case.
        std::ofstream(file) << doc.dump();
        const LevelTable played = LevelTable::LoadOrBuiltIn(file);
        EXPECT_EQ(played.level(c.level).mission.LevelTime,
                  LevelTable::BuiltIn().level(c.level).mission.LevelTime);
        EXPECT_EQ(played.level(c.level).missionTexts, LevelTable::BuiltIn().level(c.level).missionTexts);
    }
    // The file has to be gone before the next call, which loads from the same path.
    std::filesystem::remove(file);
    EXPECT_EQ(LevelTable::LoadOrBuiltIn(file).level(7).mission.TargetCount, 8);  // a missing file too
}

TEST(LevelTable, MissingFieldsTakeDefaults) {
    std::string json = "{\"levels\":[";
    // Written from 15 down to 1 so that sorting shows: the third entry in the text is level 13,
    // yet level(3) must give number 3.
    for (int i = 15; i >= 1; --i)
        json += std::string(i < 15 ? "," : "") + "{\"number\":" + std::to_string(i) + "}";
    json += "]}";
    auto t = LevelTable::Parse(json);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->level(3).number, 3);  // sorted by number
    EXPECT_EQ(t->level(3).mission.LevelTime, 180);
    EXPECT_EQ(t->level(3).layout.blocksX, 3);
    EXPECT_EQ(t->level(3).missionTexts[0], "");
}

TEST(DinoCatalogue, ShippedCatalogueHasFifteenDistinctDinosaursWithRisingPrices) {
    const auto& ds = DinoCatalogue::Get().dinos();
    ASSERT_EQ(ds.size(), 15u);
    EXPECT_EQ(ds[0].price, 0);
    for (size_t i = 0; i < ds.size(); ++i) {
        EXPECT_EQ(ds[i].index, static_cast<int>(i));
        EXPECT_FALSE(ds[i].name.empty());
        EXPECT_GT(ds[i].health, 0);
        EXPECT_GT(ds[i].damage, 0);
        // Compares each dinosaur with all earlier ones, so no two share a name or a body.
        for (size_t k = 0; k < i; ++k) {
            EXPECT_NE(ds[i].name, ds[k].name);
            EXPECT_NE(ds[i].body, ds[k].body);
        }
        if (i > 0) {
            EXPECT_GT(ds[i].price, ds[i - 1].price);
        }
    }
    // Indices outside 0 to 14 are clamped to the first or last dinosaur.
    EXPECT_EQ(DinoCatalogue::Get().dino(-3).index, 0);
    EXPECT_EQ(DinoCatalogue::Get().dino(40).index, 14);
}

TEST(DinoCatalogue, RefusesBrokenCatalogues) {
    std::string why;
    EXPECT_FALSE(DinoCatalogue::Parse("[]", &why));
    EXPECT_EQ(why, "no dinosaur list");
    // This single entry has sound fields, so it is refused for the count. The next one lacks a
    // name and is refused for that instead, which shows that fields are checked before the count.
    EXPECT_FALSE(DinoCatalogue::Parse("{\"dinos\":[{\"index\":0,\"name\":\"A\"}]}", &why));
    EXPECT_EQ(why, "expected 15 dinosaurs");
    EXPECT_FALSE(DinoCatalogue::Parse("{\"dinos\":[{\"index\":0}]}", &why));  // a name is required
    EXPECT_EQ(why, "dinosaur 0: name: missing");
    // With no usable index the message names the entry by its place in the list, counted from 1;
    // with a good index, as in the case below, it names the dinosaur by that index.
    EXPECT_FALSE(DinoCatalogue::Parse("{\"dinos\":[{\"index\":7.7e101,\"name\":\"A\"}]}", &why));
    EXPECT_EQ(why, "entry 1: index: expected a whole number");
    EXPECT_FALSE(DinoCatalogue::Parse("{\"dinos\":[{\"index\":3,\"name\":\"A\",\"price\":-5}]}", &why));
    EXPECT_EQ(why, "dinosaur 3: price: -5 is out of range (0..10000000)");
}

// Text nested far deeper than any data file is refused before anything walks it.
TEST(DataFiles, DeeplyNestedTextIsRefused) {
    // The brackets balance, so this is well-formed JSON and only its depth can be the reason for
    // refusal. The depth check must also come before the check for a list, since a plain "[]"
    // gives "no dinosaur list".
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    std::string why;
    EXPECT_FALSE(LevelTable::Parse("{\"levels\":" + deep + "}", &why));
    EXPECT_EQ(why, "nested more than 64 deep");
    EXPECT_FALSE(DinoCatalogue::Parse(deep, &why));
    EXPECT_EQ(why, "nested more than 64 deep");
}

}  // namespace
}  // namespace game
