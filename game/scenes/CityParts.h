#pragma once
// What the builder of a level layout (a copy of a city level template) makes, by role, handed to its hooks
// (SceneHook.h).
#include <vector>

#include "game/city/CityLayout.h"
#include "game/common/Kinds.h"
#include "game/scenes/PartRefs.h"

namespace game {

struct CityProp {
    ObjectRef object;
    PropKind kind;
    ObjectRef blastEffect;  // explosives: the burst's effect, a hidden child
};
struct CityVehicle {
    ObjectRef object;
    VehicleKind kind;
    bool onLoop = false, wanders = false;
};
struct CityAnimal {
    ObjectRef object;  // tagged by kind; its child "Animal" is the model: child 0 alive, child 1 dead
    ObjectRef model;
    AnimalKind kind;
    float speed = 3;
    bool hunt = false, towardsDino = false, fixAngle = true;
};
struct CityPerson {
    ObjectRef object;  // tagged "People"
    bool walker = false;
};
struct CitySpawner {
    ObjectRef spawner;  // its eight children are people
};

// A unit of the army copied into the layout, with the start flags its place gave it.
struct CityOpponent {
    ObjectRef object;
    OpponentKind kind;
    bool autoStart = false, fixedPosition = false;
};

// A marker that copies one opponent of its kind from the templates when the layout is loaded.
struct CityEnemySpawn {
    ObjectRef marker;
    OpponentKind kind;
};

// A coin or energy pick-up: a trigger on its root, its turning model and its hidden collection effect.
struct CityPickup {
    ObjectRef object;  // tagged "PickUp"
    ObjectRef model, effect;
    PickupKind kind;
};

// A heavy crate ("blastObject"), its marker and explosion, and the boxes ("rdxBox") its blast throws.
struct CityBlastSite {
    ObjectRef crate, marker, blast;
    std::vector<ObjectRef> boxes;
};

// A small tank and the way points of its beat.
struct CityPatrol {
    ObjectRef tank;
    std::vector<ObjectRef> points;
    std::vector<bool> wait;  // per point: waited at, or passed through
};

struct CityParts {
    int level = 1;
    ObjectRef root;       // the layout's root; the level object rivals wear down
    ObjectRef healthObj;  // its health bar
    ObjectRef blastEffect;
    ObjectRef vehiclePoints;  // 14 way points for wandering vehicles
    std::vector<CityProp> props;
    std::vector<ObjectRef> crowns;  // the trees' leaves (their child "Crown")
    std::vector<ObjectRef> houses;
    std::vector<CityVehicle> vehicles;
    std::vector<CityPerson> people;
    std::vector<CitySpawner> spawners;
    std::vector<CityAnimal> animals;
    std::vector<CityOpponent> opponents;
    std::vector<CityEnemySpawn> enemySpawns;
    std::vector<CityPatrol> patrols;
    std::vector<CityPickup> pickups;
    std::vector<CityBlastSite> blastSites;
    float levelHealth = 100;
};

}  // namespace game
