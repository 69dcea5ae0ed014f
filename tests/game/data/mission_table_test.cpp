/*
 * Checks the mission data of the level table and the strings made from it. The table tests walk
 * levels 1 to kLevelCount: first the rules that must hold within one level's mission, then fixed
 * figures for chosen levels, then agreement between the loaded table and the built-in one. The
 * text tests compare whole strings, so spaces, padding and colour tags count. The tests can run in
 * any order, since they only read the table and call static formatting functions.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "game/data/LevelTable.h"
#include "game/level/MissionTexts.h"

using game::MissionKind;
using game::MissionTexts;

TEST(MissionTable, TotalsAreTheSumOfTheRequiredKills) {
    for (int level = 1; level <= game::kLevelCount; ++level) {
        const auto& m = game::LevelTable::Get().level(level).mission;
        // Level 9, for example, needs 6 + 2 + 2 + 0 + 2 = 12.
        EXPECT_EQ(m.TargetCount,
                  m.Count_Soldier + m.Count_Tanker + m.Count_Robots + m.Count_Drones + m.Count_AttackDinos)
            << level;
        EXPECT_GE(m.RowCount, 1) << level;
        // Together with the next test this limits a level to four of the five kinds, as many as
        // the interface has rows.
        EXPECT_LE(m.RowCount, 4) << level;
    }
}

// Every row tracks a kind the level requires, and every required kind has its row.
TEST(MissionTable, RowsTrackExactlyTheRequiredKinds) {
    for (int level = 1; level <= game::kLevelCount; ++level) {
        const auto& m = game::LevelTable::Get().level(level).mission;
        const std::pair<MissionKind, int> required[] = {{MissionKind::Soldier, m.Count_Soldier},
                                                        {MissionKind::Tanker, m.Count_Tanker},
                                                        {MissionKind::Robots, m.Count_Robots},
                                                        {MissionKind::Drones, m.Count_Drones},
                                                        {MissionKind::AttackDinos, m.Count_AttackDinos}};
        for (const auto& [kind, count] : required) {
            int rows = 0;
            // The comparison adds 0 or 1, so this counts matches instead of stopping at the first;
            // entries from RowCount on are not read.
            for (int r = 0; r < m.RowCount; ++r) rows += m.Rows[r] == kind;
            // A duplicated row fails just as a missing one does. Level 1 needs soldiers alone, so
            // Soldier expects 1 and the other four kinds expect 0.
            EXPECT_EQ(rows, count > 0 ? 1 : 0) << "level " << level;
        }
    }
}

TEST(MissionTable, LevelsOfTheTable) {
    struct Case {
        int level, time, soldiers, tanks, robots, drones, rivals, total;
        MissionKind firstRow;
    };
    // The tanks column is checked against Count_Tanker and rivals against Count_AttackDinos. The
    // first row need not be the kind with the highest count: level 4 wants four soldiers and one
    // tanker, yet Tanker leads.
    const Case cases[] = {
        {1, 70, 2, 0, 0, 0, 0, 2, MissionKind::Soldier},
        {4, 90, 4, 1, 1, 0, 0, 6, MissionKind::Tanker},
        {7, 180, 4, 2, 2, 0, 0, 8, MissionKind::Robots},
        {9, 300, 6, 2, 2, 0, 2, 12, MissionKind::Soldier},
        {12, 320, 7, 3, 2, 0, 2, 14, MissionKind::AttackDinos},
        {13, 240, 8, 0, 4, 1, 2, 15, MissionKind::Drones},
        {15, 300, 9, 3, 4, 0, 2, 18, MissionKind::AttackDinos},
    };
    for (const Case& c : cases) {
        const auto& m = game::LevelTable::Get().level(c.level).mission;
        EXPECT_EQ(m.LevelTime, c.time) << c.level;
        EXPECT_EQ(m.Count_Soldier, c.soldiers) << c.level;
        EXPECT_EQ(m.Count_Tanker, c.tanks) << c.level;
        EXPECT_EQ(m.Count_Robots, c.robots) << c.level;
        EXPECT_EQ(m.Count_Drones, c.drones) << c.level;
        EXPECT_EQ(m.Count_AttackDinos, c.rivals) << c.level;
        EXPECT_EQ(m.TargetCount, c.total) << c.level;
        EXPECT_EQ(m.Rows[0], c.firstRow) << c.level;
    }
    // Rows are indexed from zero, so this is the third row.
    EXPECT_EQ(game::LevelTable::Get().level(11).mission.Rows[2], MissionKind::Robots);
    EXPECT_EQ(game::LevelTable::Get().level(14).mission.Rows[2], MissionKind::Robots);
}

// The table built in as the fallback is the shipped file as it stood at build time.
TEST(MissionTable, BuiltInTableIsTheShippedOne) {
    const auto& shipped = game::LevelTable::Get();
    const auto& builtIn = game::LevelTable::BuiltIn();
    for (int level = 1; level <= game::kLevelCount; ++level) {
        const auto& m = shipped.level(level).mission;
        const auto& b = builtIn.level(level).mission;
        EXPECT_EQ(b.LevelTime, m.LevelTime) << level;
        EXPECT_EQ(b.TargetCount, m.TargetCount) << level;
        EXPECT_EQ(b.RowCount, m.RowCount) << level;
        EXPECT_EQ(b.Rows, m.Rows) << level;
        EXPECT_EQ(builtIn.level(level).missionTexts, shipped.level(level).missionTexts) << level;
        // The layout is compared by its seed alone.
        EXPECT_EQ(builtIn.level(level).layout.seed, shipped.level(level).layout.seed) << level;
    }
}

TEST(MissionTexts, PreviewTime) {
    // 70 seconds split into 1 minute and 10 seconds, each padded to two digits.
    EXPECT_EQ(MissionTexts::PreviewTime(70),
              "Complete the Targets with in  <color=#FF0000FF> 01 : 10</color> minutes");
    EXPECT_EQ(MissionTexts::PreviewTime(300),
              "Complete the Targets with in  <color=#FF0000FF> 05 : 00</color> minutes");
}

TEST(MissionTexts, CountdownRoundsUpAndTurnsRedForTheLastFiveSeconds) {
    struct Case {
        float left;
        const char* text;
    };
    // Seconds are rounded up before the split, so 59.5 becomes 60 and reads "01 : 00". Red also
    // follows the rounded value: 5.5 shows as 6 and stays plain, while 5.0 is red. A time slightly
    // below zero shows as zero, without a minus sign.
    const Case cases[] = {
        {70.0f, "01 : 10"},
        {69.01f, "01 : 10"},
        {60.0f, "01 : 00"},
        {59.5f, "01 : 00"},
        {6.0f, "00 : 06"},
        {5.5f, "00 : 06"},
        {5.0f, "<color=#FF0000FF>00 : 05</color>"},
        {0.2f, "<color=#FF0000FF>00 : 01</color>"},
        {0.0f, "<color=#FF0000FF>00 : 00</color>"},
        {-0.016f, "<color=#FF0000FF>00 : 00</color>"},
        {605.0f, "10 : 05"},  // minutes left: never red
    };
    for (const Case& c : cases) EXPECT_EQ(MissionTexts::Countdown(c.left), c.text) << c.left;
}

TEST(MissionTexts, TargetDisplay) {
    // Unlike the times, these counts are not padded to two digits.
    EXPECT_EQ(MissionTexts::Target(0, 2), "Target   \n0 / 2");
    EXPECT_EQ(MissionTexts::Target(12, 12), "Target   \n12 / 12");
}
