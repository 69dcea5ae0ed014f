/*
 * Builds the table of levels from JSON and looks levels up by number. Parse reads each level
 * through the read functions below, which throw BadField on a bad value, then sorts the levels and
 * checks their numbers, so position n - 1 holds level n. Get loads the shipped file once; if that
 * fails, it takes the built-in table, which passes through the same Parse and must therefore
 * satisfy the same rules.
 */
#include "game/data/LevelTable.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/platform/log.h"
#include "engine/platform/paths.h"
#include "game/data/BuiltInLevels.h"
#include "game/data/DataFile.h"
#include "game/data/JsonFields.h"

namespace game {
namespace {
using nlohmann::json;

constexpr int kMostOpponents = 60;  // of one kind in one city
constexpr int kMostRivals = 8;

// Used in both directions: rowKind goes from key to kind, RowKey from kind to key. A new key also
// has to be added to the message in rowKind.
constexpr std::pair<MissionKind, const char*> kRowKeys[] = {
    {MissionKind::Soldier, "soldier"}, {MissionKind::Tanker, "tank"},       {MissionKind::Robots, "robot"},
    {MissionKind::Drones, "drone"},    {MissionKind::AttackDinos, "rival"}, {MissionKind::Statue, "statue"},
};

using Fields = JsonFields;

MissionKind rowKind(const Fields& mission, const json& key, size_t i) {
    const std::string at = "rows[" + std::to_string(i) + "]";
    if (key.is_string())
        for (const auto& [kind, name] : kRowKeys)
            if (key.get<std::string>() == name) return kind;
    // Reached for an unknown key and for a value that is not a text. fail does not return, so no
    // return is needed here.
    mission.fail(at, "expected one of soldier, tank, robot, drone, rival, statue");
}

LevelMission readMission(const Fields& f) {
    LevelMission m;
    m.LevelTime = f.integer("time", m.LevelTime, 1, 3600);
    m.Count_Soldier = f.integer("soldiers", 0, 0, kMostOpponents);
    m.Count_Tanker = f.integer("tanks", 0, 0, kMostOpponents);
    m.Count_Robots = f.integer("robots", 0, 0, kMostOpponents);
    m.Count_Drones = f.integer("drones", 0, 0, kMostOpponents);
    m.Count_AttackDinos = f.integer("rivals", 0, 0, kMostRivals);
    // The target is derived, not read from the file: 5 soldiers, 2 tanks and 1 rival give 8.
    // Statue rows add nothing to it.
    m.TargetCount = m.Count_Soldier + m.Count_Tanker + m.Count_Robots + m.Count_Drones + m.Count_AttackDinos;
    // The size of Rows is the limit for the list, which keeps the index in the loop below within
    // the array.
    const json& rows = f.array("rows", m.Rows.size());
    for (size_t i = 0; i < rows.size(); ++i) m.Rows[i] = rowKind(f, rows[i], i);
    m.RowCount = static_cast<int>(rows.size());
    return m;
}

// One text per mission row, in row order, and none beyond them: a text without a row has no icon to show.
std::array<std::string, 4> readTexts(const Fields& f, int rowCount) {
    std::array<std::string, 4> texts;
    const json& list = f.array("missionTexts", texts.size());
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string at = "missionTexts[" + std::to_string(i) + "]";
        if (!list[i].is_string()) f.fail(at, "expected a text");
        texts[i] = list[i].get<std::string>();
        // An empty text beyond the rows is accepted: with two rows, a third entry "" passes and
        // "Run" fails.
        if (static_cast<int>(i) >= rowCount && !texts[i].empty()) f.fail(at, "a text without a mission row");
    }
    // Catches empty texts and lists that are too short, since unread places stay empty: three rows
    // with two texts fail at missionTexts[2]. rowCount must not exceed the four places of texts.
    for (int i = 0; i < rowCount; ++i)
        if (texts[static_cast<size_t>(i)].empty())
            f.fail("missionTexts[" + std::to_string(i) + "]", "the mission row has no text");
    return texts;
}

// The city planner's cost grows with the square of the city's size: the ranges keep every level playable.
LayoutParameters readLayout(const Fields& f) {
    LayoutParameters p;
    // The lower bound of 0 keeps the conversion to unsigned from changing the value.
    p.seed = static_cast<unsigned>(f.integer("seed", static_cast<int>(p.seed), 0));
    const json& blocks = f.array("blocks", 2);
    // An absent or empty list keeps both default sizes, and array() has already refused more than
    // two entries.
    if (blocks.size() == 1) f.fail("blocks", "expected two whole numbers");
    if (blocks.size() == 2) {
        p.blocksX = f.integerAt("blocks[0]", blocks[0], 2, 10);
        p.blocksZ = f.integerAt("blocks[1]", blocks[1], 2, 10);
    }
    p.blockSize = f.number("blockSize", p.blockSize, 32, 80);
    p.streetWidth = f.number("streetWidth", p.streetWidth, 8, 24);
    p.houseDensity = f.number("houseDensity", p.houseDensity, 0, 1);
    // The upper bound depends on the block counts, so they must be read first: 4 by 5 blocks allow
    // up to 20 parks.
    p.parks = f.integer("parks", p.parks, 0, p.blocksX * p.blocksZ);
    p.furniture = f.number("furniture", p.furniture, 0, 3);
    p.parkedVehicles = f.integer("parkedVehicles", p.parkedVehicles, 0, 200);
    p.traffic = f.integer("traffic", p.traffic, 0, 40);
    p.people = f.integer("people", p.people, 0, 200);
    p.animals = f.integer("animals", p.animals, 0, 100);
    p.pickups = f.integer("pickups", p.pickups, 0, 30);
    return p;
}

// These counts are read apart from the mission's counts; changing one set does not change the
// other or the mission's target.
OpponentCounts readOpponents(const Fields& f) {
    OpponentCounts o;
    o.soldiers = f.integer("soldiers", 0, 0, kMostOpponents);
    o.tanks = f.integer("tanks", 0, 0, kMostOpponents);
    o.robots = f.integer("robots", 0, 0, kMostOpponents);
    o.drones = f.integer("drones", 0, 0, kMostOpponents);
    o.rivals = f.integer("rivals", 0, 0, kMostRivals);
    o.rocketLaunchers = f.integer("rocketLaunchers", 0, 0, kMostOpponents);
    o.jeeps = f.integer("jeeps", 0, 0, kMostOpponents);
    o.gunTowers = f.integer("gunTowers", 0, 0, kMostOpponents);
    o.turrets = f.integer("turrets", 0, 0, kMostOpponents);
    return o;
}

LevelDefinition readLevel(const json& j, size_t entry) {
    LevelDefinition l;
    // Errors name the entry's position in the list until the level number has been read and
    // checked; after that they name the level.
    const Fields numbered(j, "entry " + std::to_string(entry + 1) + ": ");
    if (!numbered.find("number")) numbered.fail("number", "missing");
    l.number = numbered.integer("number", 0, 1, kLevelCount);
    const Fields f(j, "level " + std::to_string(l.number) + ": ");
    l.picture = f.text("picture");
    l.mission = readMission(f.object("mission"));
    // Needs the row count, so the mission has to be read before its texts.
    l.missionTexts = readTexts(f, l.mission.RowCount);
    l.layout = readLayout(f.object("layout"));
    l.opponents = readOpponents(f.object("opponents"));
    return l;
}

}  // namespace

