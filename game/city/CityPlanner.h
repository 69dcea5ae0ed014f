#pragma once
// The stages of the city generator, sharing one plan, one random source and one record of occupied ground so
// that nothing is placed on top of anything else. Used only by GenerateCity.
#include <cmath>
#include <vector>

#include "engine/math/mathf.h"
#include "game/city/CityLayout.h"
#include "game/city/DiscGrid.h"
#include "game/city/LayoutRandom.h"

namespace game {

// The yaw (degrees, 0 along +z, 90 along +x) that looks from one ground point at another.
inline float yawTowards(rexo::Vec3 from, rexo::Vec3 to) {
    return std::atan2(to.x - from.x, to.z - from.z) * rexo::mathf::kRad2Deg;
}

enum class BlockUse { Houses, Park, School };

struct Block {
    int i = 0, j = 0;
    Rect rect;  // the whole block with its sidewalk ring
    Rect lot;   // inside the sidewalks
    BlockUse use = BlockUse::Houses;
};

// One side of a block along a road: the line where street furniture stands and the way it faces.
struct Curb {
    rexo::Vec3 from, to;  // along the sidewalk, 1.2 units in from the road edge
    float facing = 0;     // yaw that faces the road
};

class CityPlanner {
  public:
    static constexpr float kSidewalk = 4.0f;
    static constexpr float kLaneOffset = 2.25f;    // drive lane centre from the road centre
    static constexpr float kParkingOffset = 5.6f;  // parking lane centre from the road centre
    static constexpr float kPlazaDepth = 56.0f;
    static constexpr float kBelt = 24.0f;   // green belt west and north of the grid
    static constexpr float kQuay = 8.0f;    // open quay between the east road and the water
    static constexpr float kWater = 40.0f;  // harbour width
    static constexpr float kStartClearance = 18.0f;

    explicit CityPlanner(const LevelDefinition& level);
    CityLayout run();

  private:
    // Streets, sidewalks, crossings, outer ground, navigation areas (CityStreets.cpp).
    void layStreets();
    void addWaypoints();
    // Houses, parks, the school and the furniture along the curbs (CityBlocks.cpp).
    void assignBlocks();
    void buildHouses(const Block& b);
    void buildPark(const Block& b);
    void buildSchool(const Block& b);
    void furnishCurbs();
    void furnishOuterGround();
    // Vehicles, boats, people, animals, pick-ups (CityLife.cpp).
    void addVehicles();
    void addBoats();
    void addPeople();
    void addAnimals();
    void addPickups();
    void addBlastSites();
    // The army and the rival dinosaurs (CityOpponents.cpp).
    void addOpponents();

    // Ground taken by one prop of a kind (radius of its disc).
    static float RadiusOf(PropKind kind);
    // Every kind that the dinosaur scores on occurs at least once: missing ones go to the open ground.
    void ensureEveryProp();

    struct Segment {
        rexo::Vec3 from, to;  // centre line of a road between two intersections
        bool alongX;
    };
    std::vector<Segment> roadSegments() const;
    void addPatrol(rexo::Vec3 turret, const std::vector<Segment>& segments);
    // A point in the drive lane (side -1 or +1) or the parking lane of a segment, at fraction t along it.
    rexo::Vec3 lanePoint(const Segment& s, float t, float offset, int side) const;
    float yawAlong(const Segment& s, int side) const;

    // Occupied ground: discs of props and units, and the building footprints.
    bool isFree(rexo::Vec3 p, float radius) const;
    bool reserve(rexo::Vec3 p, float radius);
    bool placeProp(PropKind kind, rexo::Vec3 p, float yaw, float radius, int variant = 0);
    // A free point inside r (kept margin from its edges), or false after some tries.
    bool freePointIn(const Rect& r, float radius, float margin, rexo::Vec3& out);
    std::vector<Curb> curbsOf(const Block& b) const;
    float distanceToStart(rexo::Vec3 p) const;

    rexo::Vec3 roadPoint(int avenue, int street) const;      // centre of an intersection
    float avenueX(int i) const { return x0_ + i * pitch_; }  // west edge of avenue i
    float streetZ(int j) const { return z0_ + j * pitch_; }  // south edge of street j

    const LevelDefinition& level_;
    const LayoutParameters& p_;
    LayoutRandom rng_;
    CityLayout out_;
    std::vector<Block> blocks_;
    DiscGrid taken_;
    float road_, pitch_, x0_, z0_, x1_, z1_;
};

}  // namespace game
