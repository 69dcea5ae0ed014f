#include "game/data/LevelTable.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/platform/paths.h"
#include "game/data/DataFile.h"

namespace game {
namespace {
using nlohmann::json;

MissionRequirement readMission(const json& j) {
    MissionRequirement m;
    m.time = j.value("time", m.time);
    m.soldiers = j.value("soldiers", 0);
    m.tanks = j.value("tanks", 0);
    m.robots = j.value("robots", 0);
    m.drones = j.value("drones", 0);
    m.rivals = j.value("rivals", 0);
    m.rows = j.value("rows", std::vector<std::string>{});
    return m;
}

LayoutParameters readLayout(const json& j) {
    LayoutParameters p;
    p.seed = j.value("seed", p.seed);
    if (auto b = j.find("blocks"); b != j.end() && b->is_array() && b->size() == 2) {
        p.blocksX = std::max(2, (*b)[0].get<int>());
        p.blocksZ = std::max(2, (*b)[1].get<int>());
    }
    p.blockSize = j.value("blockSize", p.blockSize);
    p.streetWidth = j.value("streetWidth", p.streetWidth);
    p.houseDensity = j.value("houseDensity", p.houseDensity);
    p.parks = j.value("parks", p.parks);
    p.furniture = j.value("furniture", p.furniture);
    p.parkedVehicles = j.value("parkedVehicles", p.parkedVehicles);
    p.traffic = j.value("traffic", p.traffic);
    p.people = j.value("people", p.people);
    p.animals = j.value("animals", p.animals);
    p.pickups = j.value("pickups", p.pickups);
    return p;
}

OpponentCounts readOpponents(const json& j) {
    OpponentCounts o;
    o.soldiers = j.value("soldiers", 0);
    o.tanks = j.value("tanks", 0);
    o.robots = j.value("robots", 0);
    o.drones = j.value("drones", 0);
    o.rivals = j.value("rivals", 0);
    o.rocketLaunchers = j.value("rocketLaunchers", 0);
    o.jeeps = j.value("jeeps", 0);
    o.gunTowers = j.value("gunTowers", 0);
    o.turrets = j.value("turrets", 0);
    return o;
}

LevelDefinition readLevel(const json& j) {
    LevelDefinition l;
    l.number = j.at("number").get<int>();
    l.picture = j.value("picture", "");
    if (j.contains("mission")) l.mission = readMission(j["mission"]);
    auto texts = j.value("missionTexts", std::vector<std::string>{});
    for (size_t i = 0; i < l.missionTexts.size() && i < texts.size(); ++i) l.missionTexts[i] = texts[i];
    if (j.contains("layout")) l.layout = readLayout(j["layout"]);
    if (j.contains("opponents")) l.opponents = readOpponents(j["opponents"]);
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
        for (const json& j : doc["levels"]) table.levels_.push_back(readLevel(j));
    } catch (const json::exception& e) {
        return fail(e.what());
    }
    if (table.levels_.size() != kLevelCount) return fail("expected 15 levels");
    std::sort(table.levels_.begin(), table.levels_.end(),
              [](const auto& a, const auto& b) { return a.number < b.number; });
    for (int i = 0; i < kLevelCount; ++i)
        if (table.levels_[i].number != i + 1) return fail("levels must be numbered 1 to 15");
    return table;
}

std::optional<LevelTable> LevelTable::Load(const std::filesystem::path& file) {
    return LoadDataFile<LevelTable>(file, "levels");
}

LevelTable LevelTable::Defaults() {
    LevelTable t;
    for (int i = 1; i <= kLevelCount; ++i) {
        LevelDefinition l;
        l.number = i;
        l.layout.seed = static_cast<unsigned>(i);
        t.levels_.push_back(l);
    }
    return t;
}

const LevelTable& LevelTable::Get() {
    static const LevelTable table = [] {
        auto t = Load(rexo::paths::assetDir() / "levels.json");
        return t ? *t : Defaults();
    }();
    return table;
}

const LevelDefinition& LevelTable::level(int number) const {
    return levels_[std::clamp(number, 1, kLevelCount) - 1];
}

}  // namespace game
