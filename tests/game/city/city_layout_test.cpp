/*
 * Builds the city plan of each level from 1 to 15 and checks its properties: the same plan on each
 * run, more opponents than the mission needs, an open start, agents on ground that suits them, and
 * navigation areas and houses that do not overlap. The level number is the test parameter; the
 * fixture turns it into a level definition and a generated layout, which the tests only read. The
 * last test stands outside the fixture and compares level 1 with level 15.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>

#include "game/city/CityLayout.h"
#include "game/common/CityTags.h"
#include "game/common/contact_tags.h"

namespace game {
namespace {
using rexo::Vec3;

using testing::kContactTags;

// A text of everything placed, to compare two plans.
std::string describe(const CityLayout& c) {
    // Floats are written with the stream's default six significant digits, so values that differ
    // by less than that read as equal.
    std::ostringstream s;
    auto v = [&](Vec3 p) { s << p.x << ',' << p.y << ',' << p.z << ';'; };
    for (const auto& p : c.props) s << int(p.kind) << ':' << p.yaw << ':' << p.variant << '@', v(p.position);
    for (const auto& b : c.buildings) s << b.footprint.x0 << ',' << b.footprint.z1 << ',' << b.height << ';';
    for (const auto& x : c.vehicles) s << int(x.kind) << ':' << x.loop << '@', v(x.position);
    for (const auto& x : c.people) v(x.position);
    for (const auto& x : c.animals) s << int(x.kind), v(x.position);
    for (const auto& x : c.opponents) s << int(x.kind) << ':' << x.variant << x.autoStart, v(x.position);
    for (const auto& l : c.loops)
        for (Vec3 p : l) v(p);
    v(c.start.position);
    return s.str();
}

// The leading :: is needed, since inside game a plain testing names game::testing, where the
// contact tags live.
class EveryLevel : public ::testing::TestWithParam<int> {
  protected:
    const LevelDefinition& def() const { return LevelTable::Get().level(GetParam()); }
    const CityLayout& city() const {
        // Filled once for each level and shared by all tests in the process. A std::map does not
        // move its elements, so a returned reference stays valid when other levels are added.
        static std::map<int, CityLayout> cache;
        auto it = cache.find(GetParam());
        if (it == cache.end()) it = cache.emplace(GetParam(), GenerateCity(def())).first;
        return it->second;
    }
};

TEST_P(EveryLevel, IsTheSamePlanEveryTime) {
    EXPECT_EQ(describe(GenerateCity(def())), describe(city()));
    // A lookup past the end gives level 15 again, so level 15 is compared with 14 instead of with
    // itself; level 3, for example, is compared with 4.
    int other = GetParam() == 15 ? 14 : GetParam() + 1;
    EXPECT_NE(describe(GenerateCity(LevelTable::Get().level(other))), describe(city()));
}

TEST_P(EveryLevel, HoldsMoreOfEveryOpponentKindThanTheMissionNeeds) {
    const CityLayout& c = city();
    const LevelMission& m = def().mission;
    // Strictly more, so a kind the mission does not ask for must still have at least one in the
    // city.
    EXPECT_GT(c.count(OpponentKind::Soldier), m.Count_Soldier);
    EXPECT_GT(c.count(OpponentKind::Tank), m.Count_Tanker);
    EXPECT_GT(c.count(OpponentKind::Robot), m.Count_Robots);
    EXPECT_GT(c.count(OpponentKind::Drone), m.Count_Drones);
    EXPECT_GT(c.count(OpponentKind::RivalDino), m.Count_AttackDinos);
    // Every opponent the level asks for finds a place.
    const OpponentCounts& n = def().opponents;
    EXPECT_EQ(c.count(OpponentKind::Soldier), n.soldiers);
    EXPECT_EQ(c.count(OpponentKind::Tank), n.tanks);
    EXPECT_EQ(c.count(OpponentKind::RocketLauncher), n.rocketLaunchers);
    EXPECT_EQ(c.count(OpponentKind::Robot), n.robots);
    EXPECT_EQ(c.count(OpponentKind::Drone), n.drones);
    EXPECT_EQ(c.count(OpponentKind::RivalDino), n.rivals);
    EXPECT_EQ(c.count(OpponentKind::Jeep), n.jeeps);
    EXPECT_EQ(c.count(OpponentKind::GunTower), n.gunTowers);
    EXPECT_EQ(c.count(OpponentKind::Turret), n.turrets);
    for (const auto& o : c.opponents) {
        if (o.kind == OpponentKind::Robot) {
            EXPECT_TRUE(o.variant >= 1 && o.variant <= 6);
        }
    }
}

TEST_P(EveryLevel, ContainsEveryContactTag) {
    const CityLayout& c = city();
    std::set<std::string> tags;
    for (const auto& p : c.props) tags.insert(TagOf(p.kind));
    for (const auto& v : c.vehicles) tags.insert(TagOf(v.kind));
    for (const auto& a : c.animals) tags.insert(TagOf(a.kind));
    for (const auto& o : c.opponents) tags.insert(TagOf(o.kind));
    // Houses and people each share a single tag, so one of either is enough to add it.
    if (!c.buildings.empty()) tags.insert(kTagHouse);
    if (!c.people.empty()) tags.insert(kTagPeople);
    for (const char* t : kContactTags) EXPECT_TRUE(tags.count(t)) << t;
}

TEST_P(EveryLevel, StartsOnOpenGroundWithNothingClose) {
    const CityLayout& c = city();
    Vec3 s = c.start.position;
    EXPECT_EQ(c.areaAt(s), kAreaOpen);
    EXPECT_FALSE(c.insideBuilding(s, 15));
    // Distance on the ground only: y is left out, so a drone hovering right above the start counts
    // as close.
    auto far = [&](Vec3 p, float r) { return std::hypot(p.x - s.x, p.z - s.z) > r; };
    for (const auto& p : c.props) EXPECT_TRUE(far(p.position, 15)) << NameOf(p.kind);
    for (const auto& v : c.vehicles) EXPECT_TRUE(far(v.position, 15));
    for (const auto& a : c.animals) EXPECT_TRUE(far(a.position, 15));
    for (const auto& o : c.opponents) EXPECT_TRUE(far(o.position, 40)) << TemplateNameOf(o.kind, o.variant);
    // Facing into the city.
    EXPECT_FLOAT_EQ(c.start.heading, 0);
    // The start lies on the low z side of the city, so heading 0 faces it by looking towards +z.
    EXPECT_LT(s.z, c.city.z0);
}

TEST_P(EveryLevel, EveryAgentStartsOnTheWalkableAreaOfItsKind) {
    const CityLayout& c = city();
    for (const auto& p : c.people) {
        int a = c.areaAt(p.position);
        EXPECT_TRUE(a == kAreaSidewalk || a == kAreaPark) << p.position;
    }
    for (const auto& s : c.spawners) {
        ASSERT_EQ(s.slots.size(), 8u);
        for (Vec3 p : s.slots) EXPECT_EQ(c.areaAt(p), kAreaPark) << p;
    }
    for (const auto& o : c.opponents) {
        EXPECT_NE(c.areaAt(o.position), 0) << TemplateNameOf(o.kind, o.variant) << o.position;
        EXPECT_FALSE(c.insideBuilding(o.position));
        if (o.kind == OpponentKind::Drone)
            EXPECT_GT(o.position.y, 2);  // hovering
        else
            EXPECT_EQ(o.position.y, 0);
    }
    for (const auto& v : c.vehicles) {
        // Boats come first because they are held to the water rectangle, not to an area. Vehicles
        // on a loop or wandering must be on the road; the rest may stand on any area other than 0.
        if (v.kind == VehicleKind::Boat)
            EXPECT_TRUE(c.water.contains(v.position)) << v.position;
        else if (v.loop >= 0 || v.wanders)
            EXPECT_EQ(c.areaAt(v.position), kAreaRoad) << v.position;
        else
            EXPECT_NE(c.areaAt(v.position), 0) << NameOf(v.kind) << v.position;
    }
    for (const auto& a : c.animals) {
        int area = c.areaAt(a.position);
        EXPECT_TRUE(area == kAreaPark || area == kAreaOpen) << NameOf(a.kind);
    }
    ASSERT_EQ(c.vehicleWaypoints.size(), 14u);
    for (Vec3 p : c.vehicleWaypoints) EXPECT_EQ(c.areaAt(p), kAreaRoad);
}

TEST_P(EveryLevel, NavigationAreasTileTheGroundWithoutOverlapsOrHouses) {
    const CityLayout& c = city();
    for (size_t i = 0; i < c.nav.size(); ++i) {
        const Rect& r = c.nav[i].rect;
        EXPECT_GT(r.width(), 0);
        EXPECT_GT(r.depth(), 0);
        EXPECT_TRUE(r.x0 >= c.bounds.x0 && r.x1 <= c.bounds.x1 && r.z0 >= c.bounds.z0 && r.z1 <= c.bounds.z1);
        // k stays below i, so each pair is checked once: with three areas, 1-0, 2-0 and 2-1.
        for (size_t k = 0; k < i; ++k) EXPECT_FALSE(r.overlaps(c.nav[k].rect)) << i << " and " << k;
        for (const auto& b : c.buildings) EXPECT_FALSE(r.overlaps(b.footprint));
    }
}

TEST_P(EveryLevel, PlacesNothingInsideHousesOrOutsideTheBoundary) {
    const CityLayout& c = city();
    for (const auto& p : c.props) {
        EXPECT_FALSE(c.insideBuilding(p.position)) << NameOf(p.kind) << p.position;
        EXPECT_TRUE(c.bounds.contains(p.position));
    }
    for (const auto& v : c.vehicles) EXPECT_TRUE(c.bounds.contains(v.position));
    for (size_t i = 0; i < c.buildings.size(); ++i)
        for (size_t k = 0; k < i; ++k)
            EXPECT_FALSE(c.buildings[i].footprint.overlaps(c.buildings[k].footprint));
}

TEST_P(EveryLevel, TrafficLoopsAreClosedChainsOfNearPoints) {
    const CityLayout& c = city();
    // Without a loop the checks below would pass with nothing tested.
    ASSERT_FALSE(c.loops.empty());
    for (const auto& loop : c.loops) {
        ASSERT_GE(loop.size(), 14u);
        // The modulo closes the chain: in a loop of 14 points, point 13 is measured against point
        // 0. The extra 0.01 leaves room for float rounding on steps of 16.
        for (size_t i = 0; i < loop.size(); ++i)
            EXPECT_LE(Vec3::distance(loop[i], loop[(i + 1) % loop.size()]), 16.01f);
    }
    for (const auto& v : c.vehicles)
        if (v.loop >= 0) {
            // An ASSERT, because the next line indexes loops with this number and must not run
            // when it is too large.
            ASSERT_LT(v.loop, static_cast<int>(c.loops.size()));
            EXPECT_EQ(v.position, c.loops[v.loop][v.loopStart]);
        }
}

// The end of Range is not included, so this gives 1 to 15. GoogleTest numbers the instances from
// 0, so the one ending in /0 is level 1.
INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, ::testing::Range(1, 16));

TEST(CityLayout, LaterLevelsAreBiggerAndFuller) {
    CityLayout first = GenerateCity(LevelTable::Get().level(1));
    CityLayout last = GenerateCity(LevelTable::Get().level(15));
    auto area = [](const Rect& r) { return r.width() * r.depth(); };
    EXPECT_GT(area(last.bounds), 3 * area(first.bounds));
    // With 20 houses in level 1, level 15 needs at least 61.
    EXPECT_GT(last.buildings.size(), 3 * first.buildings.size());
    EXPECT_GT(last.props.size(), 3 * first.props.size());
    EXPECT_GT(last.people.size(), first.people.size());
    EXPECT_GT(last.opponents.size(), 2 * first.opponents.size());
}

}  // namespace
}  // namespace game
