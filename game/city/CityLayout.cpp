/*
 * Runs the planner that turns a level into a city and answers position queries on the result. The
 * constructor centres the grid on the origin, and run fills out_ in a fixed order, since each
 * reservation is tested against the buildings and circles already down. Random choices share one
 * generator seeded by the level, so an added, removed or reordered draw changes the plan after it.
 */
#include "game/city/CityLayout.h"

#include <algorithm>
#include <cmath>

#include "game/city/CityPlanner.h"

namespace game {
using rexo::Vec3;

int CityLayout::areaAt(Vec3 p) const {
    // Where patches overlap, the first one in the list decides.
    for (const NavPatch& n : nav)
        if (n.rect.contains(p)) return n.area;
    return 0;
}

bool CityLayout::insideBuilding(Vec3 p, float margin) const {
    return std::any_of(buildings.begin(), buildings.end(),
                       [&](const Building& b) { return b.footprint.inset(-margin).contains(p); });
}

int CityLayout::count(OpponentKind kind) const {
    return static_cast<int>(
        std::count_if(opponents.begin(), opponents.end(), [&](const auto& o) { return o.kind == kind; }));
}

CityLayout GenerateCity(const LevelDefinition& level) {
    return CityPlanner(level).run();
}

StartPose CityStartPose(const LayoutParameters& p) {
    // The middle of the square south of the grid, facing north into the city.
    float depth = p.blocksZ * (p.blockSize + p.streetWidth) + p.streetWidth;
    // depth must follow the constructor's formula, or the start leaves the plaza. Four blocks of
    // 40 with streets of 10 give 210, so the grid's south edge is at -105.
    return {{0, 0, -depth * 0.5f - CityPlanner::kPlazaDepth * 0.5f}, 0};
}

CityPlanner::CityPlanner(const LevelDefinition& level)
    : level_(level), p_(level.layout), rng_(level.layout.seed) {
    road_ = p_.streetWidth;
    pitch_ = p_.blockSize + road_;
    // There is one more road than blocks: three blocks of 40 with roads of 10 span 160, from -80
    // to 80.
    float w = p_.blocksX * pitch_ + road_;
    float d = p_.blocksZ * pitch_ + road_;
    x0_ = -w * 0.5f, x1_ = w * 0.5f;
    z0_ = -d * 0.5f, z1_ = d * 0.5f;
}

CityLayout CityPlanner::run() {
    out_.level = level_.number;
    layStreets();
    addWaypoints();
    assignBlocks();
    for (const Block& b : blocks_) {
        if (b.use == BlockUse::Houses) buildHouses(b);
        if (b.use == BlockUse::Park) buildPark(b);
        if (b.use == BlockUse::School) buildSchool(b);
    }
    // Units first, so that they get the open spots; then what dresses the streets.
    addOpponents();
    addVehicles();
    addBoats();
    furnishCurbs();
    furnishOuterGround();
    addPeople();
    addAnimals();
    addPickups();
    // This empties the planner's plan, so a planner can run only once.
    return std::move(out_);
}

Vec3 CityPlanner::roadPoint(int avenue, int street) const {
    return {avenueX(avenue) + road_ * 0.5f, 0, streetZ(street) + road_ * 0.5f};
}

float CityPlanner::distanceToStart(Vec3 p) const {
    return std::hypot(p.x - out_.start.position.x, p.z - out_.start.position.z);
}

bool CityPlanner::isFree(Vec3 p, float radius) const {
    if (!out_.bounds.inset(2).contains(p)) return false;
    // The start position must be set before anything is tested or reserved.
    if (distanceToStart(p) < kStartClearance + radius) return false;
    return !out_.insideBuilding(p, radius) && !taken_.overlaps(p, radius);
}

bool CityPlanner::reserve(Vec3 p, float radius) {
    if (!isFree(p, radius)) return false;
    taken_.add(p, radius);
    return true;
}

bool CityPlanner::placeProp(PropKind kind, Vec3 p, float yaw, float radius, int variant) {
    if (!reserve(p, radius)) return false;
    out_.props.push_back({kind, p, yaw, variant});
    return true;
}

// Gives up after 24 random tries and then leaves out unchanged. The point found is not reserved,
// so the caller must claim it before searching again.
bool CityPlanner::freePointIn(const Rect& r, float radius, float margin, Vec3& out) {
    Rect in = r.inset(margin);
    if (in.width() <= 0 || in.depth() <= 0) return false;
    for (int tries = 0; tries < 24; ++tries) {
        Vec3 p{rng_.range(in.x0, in.x1), 0, rng_.range(in.z0, in.z1)};
        if (isFree(p, radius)) {
            out = p;
            return true;
        }
    }
    return false;
}

}  // namespace game
