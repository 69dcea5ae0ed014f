#pragma once
// The plan of one city level as plain data, made by GenerateCity from the level's parameters: the street
// grid, blocks, what stands where, who walks and drives where, the opponents, the walkable navigation areas
// and the dinosaur's start pose. World units, y up, the ground at y = 0. The same level always gives the same
// plan.
#include <vector>

#include "engine/math/vec.h"
#include "game/common/Kinds.h"
#include "game/data/LevelTable.h"

namespace game {

// Navigation areas of the walkable surface. People wander on sidewalks and parks only (mask 10 = areas 1 and
// 3).
enum NavAreaId : int { kAreaSidewalk = 1, kAreaRoad = 2, kAreaPark = 3, kAreaOpen = 4 };

struct Rect {
    float x0 = 0, z0 = 0, x1 = 0, z1 = 0;
    float width() const { return x1 - x0; }
    float depth() const { return z1 - z0; }
    rexo::Vec3 center() const { return {(x0 + x1) * 0.5f, 0, (z0 + z1) * 0.5f}; }
    bool contains(rexo::Vec3 p) const { return p.x >= x0 && p.x <= x1 && p.z >= z0 && p.z <= z1; }
    Rect inset(float d) const { return {x0 + d, z0 + d, x1 - d, z1 - d}; }
    bool overlaps(const Rect& o) const { return x0 < o.x1 && o.x0 < x1 && z0 < o.z1 && o.z0 < z1; }
};

struct NavPatch {
    Rect rect;
    int area = kAreaOpen;
};

// A zebra crossing over a road; the stripes run along the road.
struct Crossing {
    Rect rect;
    bool roadAlongX = false;
};

struct PropPlacement {
    PropKind kind;
    rexo::Vec3 position;
    float yaw = 0;  // degrees; props face +z at yaw 0
    int variant = 0;
};

struct Building {
    Rect footprint;
    float height = 10;
    BuildingStyle style = BuildingStyle::Townhouse;
    float yaw = 0;  // the front faces the nearest street
    int variant = 0;
};

struct VehiclePlacement {
    VehicleKind kind;
    rexo::Vec3 position;
    float yaw = 0;
    int variant = 0;
    int loop = -1;         // index into CityLayout::loops when it drives a waypoint loop, else parked
    int loopStart = 0;     // the way point it starts at
    bool wanders = false;  // drives between the 14 vehicle way points over the navigation mesh
};

struct PersonPlacement {
    rexo::Vec3 position;
    float yaw = 0;
    int variant = 0;
    bool walker = false;  // walks to and fro along its heading; otherwise wanders over areas 1 and 3
};

// Brings people back: eight slots around one place.
struct PeopleSpawner {
    rexo::Vec3 position;
    std::vector<rexo::Vec3> slots;
};

struct AnimalPlacement {
    AnimalKind kind;
    rexo::Vec3 position;
    float yaw = 0;
    float speed = 3;
    bool hunt = false;         // runs instead of walking
    bool towardsDino = false;  // look rule of the animal behaviour
    bool fixAngle = true;      // moves forward (true) or backward
};

struct OpponentPlacement {
    OpponentKind kind;
    rexo::Vec3 position;  // drones hover: y above the ground
    float yaw = 0;
    int variant = 0;  // robot model 1..6; rival body plan
    bool autoStart = false;
    bool fixedPosition = false;
};

// A pick-up the dinosaur collects by walking into it.
enum class PickupKind { Coins, Energy };
struct PickupPlacement {
    PickupKind kind;
    rexo::Vec3 position;
};

// A heavy crate that blasts away when the dinosaur knocks into it, with the boxes stacked beside it that
// the blast throws.
struct BlastSitePlacement {
    rexo::Vec3 position;
    float yaw = 0;
    std::vector<rexo::Vec3> boxes;
};

// A small tank's beat on the road beside a turret: way points in order, each passed through or waited at.
struct PatrolPlacement {
    struct Point {
        rexo::Vec3 position;
        bool wait = false;
    };
    std::vector<Point> points;
    float yaw = 0;  // the tank starts at the first point, facing the second
};

// Where the dinosaur starts: a point of open ground and the compass heading it faces (degrees, 0 = +z).
struct StartPose {
    rexo::Vec3 position;
    float heading = 0;
};

struct CityLayout {
    int level = 1;
    Rect bounds;  // the dinosaur cannot leave it
    Rect city;    // the street grid
    Rect plaza;   // open ground at the south edge, where the dinosaur starts
    Rect water;   // the harbour along the east edge
    std::vector<Rect> roads, sidewalks, parks, yards, greens;
    std::vector<Crossing> crossings;
    std::vector<NavPatch> nav;
    std::vector<Building> buildings;
    std::vector<PropPlacement> props;
    std::vector<VehiclePlacement> vehicles;
    std::vector<std::vector<rexo::Vec3>> loops;  // closed way point loops of the traffic and the boats
    std::vector<rexo::Vec3> vehicleWaypoints;    // 14 road points for wandering vehicles
    std::vector<PersonPlacement> people;
    std::vector<PeopleSpawner> spawners;
    std::vector<AnimalPlacement> animals;
    std::vector<OpponentPlacement> opponents;
    std::vector<PatrolPlacement> patrols;
    std::vector<PickupPlacement> pickups;
    std::vector<BlastSitePlacement> blastSites;
    StartPose start;

    // The navigation area under a ground point, or 0 where nothing is walkable.
    int areaAt(rexo::Vec3 p) const;
    // True when p lies inside a building's footprint (grown by margin).
    bool insideBuilding(rexo::Vec3 p, float margin = 0) const;
    int count(OpponentKind kind) const;
};

CityLayout GenerateCity(const LevelDefinition& level);
// The start pose alone, without planning the whole city.
StartPose CityStartPose(const LayoutParameters& layout);

}  // namespace game
