#include "game/data/LevelTable.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/platform/log.h"
#include "engine/platform/paths.h"
#include "game/data/BuiltInLevels.h"
#include "game/data/DataFile.h"

namespace game {
namespace {
using nlohmann::json;

struct BadField : std::runtime_error {
    using std::runtime_error::runtime_error;
};

constexpr std::pair<MissionKind, const char*> kRowKeys[] = {
    {MissionKind::Soldier, "soldier"}, {MissionKind::Tanker, "tank"},       {MissionKind::Robots, "robot"},
    {MissionKind::Drones, "drone"},    {MissionKind::AttackDinos, "rival"}, {MissionKind::Statue, "statue"},
};

// The fields of one JSON object; every complaint names the object's place ("level 7: mission.") and the key.
class Fields {
  public:
    Fields(const json& object, std::string where) : object_(object), where_(std::move(where)) {
        if (!object_.is_object()) throw BadField(where_ + " is not an object");
    }

    const json* find(const char* key) const {
        auto it = object_.find(key);
        return it == object_.end() ? nullptr : &*it;
    }
    int integer(const char* key, int fallback, int least = std::numeric_limits<int>::min()) const {
        const json* v = find(key);
        if (!v) return fallback;
        if (!v->is_number_integer()) fail(key, "expected a whole number");
        const auto n = v->get<long long>();
        if (n < least || n > std::numeric_limits<int>::max())
            fail(key, std::to_string(n) + " is out of range (at least " + std::to_string(least) + ")");
        return static_cast<int>(n);
    }
    float number(const char* key, float fallback) const {
        const json* v = find(key);
        if (!v) return fallback;
        if (!v->is_number()) fail(key, "expected a number");
        return v->get<float>();
    }
    std::string text(const char* key) const {
        const json* v = find(key);
        if (!v) return "";
        if (!v->is_string()) fail(key, "expected a text");
        return v->get<std::string>();
    }
    const json& array(const char* key, size_t most) const {
        static const json empty = json::array();
        const json* v = find(key);
        if (!v) return empty;
        if (!v->is_array()) fail(key, "expected a list");
        if (v->size() > most) fail(key, "more than " + std::to_string(most) + " entries");
        return *v;
    }
    Fields object(const char* key) const {
        static const json empty = json::object();
        const json* v = find(key);
        return Fields(v ? *v : empty, where_ + key + ".");
    }
    [[noreturn]] void fail(const std::string& key, const std::string& why) const {
        throw BadField(where_ + key + ": " + why);
    }

  private:
    const json& object_;
    std::string where_;
};

MissionKind rowKind(const Fields& mission, const json& key, size_t i) {
    const std::string at = "rows[" + std::to_string(i) + "]";
    if (key.is_string())
        for (const auto& [kind, name] : kRowKeys)
            if (key.get<std::string>() == name) return kind;
    mission.fail(at, "expected one of soldier, tank, robot, drone, rival, statue");
}

LevelMission readMission(const Fields& f) {
    LevelMission m;
    m.LevelTime = f.integer("time", m.LevelTime, 1);
    m.Count_Soldier = f.integer("soldiers", 0, 0);
    m.Count_Tanker = f.integer("tanks", 0, 0);
    m.Count_Robots = f.integer("robots", 0, 0);
    m.Count_Drones = f.integer("drones", 0, 0);
    m.Count_AttackDinos = f.integer("rivals", 0, 0);
    m.TargetCount = m.Count_Soldier + m.Count_Tanker + m.Count_Robots + m.Count_Drones + m.Count_AttackDinos;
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
        if (static_cast<int>(i) >= rowCount && !texts[i].empty()) f.fail(at, "a text without a mission row");
    }
    for (int i = 0; i < rowCount; ++i)
        if (texts[static_cast<size_t>(i)].empty())
            f.fail("missionTexts[" + std::to_string(i) + "]", "the mission row has no text");
    return texts;
}

LayoutParameters readLayout(const Fields& f) {
    LayoutParameters p;
    p.seed = static_cast<unsigned>(f.integer("seed", static_cast<int>(p.seed), 0));
    const json& blocks = f.array("blocks", 2);
    if (blocks.size() == 2) {
        if (!blocks[0].is_number_integer() || !blocks[1].is_number_integer())
            f.fail("blocks", "expected two whole numbers");
        p.blocksX = std::max(2, blocks[0].get<int>());
        p.blocksZ = std::max(2, blocks[1].get<int>());
    }
    p.blockSize = f.number("blockSize", p.blockSize);
    p.streetWidth = f.number("streetWidth", p.streetWidth);
    p.houseDensity = f.number("houseDensity", p.houseDensity);
    p.parks = f.integer("parks", p.parks);
    p.furniture = f.number("furniture", p.furniture);
    p.parkedVehicles = f.integer("parkedVehicles", p.parkedVehicles);
    p.traffic = f.integer("traffic", p.traffic);
    p.people = f.integer("people", p.people);
    p.animals = f.integer("animals", p.animals);
    p.pickups = f.integer("pickups", p.pickups);
    return p;
}

OpponentCounts readOpponents(const Fields& f) {
    OpponentCounts o;
    o.soldiers = f.integer("soldiers", 0);
    o.tanks = f.integer("tanks", 0);
    o.robots = f.integer("robots", 0);
    o.drones = f.integer("drones", 0);
    o.rivals = f.integer("rivals", 0);
    o.rocketLaunchers = f.integer("rocketLaunchers", 0);
    o.jeeps = f.integer("jeeps", 0);
    o.gunTowers = f.integer("gunTowers", 0);
    o.turrets = f.integer("turrets", 0);
    return o;
}

LevelDefinition readLevel(const json& j, size_t entry) {
    LevelDefinition l;
    const Fields numbered(j, "entry " + std::to_string(entry + 1) + ": ");
    if (!numbered.find("number")) numbered.fail("number", "missing");
    l.number = numbered.integer("number", 0);
    const Fields f(j, "level " + std::to_string(l.number) + ": ");
    l.picture = f.text("picture");
    l.mission = readMission(f.object("mission"));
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
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.contains("levels") || !doc["levels"].is_array())
        return fail("no level list");
    LevelTable table;
    try {
        for (size_t i = 0; i < doc["levels"].size(); ++i)
            table.levels_.push_back(readLevel(doc["levels"][i], i));
    } catch (const BadField& e) {
        return fail(e.what());
    }
    if (table.levels_.size() != kLevelCount) return fail("expected 15 levels");
    std::sort(table.levels_.begin(), table.levels_.end(),
              [](const auto& a, const auto& b) { return a.number < b.number; });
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
        if (!t) throw std::logic_error("the built-in level table is broken: " + why);
        return *t;
    }();
    return table;
}

LevelTable LevelTable::LoadOrBuiltIn(const std::filesystem::path& file) {
    if (auto t = Load(file)) return *t;
    rexo::log::warn("levels", "playing the built-in level table");
    return BuiltIn();
}

const LevelTable& LevelTable::Get() {
    static const LevelTable table = LoadOrBuiltIn(rexo::paths::assetDir() / "levels.json");
    return table;
}

const LevelDefinition& LevelTable::level(int number) const {
    return levels_[static_cast<size_t>(std::clamp(number, 1, kLevelCount) - 1)];
}

const char* RowKey(MissionKind kind) {
    for (const auto& [k, name] : kRowKeys)
        if (k == kind) return name;
    return "";
}

}  // namespace game
