#pragma once
// What the builder of the opponents' named templates makes, by role, handed to its hooks (SceneHook.h).
#include <array>
#include <string>
#include <vector>

#include "game/scenes/PartRefs.h"

namespace game {

struct SoldierParts {
    ObjectRef root;  // tagged "Soldier"
    ObjectRef healthObj, fireParticle, bloodObj, bulletPos, destroyObj, mapIcon;
    bool autoStart = false, fixedPosition = false, isActive = true;
    float walkSpeed = 3.5f, shootSpeed = 1.5f;
};

// Tanks, rocket launchers and statues (the armoured life cycle).
struct TankParts {
    ObjectRef root;  // "militarytanker" or "wallstatue"
    bool isTank = true, isRocketLauncher = false, hasGun = true, fixedPosition = false, autoStart = false;
    ObjectRef healthObj, refPoint, turret, cannon, firePoint, fireEffect, blastEffect, destroyObj, mapIcon;
    std::vector<ObjectRef> pieces;
    float health = 100, speed = 6;
};

struct RobotParts {
    ObjectRef root;  // "Robot"
    int variant = 1;
    ObjectRef healthObj, refPoint, blastEffect, destroyObj, mapIcon;
    std::vector<ObjectRef> firePoints, fireEffects;
    float health = 100, speed = 4;
};

struct DroneParts {
    ObjectRef root;  // "Drone"
    std::array<ObjectRef, 2> cannons, firePos, fireEffects;
    ObjectRef healthObj, blastEffect, enemyPoint;
    std::vector<ObjectRef> pieces;
    float health = 60;
    float distToShoot = 40;  // near enough for the dinosaur's shots to reach it
};

struct RivalParts {
    ObjectRef root;  // "AttackDino"
    int plan = 0;
    ObjectRef healthObj, enemyPoint;
    float health = 40, distToRespond = 120;
};

struct JeepParts {
    ObjectRef root;  // a vehicle
    ObjectRef gun, bulletPos, mapIcon;
    std::array<ObjectRef, 4> tyres;
    std::string muzzleEffect;  // template of its muzzle flash
    float speed = 10, fireDelay = 1.5f, tyreSpeed = 360;
};

struct TowerParts {
    ObjectRef root;  // "GunTower"
    ObjectRef head;  // the part that turns to face the dinosaur, with the muzzle
    ObjectRef healthObj, firePoint, fireEffect, blastEffect;
};

struct TurretParts {
    ObjectRef root;  // "Turret"
    ObjectRef horizontalAxis, verticalAxis, weapon, gunEnd, smoke;
    std::string shell;       // template of its shells
    std::string enemiesTag;  // what it hunts
    float range = 3600;      // squared: it hunts within 60 units and fires within about 52
    float fireRate = 0.6f;   // reload count, in steps of 0.01 per aligned frame
    float shellSpeed = 800;  // force of one physics step on a shell
};

// The small waypoint tank ("SmallTank") that turret shells destroy.
struct SmallTankParts {
    ObjectRef root;
    std::string explosion, smoke;  // templates copied at its destruction
};

struct ShellParts {
    ObjectRef root;  // tagged "Shell"
    ObjectRef explosion;
};

}  // namespace game
