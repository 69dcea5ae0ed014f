// Blocks: houses with their yards, parks, the school, and the furniture along every curb and on the open
// ground.
#include <algorithm>
#include <cmath>

#include "game/city/CityPlanner.h"

namespace game {
using rexo::Vec3;

namespace {

// Room each kind takes up on the ground, indexed by the enum's value, so the rows must keep
// PropKind's order. The assertion below catches a missing or extra row but not two swapped ones.
constexpr float kRadius[] = {
    0.6f,  // StreetLight
    1.4f,  // TreePalm
    2.6f,  // TreeBig
    1.6f,  // TreeTall
    2.4f,  // TreeFat
    1.3f,  // Bench
    0.7f,  // ChairWood
    0.6f,  // GarbageCan
    0.6f,  // GarbageBag
    0.7f,  // BoxPaper
    1.2f,  // RoadBarrier
    1.9f,  // WoodFence, a 4-unit section
    1.9f,  // IronFence, a 4-unit section
    2.9f,  // BrickWall, a 6-unit section
    0.5f,  // Hydrant
    0.6f,  // Barrel
    0.9f,  // ElectricBox
    0.6f,  // MailBox
    3.2f,  // BusStation
    3.4f,  // Container
    1.6f,  // Dumpster
    2.0f,  // Fan
    2.5f,  // Statue
    1.0f,  // HealthPickup
    1.8f,  // Rubble
    2.5f,  // Swing
    2.5f,  // Slide
    2.2f,  // Seesaw
    1.2f,  // SchoolDesk
};
static_assert(std::size(kRadius) == static_cast<size_t>(PropKind::Count));

constexpr PropKind kTrees[] = {PropKind::TreePalm, PropKind::TreeBig, PropKind::TreeTall, PropKind::TreeFat};
constexpr PropKind kYardThings[] = {PropKind::Container,   PropKind::Dumpster,  PropKind::GarbageCan,
                                    PropKind::GarbageBag,  PropKind::BoxPaper,  PropKind::ChairWood,
                                    PropKind::ElectricBox, PropKind::BrickWall, PropKind::Fan,
                                    PropKind::WoodFence,   PropKind::Dumpster,  PropKind::Container};
// What stands along a curb between the lamps; repeated kinds are the common ones.
constexpr PropKind kCurbThings[] = {
    PropKind::TreeTall,  PropKind::TreePalm, PropKind::GarbageCan,  PropKind::Bench,     PropKind::Hydrant,
    PropKind::Hydrant,   PropKind::MailBox,  PropKind::ElectricBox, PropKind::BoxPaper,  PropKind::GarbageBag,
    PropKind::ChairWood, PropKind::Barrel,   PropKind::TreeTall,    PropKind::GarbageCan};

// The yaw that faces from the centre of r towards its nearest edge.
float facingOut(const Rect& lot, Vec3 p) {
    float dw = p.x - lot.x0, de = lot.x1 - p.x, ds = p.z - lot.z0, dn = lot.z1 - p.z;
    float m = std::min({dw, de, ds, dn});
    // The order of the tests settles ties: south first, then north, then west. A point 5 from the
    // west edge and 12 from the south one gives m = 5 and the yaw -90.
    if (m == ds) return 180;
    if (m == dn) return 0;
    return m == dw ? -90.0f : 90.0f;
}

}  // namespace

float CityPlanner::RadiusOf(PropKind kind) {
    return kRadius[static_cast<size_t>(kind)];
}

void CityPlanner::assignBlocks() {
    std::vector<size_t> order(blocks_.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    rng_.shuffle(order);
    // At most a third of the blocks become parks, but at least one is asked for: with 12 blocks a
    // request for 6 is cut to 4. The school takes the first shuffled block and the parks the next
    // ones, so the two cannot collide. The list must not be empty.
    int parks = std::clamp(p_.parks, 1, std::max(1, static_cast<int>(blocks_.size()) / 3));
    blocks_[order[0]].use = BlockUse::School;
    for (int k = 1; k <= parks && k < static_cast<int>(order.size()); ++k)
        blocks_[order[k]].use = BlockUse::Park;
}

void CityPlanner::buildHouses(const Block& b) {
    // A lot is cut into 2 by 2 cells, or 3 by 3 from a density of 0.8 up. Only the 3 by 3 cut has
    // an inner cell, one that touches no edge of the lot.
    const int cells = p_.houseDensity < 0.8f ? 2 : 3;
    const float cw = b.lot.width() / cells, cd = b.lot.depth() / cells;
    for (int cj = 0; cj < cells; ++cj)
        for (int ci = 0; ci < cells; ++ci) {
            Rect cell{b.lot.x0 + ci * cw, b.lot.z0 + cj * cd, b.lot.x0 + (ci + 1) * cw,
                      b.lot.z0 + (cj + 1) * cd};
            bool inner = cells == 3 && ci == 1 && cj == 1;
            // The inner cell is more often left as a yard: at density 0.9 its chance of a house is
            // 0.54.
            if (!rng_.chance(inner ? p_.houseDensity * 0.6f : p_.houseDensity)) {
                out_.yards.push_back(cell);
                // The integer range leaves out its upper bound, as the table index below relies
                // on, so this gives 2 or 3 things.
                int things = rng_.range(2, 4);
                for (int k = 0; k < things; ++k) {
                    PropKind kind = kYardThings[rng_.range(0, static_cast<int>(std::size(kYardThings)))];
                    Vec3 p;
                    if (freePointIn(cell, RadiusOf(kind), RadiusOf(kind) + 0.5f, p))
                        placeProp(kind, p, facingOut(b.lot, p) + rng_.range(-15.0f, 15.0f), RadiusOf(kind));
                }
                Vec3 p;
                if (rng_.chance(0.15f) && freePointIn(cell, 1.8f, 2.3f, p))
                    placeProp(PropKind::Rubble, p, 0, 1.8f);
                continue;
            }
            Building h;
            // The inset applies to all four sides, so a cell 20 wide gets a house 14 to 17 wide,
            // and neighbouring houses keep a gap of at least 3.
            h.footprint = cell.inset(rng_.range(1.5f, 3.0f));
            h.yaw = facingOut(b.lot, h.footprint.center());
            h.variant = rng_.range(0, 6);
            float roll = rng_.value();
            // From level 4 on, an inner cell that gets a house always gets a tower, and an outer
            // one does for rolls above 0.85. Otherwise the same roll picks a cottage below 0.3, a
            // shop below 0.55 and a townhouse above that.
            bool towersAllowed = level_.number >= 4 && (inner || roll > 0.85f);
            if (towersAllowed) {
                h.style = BuildingStyle::Tower;
                // The upper limit grows with the level: at level 10 towers are 20 to 36 high.
                h.height = rng_.range(20.0f, 26.0f + level_.number);
            } else if (roll < 0.3f) {
                h.style = BuildingStyle::Cottage;
                h.height = rng_.range(7.0f, 9.0f);
            } else if (roll < 0.55f) {
                h.style = BuildingStyle::Shop;
                h.height = rng_.range(8.0f, 11.0f);
            } else {
                h.style = BuildingStyle::Townhouse;
                h.height = rng_.range(11.0f, 17.0f);
            }
            // Buildings are not entered in taken_; isFree finds them through this list, so a house
            // blocks its ground from the moment it is added.
            out_.buildings.push_back(h);
        }
}

void CityPlanner::buildPark(const Block& b) {
    const Rect& lot = b.lot;
    out_.parks.push_back(lot);
    // The patch makes the whole lot walkable as park, and the entry in parks lets people, pick-ups
    // and crates choose it later.
    out_.nav.push_back({lot, kAreaPark});
    bool first = out_.parks.size() == 1;
    Vec3 c = lot.center();
    if (first || rng_.chance(0.5f)) placeProp(PropKind::Statue, c, 180, RadiusOf(PropKind::Statue));

    // Iron fence runs from each corner, leaving the middle of every side open.
    for (int corner = 0; corner < 4; ++corner) {
        // Bit 0 of corner picks east over west and bit 1 north over south, while sx and sz point
        // back into the lot. Corner 3 is (x1, z1) with both signs -1.
        float cx = corner & 1 ? lot.x1 : lot.x0, cz = corner & 2 ? lot.z1 : lot.z0;
        float sx = corner & 1 ? -1.0f : 1.0f, sz = corner & 2 ? -1.0f : 1.0f;
        for (int k = 0; k < 3; ++k) {
            // Sections are centred 2.2, 6.2 and 10.2 from the corner. Two radii of 1.9 make 3.8,
            // less than the spacing of 4, so neighbours in a run don't refuse each other. On a
            // side 40 long the two runs leave about 15.6 open.
            float along = 2.2f + 4.0f * k;
            placeProp(PropKind::IronFence, {cx + sx * along, 0, cz + sz * 0.4f}, 0, 1.9f);
            placeProp(PropKind::IronFence, {cx + sx * 0.4f, 0, cz + sz * along}, 90, 1.9f);
        }
    }
    // Benches and lamps around the middle.
    for (int k = 0; k < 4; ++k) {
        float a = k * 90.0f * rexo::mathf::kDeg2Rad;
        Vec3 dir{std::sin(a), 0, std::cos(a)};
        // dir points outwards at yaw k * 90, so the extra 180 turns the bench towards the middle.
        placeProp(PropKind::Bench, c + dir * 7.0f, k * 90.0f + 180.0f, RadiusOf(PropKind::Bench));
        // 0.785 radians is about 45 degrees, which sets the lamps on the diagonals between the
        // benches.
        Vec3 diag{std::sin(a + 0.785f), 0, std::cos(a + 0.785f)};
        placeProp(PropKind::StreetLight, c + diag * 8.5f, k * 90.0f, RadiusOf(PropKind::StreetLight));
    }
    int trees = 8 + rng_.range(0, 5);
    for (int k = 0; k < trees; ++k) {
        // The first four tries go through the tree kinds in turn, so a park with enough room shows
        // each of them; the rest are drawn at random.
        PropKind kind = k < 4 ? kTrees[k] : kTrees[rng_.range(0, 4)];
        Vec3 p;
        if (freePointIn(lot, RadiusOf(kind), 3.0f, p))
            placeProp(kind, p, rng_.range(0.0f, 360.0f), RadiusOf(kind));
    }
    for (PropKind kind : {PropKind::GarbageCan, PropKind::GarbageCan, PropKind::ChairWood, PropKind::Fan}) {
        if (kind == PropKind::Fan && !first && !rng_.chance(0.4f)) continue;
        Vec3 p;
        if (freePointIn(lot, RadiusOf(kind), 2.5f, p))
            placeProp(kind, p, rng_.range(0.0f, 360.0f), RadiusOf(kind));
    }
}

void CityPlanner::buildSchool(const Block& b) {
    const Rect& lot = b.lot;
    // The playground takes the southern 45 percent of the lot and the school the rest. In a lot 40
    // deep that is 18 for the yard and 22 for the school, whose footprint is 18 deep after the
    // inset.
    float mid = lot.z0 + lot.depth() * 0.45f;
    Building school;
    school.footprint = Rect{lot.x0, mid, lot.x1, lot.z1}.inset(2.0f);
    school.height = 12;
    school.style = BuildingStyle::School;
    school.yaw = 180;  // faces the playground
    out_.buildings.push_back(school);

    Rect yard{lot.x0, lot.z0, lot.x1, mid};
    // Listing the yard among the parks opens it to wandering people, pick-ups and crates.
    // addAnimals builds its own list from the park blocks, so the yard is left out there.
    out_.parks.push_back(yard);
    out_.nav.push_back({yard, kAreaPark});
    for (PropKind kind : {PropKind::Swing, PropKind::Slide, PropKind::Seesaw, PropKind::SchoolDesk,
                          PropKind::SchoolDesk, PropKind::Bench}) {
        Vec3 p;
        if (freePointIn(yard, RadiusOf(kind), RadiusOf(kind) + 1.0f, p))
            placeProp(kind, p, rng_.chance(0.5f) ? 0.0f : 90.0f, RadiusOf(kind));
    }
    // Wooden fence along the playground's street side, with a gate in the middle.
    for (float x = yard.x0 + 2.2f; x < yard.x1 - 2; x += 4.0f)
        if (std::abs(x - yard.center().x) > 4)
            placeProp(PropKind::WoodFence, {x, 0, yard.z0 + 0.4f}, 0, 1.9f);
    // The bus goes into the vehicle list and not the props, so it has to reserve its own ground;
    // freePointIn only looks for a spot.
    Vec3 bus;
    if (freePointIn(yard, 3.5f, 4.0f, bus) && reserve(bus, 3.5f))
        out_.vehicles.push_back({VehicleKind::SchoolBus, bus, 90, 0});
}

void CityPlanner::furnishCurbs() {
    // More furniture means a shorter step: 1 gives 7 units and 0.5 gives 14. The floor of 0.2 caps
    // the step at 35 and keeps a zero from dividing.
    const float step = 7.0f / std::max(0.2f, p_.furniture);
    int sideIndex = 0;
    for (const Block& b : blocks_)
        for (const Curb& c : curbsOf(b)) {
            Vec3 dir = (c.to - c.from).normalized();
            float len = (c.to - c.from).length();
            // A bus station on every third side, in its middle.
            if (sideIndex++ % 3 == 0)
                placeProp(PropKind::BusStation, c.from + dir * (len * 0.5f), c.facing + 180, 3.2f);
            // k advances even where a spot is refused, so lamps keep their rhythm: with a step of
            // 7 they are tried at 0, 21, 42 and so on. The bus station was placed before this loop
            // and therefore wins its ground over the small things.
            int k = 0;
            for (float s = 0; s <= len; s += step, ++k) {
                Vec3 p = c.from + dir * s;
                PropKind kind = k % 3 == 0
                                    ? PropKind::StreetLight
                                    : kCurbThings[rng_.range(0, static_cast<int>(std::size(kCurbThings)))];
                float yaw = kind == PropKind::Bench ? c.facing + 180 : c.facing;
                placeProp(kind, p, yaw, RadiusOf(kind));
            }
        }
    // Road works: a row of barriers with paper boxes in a parking lane.
    auto segments = roadSegments();
    // One site up to level 3, two for levels 4 to 7, and one more for every four levels after
    // that.
    int works = 1 + level_.number / 4;
    for (int w = 0; w < works && !segments.empty(); ++w) {
        const Segment& s = rng_.pick(segments);
        int side = rng_.chance(0.5f) ? 1 : -1;
        // The barriers reach from t to t + 0.1 and the box lies at t - 0.06, so the whole site
        // stays between 0.24 and 0.7 of the segment, away from the junctions.
        float t = rng_.range(0.3f, 0.6f);
        for (int k = 0; k < 3; ++k)
            placeProp(PropKind::RoadBarrier, lanePoint(s, t + 0.05f * k, kParkingOffset, side),
                      yawAlong(s, side) + 90, 1.2f);
        placeProp(PropKind::BoxPaper, lanePoint(s, t - 0.06f, kParkingOffset, side), 0, 0.7f);
    }
}

void CityPlanner::furnishOuterGround() {
    // Trees and lamps on the green belts, a few benches; containers and barrels on the quay.
    for (const Rect& g : out_.greens) {
        // One try for every 180 square units: a belt of 20 by 90 gets 10. Tries that find no free
        // point are dropped.
        int trees = static_cast<int>(g.width() * g.depth() / 180.0f);
        for (int k = 0; k < trees; ++k) {
            PropKind kind = kTrees[k % 4];
            Vec3 p;
            if (freePointIn(g, RadiusOf(kind), 3.0f, p))
                placeProp(kind, p, rng_.range(0.0f, 360.0f), RadiusOf(kind));
        }
        for (int k = 0; k < 3; ++k) {
            Vec3 p;
            if (freePointIn(g, 1.3f, 4.0f, p)) placeProp(PropKind::Bench, p, rng_.range(0.0f, 360.0f), 1.3f);
        }
    }
    Rect quay{x1_, out_.bounds.z0, x1_ + kQuay, out_.bounds.z1};
    for (PropKind kind : {PropKind::Container, PropKind::Container, PropKind::Barrel, PropKind::Barrel,
                          PropKind::Barrel, PropKind::Dumpster, PropKind::ElectricBox, PropKind::BoxPaper}) {
        Vec3 p;
        if (freePointIn(quay, RadiusOf(kind), 1.0f, p)) placeProp(kind, p, 0, RadiusOf(kind));
    }
    // Plaza: lamps along its north edge, benches facing the city, a bus station near the street.
    const Rect& pz = out_.plaza;
    for (float x = pz.x0 + 6; x < pz.x1 - 4; x += 16)
        placeProp(PropKind::StreetLight, {x, 0, pz.z1 - 1.5f}, 0, 0.6f);
    // Starting at 14 with twice the lamps' spacing puts each bench halfway between two lamp
    // positions: 14 lies between 6 and 22, and 46 between 38 and 54.
    for (float x = pz.x0 + 14; x < pz.x1 - 10; x += 32)
        placeProp(PropKind::Bench, {x, 0, pz.z1 - 5}, 180, 1.3f);
    placeProp(PropKind::BusStation, {pz.x0 + 10, 0, pz.z1 - 4}, 180, 3.2f);
    // Rows of trees across the square, leaving the dinosaur's start open.
    int k = 0;
    // 2.6 is the largest radius of the four tree kinds, so it fits whichever comes up. The yaw is
    // taken from x, which varies the trees without drawing on rng_.
    for (float x = pz.x0 + 12; x < pz.x1 - 8; x += 22)
        for (float z : {pz.z0 + 10, pz.z0 + 24}) placeProp(kTrees[k++ % 4], {x, 0, z}, x * 7, 2.6f);
}

void CityPlanner::ensureEveryProp() {
    // Indexing the first two greens requires the street layout to have made at least two.
    const Rect spots[] = {out_.plaza, out_.greens[0], out_.greens[1]};
    for (int k = 0; k < static_cast<int>(PropKind::Count); ++k) {
        auto kind = static_cast<PropKind>(k);
        // Kinds already in the plan are passed over, so this has to run after the other
        // placements. A missing kind is tried on the three spots in turn until one takes it; if
        // none has room, it stays out.
        if (std::any_of(out_.props.begin(), out_.props.end(), [&](const auto& p) { return p.kind == kind; }))
            continue;
        for (const Rect& r : spots) {
            Vec3 p;
            if (freePointIn(r, RadiusOf(kind), RadiusOf(kind) + 1, p) &&
                placeProp(kind, p, 0, RadiusOf(kind)))
                break;
        }
    }
}

}  // namespace game
