// What moves and lives in the city: traffic on way point loops, parked vehicles, boats, people, animals and
// the health pick-ups.
#include <algorithm>
#include <cmath>

#include "engine/math/quat.h"
#include "game/city/CityPlanner.h"

namespace game {
using rexo::Quat;
using rexo::Vec3;

namespace {

// A closed loop through the corners, with extra points so that no two neighbours are more than step apart.
std::vector<Vec3> subdivideLoop(const std::vector<Vec3>& corners, float step) {
    std::vector<Vec3> pts;
    for (size_t i = 0; i < corners.size(); ++i) {
        Vec3 a = corners[i], b = corners[(i + 1) % corners.size()];
        // Rounding up keeps the pieces within step: an edge of 30 with step 12 gives 3 pieces and
        // points at 0, 10 and 20. The end corner is left to the next edge, so it isn't doubled. At
        // least one piece keeps even a zero-length edge's corner.
        int n = std::max(1, static_cast<int>(std::ceil((b - a).length() / step)));
        for (int k = 0; k < n; ++k) pts.push_back(Vec3::lerpUnclamped(a, b, static_cast<float>(k) / n));
    }
    return pts;
}

// Clockwise seen from above (+x right, +z up): with the enclosed area on the driver's right.
std::vector<Vec3> clockwise(const Rect& r) {
    return {{r.x0, 0, r.z1}, {r.x1, 0, r.z1}, {r.x1, 0, r.z0}, {r.x0, 0, r.z0}};
}

struct AnimalHabit {
    float speed;
    bool hunt, towardsDino, fixAngle;
};
// Rows are picked by the value of AnimalKind and must keep its order; the assertion checks only
// their number.
constexpr AnimalHabit kHabits[] = {
    {4.0f, true, false, true},    // Stag: runs off
    {4.0f, true, false, true},    // Zebra
    {2.0f, false, false, true},   // Sheep
    {3.0f, true, true, true},     // Bear: comes at the dinosaur
    {1.5f, false, false, false},  // Cow: turns to look
    {3.0f, false, false, true},   // DinoChild1
    {3.0f, false, true, false},   // DinoChild2
};
static_assert(std::size(kHabits) == static_cast<size_t>(AnimalKind::Count));

constexpr VehicleKind kParked[] = {VehicleKind::Car,  VehicleKind::Car,       VehicleKind::Car,
                                   VehicleKind::Taxi, VehicleKind::Van,       VehicleKind::Car,
                                   VehicleKind::Van,  VehicleKind::PoliceCar, VehicleKind::Bus};
constexpr VehicleKind kTraffic[] = {VehicleKind::Car, VehicleKind::Taxi, VehicleKind::Car,
                                    VehicleKind::Bus, VehicleKind::Van,  VehicleKind::PoliceCar};

float vehicleRadius(VehicleKind k) {
    return k == VehicleKind::Bus || k == VehicleKind::OilTanker || k == VehicleKind::SchoolBus ? 5.0f : 2.6f;
}

}  // namespace

// Lists the stretches of road between junctions, first those along x and then those along z. The
// junctions are left out, so what is placed by a fraction of a segment stays off them. A grid of 4
// by 3 blocks gives 16 + 15 = 31 segments.
std::vector<CityPlanner::Segment> CityPlanner::roadSegments() const {
    std::vector<Segment> segs;
    for (int j = 0; j <= p_.blocksZ; ++j)
        for (int i = 0; i < p_.blocksX; ++i) {
            float z = streetZ(j) + road_ * 0.5f;
            segs.push_back({{avenueX(i) + road_, 0, z}, {avenueX(i + 1), 0, z}, true});
        }
    for (int i = 0; i <= p_.blocksX; ++i)
        for (int j = 0; j < p_.blocksZ; ++j) {
            float x = avenueX(i) + road_ * 0.5f;
            segs.push_back({{x, 0, streetZ(j) + road_}, {x, 0, streetZ(j + 1)}, false});
        }
    return segs;
}

// t runs from 0 to 1 along the segment and offset is measured from the road's centre line. Side 1
// is towards +z on a road along x and towards +x on a road along z; yawAlong reads side the same
// way.
Vec3 CityPlanner::lanePoint(const Segment& s, float t, float offset, int side) const {
    Vec3 normal = s.alongX ? Vec3{0, 0, 1} : Vec3{1, 0, 0};
    return Vec3::lerpUnclamped(s.from, s.to, t) + normal * (offset * side);
}

float CityPlanner::yawAlong(const Segment& s, int side) const {
    // Right-hand traffic: facing +x the right is -z, facing +z the right is +x.
    if (s.alongX) return side < 0 ? 90.0f : -90.0f;
    return side > 0 ? 0.0f : 180.0f;
}

void CityPlanner::addVehicles() {
    const float lane = kLaneOffset, half = road_ * 0.5f;
    int loops = std::clamp(p_.traffic, 1, 4);
    for (int l = 0; l < loops; ++l) {
        // The integer range excludes 3, so a loop goes round one or two blocks each way, cut to
        // the size of the grid.
        int w = std::min(rng_.range(1, 3), p_.blocksX), h = std::min(rng_.range(1, 3), p_.blocksZ);
        // The + 1 makes the last fitting position possible: with 4 blocks and a loop 2 wide, i0 is
        // 0, 1 or 2.
        int i0 = rng_.range(0, p_.blocksX - w + 1), j0 = rng_.range(0, p_.blocksZ - h + 1);
        // The ring lies one lane offset inside the centre lines of its four roads. Driven
        // clockwise, with the enclosed area on the right, that is the right-hand lane all the way
        // round.
        Rect ring{avenueX(i0) + half + lane, streetZ(j0) + half + lane, avenueX(i0 + w) + half - lane,
                  streetZ(j0 + h) + half - lane};
        out_.loops.push_back(subdivideLoop(clockwise(ring), 12.0f));
    }
    for (int k = 0; k < p_.traffic; ++k) {
        int loop = k % loops;
        const auto& pts = out_.loops[loop];
        int n = static_cast<int>(pts.size());
        VehicleKind kind = kTraffic[k % std::size(kTraffic)];
        for (int tries = 0; tries < n; ++tries) {
            // k / loops counts the earlier vehicles dealt to this loop, so each later one begins
            // about five points further on. Moving on with tries gets past taken points; a vehicle
            // that finds none free in n tries is left out.
            int start = (k / loops * 5 + tries + rng_.range(0, 3)) % n;
            if (!reserve(pts[start], vehicleRadius(kind))) continue;
            out_.vehicles.push_back({kind, pts[start], yawTowards(pts[start], pts[(start + 1) % n]),
                                     rng_.range(0, 6), loop, start, false});
            break;
        }
    }
    int wanderers = 1 + level_.number / 5;
    // Wanderers take the road points in order and have no loop, hence the -1. The count is also
    // held to the number of points there are.
    for (int k = 0; k < wanderers && k < static_cast<int>(out_.vehicleWaypoints.size()); ++k) {
        Vec3 p = out_.vehicleWaypoints[k];
        if (reserve(p, 2.6f))
            out_.vehicles.push_back({kTraffic[k % 3], p, rng_.range(0.0f, 360.0f), k, -1, 0, true});
    }
    auto segments = roadSegments();
    int tankers = 1 + level_.number / 5;
    // placed counts successes and k tries, so a crowded city ends the search after 20 tries per
    // vehicle wanted. Tankers go first because they need a radius of 5 where a car needs 2.6.
    for (int k = 0, placed = 0;
         placed < p_.parkedVehicles + tankers && k < 20 * (p_.parkedVehicles + tankers); ++k) {
        VehicleKind kind =
            placed < tankers ? VehicleKind::OilTanker : kParked[rng_.range(0, int(std::size(kParked)))];
        const Segment& s = rng_.pick(segments);
        int side = rng_.chance(0.5f) ? 1 : -1;
        // Keeping to 0.18 to 0.82 of the segment leaves the ends by the junctions clear.
        Vec3 p = lanePoint(s, rng_.range(0.18f, 0.82f), kParkingOffset, side);
        if (!reserve(p, vehicleRadius(kind))) continue;
        out_.vehicles.push_back({kind, p, yawAlong(s, side), rng_.range(0, 6)});
        ++placed;
    }
}

void CityPlanner::addBoats() {
    const Rect& w = out_.water;
    int moored = 2 + level_.number / 5;
    for (int k = 0; k < moored; ++k) {
        // Boats are spread evenly with 14 left at both ends: in a harbour 128 long, three lie 14,
        // 64 and 114 from its south end. They reserve nothing, since other things are placed on
        // land.
        Vec3 p{w.x0 + 5, 0, w.z0 + 14 + k * (w.depth() - 28) / std::max(1, moored - 1)};
        out_.vehicles.push_back({VehicleKind::Boat, p, 0, k});
    }
    // The sailing loop begins 15 out from the west edge, which keeps it 10 clear of the line of
    // moored boats.
    Rect ring{w.x0 + 15, w.z0 + 14, w.x1 - 8, w.z1 - 14};
    out_.loops.push_back(subdivideLoop(clockwise(ring), 16.0f));
    const auto& pts = out_.loops.back();
    int loop = static_cast<int>(out_.loops.size()) - 1, n = static_cast<int>(pts.size());
    int moving = 1 + level_.number / 8;
    for (int k = 0; k < moving; ++k) {
        // Starts are spaced evenly round the loop: two boats on 10 points start at 0 and 5.
        int start = k * n / moving;
        out_.vehicles.push_back({VehicleKind::Boat, pts[start], yawTowards(pts[start], pts[(start + 1) % n]),
                                 moored + k, loop, start, false});
    }
}

void CityPlanner::addPeople() {
    for (const Block& b : blocks_) {
        if (b.use != BlockUse::Park) continue;
        Vec3 c{b.lot.x0 + 6, 0, b.lot.z1 - 6};
        // The radius of 3.5 covers the ring of slots at 2.5, so later props and people keep off
        // the slots too. A park whose corner is already taken gets no spawner.
        if (!reserve(c, 3.5f)) continue;
        PeopleSpawner s{c, {}};
        for (int k = 0; k < 8; ++k) {
            float a = k * 45.0f * rexo::mathf::kDeg2Rad;
            s.slots.push_back(c + Vec3{std::sin(a), 0, std::cos(a)} * 2.5f);
        }
        out_.spawners.push_back(s);
    }
    // The first three fifths placed are walkers: of 20 people, 12 walk and 8 wander.
    int walkers = p_.people * 3 / 5;
    for (int k = 0, placed = 0; placed < p_.people && k < p_.people * 20; ++k) {
        Vec3 p;
        float yaw = 0;
        bool walker = placed < walkers;
        if (walker) {
            const Rect& s = rng_.pick(out_.sidewalks);
            // The longer side of the strip tells which way it runs. Walkers are set on its middle
            // line, 3 from the ends, and face along it one way or the other.
            bool alongX = s.width() > s.depth();
            Vec3 c = s.center();
            p = alongX ? Vec3{rng_.range(s.x0 + 3, s.x1 - 3), 0, c.z}
                       : Vec3{c.x, 0, rng_.range(s.z0 + 3, s.z1 - 3)};
            yaw = (alongX ? 90.0f : 0.0f) + (rng_.chance(0.5f) ? 180.0f : 0.0f);
        } else {
            if (!freePointIn(rng_.pick(out_.parks), 0.5f, 1.0f, p)) continue;
            yaw = rng_.range(0.0f, 360.0f);
        }
        // The walker's point has not been tested at all so far, and the wanderer's only looked up,
        // so both are checked and claimed here.
        if (!reserve(p, 0.5f)) continue;
        out_.people.push_back({p, yaw, rng_.range(0, 6), walker});
        ++placed;
    }
}

void CityPlanner::addAnimals() {
    std::vector<Rect> parks, meadows = out_.greens;
    for (const Block& b : blocks_)
        if (b.use == BlockUse::Park) parks.push_back(b.lot);
    meadows.insert(meadows.end(), parks.begin(), parks.end());
    const int kinds = static_cast<int>(AnimalKind::Count);
    // At least one of each kind is wanted even if the level asks for fewer animals. As placed
    // picks the kind during the first round, a failed try repeats the same kind in the same park.
    // That round needs a park block to exist, because the index is taken modulo their number.
    for (int k = 0, placed = 0; placed < std::max(p_.animals, kinds) && k < 40 * kinds; ++k) {
        auto kind = static_cast<AnimalKind>(placed < kinds ? placed : rng_.range(0, kinds));
        // One of each kind goes to the parks, the rest anywhere green.
        const Rect& m = placed < kinds ? parks[placed % parks.size()] : rng_.pick(meadows);
        Vec3 p;
        if (!freePointIn(m, 1.8f, 2.0f, p) || !reserve(p, 1.8f)) continue;
        const AnimalHabit& h = kHabits[static_cast<size_t>(kind)];
        out_.animals.push_back(
            {kind, p, rng_.range(0.0f, 360.0f), h.speed, h.hunt, h.towardsDino, h.fixAngle});
        ++placed;
    }
}

void CityPlanner::addPickups() {
    std::vector<Rect> spots = out_.parks;
    spots.push_back(out_.plaza);
    // Health pick-ups are props and go through placeProp, unlike the coins and energy below. At
    // least one is wanted whatever the level says, within 50 tries.
    for (int k = 0, placed = 0; placed < std::max(1, p_.pickups) && k < 50; ++k) {
        Vec3 p;
        if (freePointIn(rng_.pick(spots), 1.0f, 2.0f, p) && placeProp(PropKind::HealthPickup, p, 0, 1.0f))
            ++placed;
    }
    // Coins and energy on the sidewalks and in the parks, a few of each whatever the level.
    std::vector<Rect> walks = out_.sidewalks;
    walks.insert(walks.end(), out_.parks.begin(), out_.parks.end());
    // Coins come first: with p_.pickups at 2, placements 0 to 4 are coins and 5 and 6 energy. If
    // the tries run out, energy is what falls short.
    const int coins = 3 + p_.pickups, energies = 2;
    for (int k = 0, placed = 0; placed < coins + energies && k < 200; ++k) {
        Vec3 p;
        if (!freePointIn(rng_.pick(walks), 0.8f, 0.6f, p) || !reserve(p, 0.8f)) continue;
        out_.pickups.push_back({placed < coins ? PickupKind::Coins : PickupKind::Energy, p});
        ++placed;
    }
    addBlastSites();
    // This comes last, so that it adds only the kinds that all earlier steps left out.
    ensureEveryProp();
}

// Two crates in the open: a park or the plaza, with four boxes stacked against each.
void CityPlanner::addBlastSites() {
    std::vector<Rect> spots = out_.parks;
    spots.push_back(out_.plaza);
    for (int k = 0, placed = 0; placed < 2 && k < 60; ++k) {
        Vec3 p;
        if (!freePointIn(rng_.pick(spots), 3.5f, 4.0f, p) || distanceToStart(p) < kStartClearance ||
            !reserve(p, 3.5f))
            continue;
        BlastSitePlacement site{p, rng_.range(0.0f, 90.0f), {}};
        // The boxes turn with the crate, so the stack keeps its shape at any yaw. Three stand on
        // the ground around it and the fourth, 1.2 up, sits over the first. The circle of 3.5
        // reserved above holds them all.
        const Quat turn = Quat::euler(0, site.yaw, 0);
        for (Vec3 box : {Vec3{1.9f, 0, 0}, Vec3{-1.9f, 0, 0.3f}, Vec3{0.2f, 0, 1.9f}, Vec3{1.9f, 1.2f, 0.1f}})
            site.boxes.push_back(p + turn * box);
        out_.blastSites.push_back(site);
        ++placed;
    }
}

}  // namespace game