std::optional<LevelTable> LevelTable::Parse(std::string_view text, std::string* error) {
    auto fail = [&](std::string why) -> std::optional<LevelTable> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    LevelTable table;
    try {
        json doc = ParseDataJson(text);
        if (!doc.is_object() || !doc.contains("levels") || !doc["levels"].is_array())
            return fail("no level list");
        // Reads at most 16 entries: one too many is enough for the size check below to refuse the
        // list, without reading the rest.
        for (size_t i = 0; i < doc["levels"].size() && i <= kLevelCount; ++i)
            table.levels_.push_back(readLevel(doc["levels"][i], i));
    } catch (const BadField& e) {
        return fail(e.what());
    }
    if (table.levels_.size() != kLevelCount) return fail("expected 15 levels");
    std::sort(table.levels_.begin(), table.levels_.end(),
              [](const auto& a, const auto& b) { return a.number < b.number; });
    // The file may list the levels in any order. After sorting, a duplicate or a gap shows as a
    // wrong number at some position: 1, 2, 2, 4 has 2 where 3 belongs.
    for (int i = 0; i < kLevelCount; ++i)
        if (table.levels_[static_cast<size_t>(i)].number != i + 1)
            return fail("levels must be numbered 1 to 15");
    return table;
}

std::optional<LevelTable> LevelTable::Load(const std::filesystem::path& file) {
    return LoadDataFile<LevelTable>(file, "levels");
}

const LevelTable& LevelTable::BuiltIn() {
    static const LevelTable table = [] {
        std::string why;
        auto t = Parse(BuiltInLevelsJson(), &why);
        // There is no further table to fall back to, so a failure is thrown instead of returned. A
        // rule tightened in Parse must still accept the built-in text.
        if (!t) throw std::logic_error("the built-in level table is broken: " + why);
        return *t;
    }();
    return table;
}

LevelTable LevelTable::LoadOrBuiltIn(const std::filesystem::path& file) {
    // Load has already logged the reason for a failure. The built-in text is parsed only when it
    // is first needed.
    if (auto t = Load(file)) return *t;
    rexo::log::warn("levels", "playing the built-in level table");
    return BuiltIn();
}

const LevelTable& LevelTable::Get() {
    static const LevelTable table = LoadOrBuiltIn(rexo::paths::assetDir() / "levels.json");
    return table;
}

// A number outside the range gives the nearest level: 0 gives level 1 and 99 gives level 15.
const LevelDefinition& LevelTable::level(int number) const {
    return levels_[static_cast<size_t>(std::clamp(number, 1, kLevelCount) - 1)];
}

// A kind that has no entry in kRowKeys gives an empty text, not null.
const char* RowKey(MissionKind kind) {
    for (const auto& [k, name] : kRowKeys)
        if (k == kind) return name;
    return "";
}

}  // namespace game
