/*
 * Turns the plain objects the builders make into working opponents and weapons.
 * RegisterArmyBehaviours adds a function to the hook of each parts type listed there; given the
 * parts, such a function puts the behaviour component on the object and copies references and
 * numbers into it. Optional parts may be null and leave the matching field unset, while a missing
 * root ends the function early. The level's hook adds the projectiles, the shot hub, the
 * dinosaur's shoot points and the fire control, and the city's hook adjusts start flags on units
 * already fitted out.
 */
#include "game/opponents/ArmyBehaviours.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_obstacle.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision_layers.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/ui/button.h"
#include "game/art/Effects.h"
#include "game/art/Sounds.h"
#include "game/common/Layers.h"
#include "game/level/Dino_Obj.h"
#include "game/opponents/BulletGenrator.h"
#include "game/opponents/BulletType.h"
#include "game/opponents/DroneController.h"
#include "game/opponents/FireControl.h"
#include "game/opponents/JeepController.h"
#include "game/opponents/MyBullet.h"
#include "game/opponents/Robot_AI.h"
#include "game/opponents/Shell.h"
#include "game/opponents/SoldierController.h"
#include "game/opponents/TanksAi.h"
#include "game/opponents/TowerGunsAi.h"
#include "game/opponents/TurretTurn.h"
#include "game/opponents/weaponFire.h"
#include "game/scenes/CityParts.h"
#include "game/scenes/LevelParts.h"
#include "game/scenes/SceneHook.h"
#include "game/scenes/UnitParts.h"

namespace game {
namespace {

using rexo::GameObject;

// How far apart the army's agents keep, and how much higher than the dinosaur's origin guns aim.
constexpr float kTankRadius = 3.0f, kRobotRadius = 1.2f, kSoldierRadius = 0.5f, kJeepRadius = 2.0f;
constexpr float kTankAimHeight = 3.0f;
// Robots fire without looking; they wake a little closer than tanks.
constexpr int kRobotWakeDistance = 90;

// The dinosaur's shots fly through its own body and through what has been knocked (the rubble the body
// pushes along would otherwise take every shot at the muzzle); the army's through the army and the small
// things of the street, so that they neither end in the gun that fired them nor knock the city about.
constexpr rexo::LayerMask kDinoShotsPass = rexo::layerBit(kLayerPlayer) | rexo::layerBit(kLayerKnocked);
// The player's layer is missing from this mask, so the army's shots do not pass through the
// dinosaur.
constexpr rexo::LayerMask kArmyShotsPass = rexo::layerBit(kLayerArmy) | rexo::layerBit(kLayerProps) |
                                           rexo::layerBit(kLayerVehicles) | rexo::layerBit(kLayerLife) |
                                           rexo::layerBit(kLayerTrees) | rexo::layerBit(kLayerKnocked);

template <class T>
rexo::Ref<T> ComponentOf(const ObjectRef& obj) {
    // Null for a null object as well as for a missing component, so optional parts can be passed
    // straight in.
    return obj ? obj->getComponent<T>() : nullptr;
}

rexo::Ref<GameObject> ChildNamed(GameObject& parent, const char* name) {
    rexo::Transform* t = parent.transform().find(name);
    return t ? &t->gameObject() : nullptr;
}

void AddProjectiles(const ObjectRef& container, rexo::LayerMask passThrough) {
    if (!container) return;
    // The direct children are the projectiles, and their order matters: ArmouredUnit's BulletCount
    // picks an army shot by its child position.
    for (rexo::Transform* child : container->transform().children()) {
        auto& bullet = child->gameObject().addComponent<MyBullet>();
        bullet.ExploPtcl = ChildNamed(child->gameObject(), "ExploPtcl");
        bullet.BloodParticle = ChildNamed(child->gameObject(), "BloodParticle");
        bullet.passThrough = passThrough;
    }
}

void AddShootPoints(const DinoBody& body) {
    // body.body must not be null here; AttachProjectiles checks that before the call. The Dino_Obj
    // record is optional, and without it the shooters are still added but not listed.
    Dino_Obj* record = body.body->getComponent<Dino_Obj>();
    for (const DinoShootPoint& point : body.shootPoints) {
        if (!point.point) continue;
        auto& shooter = point.point->addComponent<BulletGenrator>();
        shooter.FireeEffect = ComponentOf<rexo::ParticleSystem>(point.fireEffect);
        if (point.targetPos) shooter.TargetPos = &point.targetPos->transform();
        if (body.targetPoint) shooter.AimAt = &body.targetPoint->transform();
        if (record) record->ShootPoint.emplace_back(&shooter);
    }
    // Opponents walk up to the dinosaur but not through it.
    if (auto* box = body.body->getComponent<rexo::BoxCollider>())
        body.body->addComponent<rexo::NavObstacle>().radius = 0.5f * std::min(box->size().x, box->size().z);
}

void AttachProjectiles(LevelScene& s) {
    // The dinosaur's and the army's projectiles get different masks; swapped, the army's shots
    // would fly through the player's layer.
    AddProjectiles(s.allBullets, kDinoShotsPass);
    AddProjectiles(s.allBulletsAi, kArmyShotsPass);
    if (s.bulletType) {
        auto& hub = s.bulletType->addComponent<BulletType>();
        hub.AllBullets = s.allBullets;
        hub.AllBullets_Ai = s.allBulletsAi;
        hub.Sound_Bullet = s.sounds[LevelSound::Bullet];
    }
    for (const DinoBody& body : s.bodies)
        if (body.body) AddShootPoints(body);
    if (s.hud.fireBtn)
        s.hud.fireBtn->addComponent<FireControl>().FireBtn = ComponentOf<rexo::Button>(s.hud.fireBtn);
}

rexo::NavMeshAgent* AgentOf(const ObjectRef& root, float radius) {
    // root must not be null. An object without an agent gives null, which ArmouredUnit::chase
    // accepts.
    auto* agent = root->getComponent<rexo::NavMeshAgent>();
    if (agent) agent->radius = radius;
    return agent;
}

// What tanks and robots share: health and its bar, the aim pivot and height, the agent, the death's blast.
template <class Unit, class Parts>
Unit& AttachArmoured(const Parts& p, float radius) {
    auto& unit = p.root->template addComponent<Unit>();
    // Has to be set before Start runs, because Start copies it to TankHealth.
    unit.TankMainHealth = p.health;
    // Replaces the default of 10; robots get the tank height too.
    unit.CoorectionHeight = kTankAimHeight;
    unit.m_agent = AgentOf(p.root, radius);
    unit.HealthObj = p.healthObj;
    unit.RefPoint = p.refPoint;
    unit.BlastEffect = p.blastEffect;
    unit.DestroyObj = p.destroyObj;
    return unit;
}

void AttachTank(TankParts& p) {
    if (!p.root) return;
    auto& tank = AttachArmoured<TanksAi>(p, kTankRadius);
    tank.Istanker = p.isTank;
    tank.IsRocketLauncher = p.isRocketLauncher;
    tank.HasGun = p.hasGun;
    tank.IsFixedPostion = p.fixedPosition;
    tank.AutoStart = p.autoStart;
    tank.Uperpart_obj = p.turret;
    tank.Cannon_obj = p.cannon;
    tank.firepoint = p.firePoint;
    tank.fireEffect = ComponentOf<rexo::ParticleSystem>(p.fireEffect);
    // A piece without a Rigidbody leaves a null entry, which throwParts skips.
    for (const ObjectRef& piece : p.pieces)
        tank.ChildObjectForBlast.push_back(ComponentOf<rexo::Rigidbody>(piece));
    // The blast depends on the gun: an armed unit ends in BigExplosion, an unarmed one in
    // Explosion.
    tank.DeathBlast.name = art::EffectName(p.hasGun ? art::Effect::BigExplosion : art::Effect::Explosion);
}

void AttachRobot(RobotParts& p) {
    if (!p.root) return;
    auto& robot = AttachArmoured<Robot_AI>(p, kRobotRadius);
    robot.MakeMoveFromDistance = kRobotWakeDistance;
    // The first fire point alone becomes the muzzle; with an empty list firepoint stays null and
    // ArmouredUnit's launch does nothing.
    if (!p.firePoints.empty()) robot.firepoint = p.firePoints.front();
    for (const ObjectRef& fx : p.fireEffects)
        robot.fireEffect.push_back(ComponentOf<rexo::ParticleSystem>(fx));
    robot.DeathBlast.name = art::EffectName(art::Effect::Explosion);
}

void AttachSoldier(SoldierParts& p) {
    if (!p.root) return;
    auto& soldier = p.root->addComponent<SoldierController>();
    soldier.IsFixedPostion = p.fixedPosition;
    soldier.AutoStart = p.autoStart;
    soldier.mb_IsActive = p.isActive;
    soldier.mf_Walkspeed = p.walkSpeed;
    soldier.mf_ShootSpeed = p.shootSpeed;
    soldier.HealthObj = p.healthObj;
    soldier.Fire_Particle = ComponentOf<rexo::ParticleSystem>(p.fireParticle);
    soldier.BloodObj = p.bloodObj;
    // The transform is reached through the object, so the test comes first; without it a soldier
    // built with no bullet position would dereference null.
    if (p.bulletPos) soldier.Bullet_Pos = &p.bulletPos->transform();
    soldier.DestroyObj = p.destroyObj;
    soldier.obj_MapUI = p.mapIcon;
    // Animator and agent come from the root itself, not from the parts record, so they must
    // already be on it to be found.
    soldier._animator = p.root->getComponent<rexo::Animator>();
    soldier.agent = AgentOf(p.root, kSoldierRadius);
}

void AttachJeep(JeepParts& p) {
    if (!p.root) return;
    auto& jeep = p.root->addComponent<JeepController>();
    // Called for the radius alone; the returned agent is not handed to JeepController here.
    AgentOf(p.root, kJeepRadius);
    jeep.Gun = p.gun;
    jeep.Bullet_Pos = p.bulletPos;
    jeep.obj_MapUI = p.mapIcon;
    jeep.VehicleTyres.assign(p.tyres.begin(), p.tyres.end());
    jeep.Muzzle_Effect.name = p.muzzleEffect;
    jeep.Vehicle_Speed = p.speed;
    jeep.VehicleFire_Delay = p.fireDelay;
    jeep.TyreRotation_Speed = p.tyreSpeed;
}

void AttachDrone(DroneParts& p) {
    if (!p.root) return;
    auto& drone = p.root->addComponent<DroneController>();
    // Slot k joins one cannon with its fire position and its effect, so the three arrays must list
    // the two sides in the same order.
    for (size_t k = 0; k < 2; ++k) {
        drone.mg_Canons[k] = p.cannons[k];
        if (p.firePos[k]) drone.mt_FirePos[k] = &p.firePos[k]->transform();
        drone.FireEffect[k] = ComponentOf<rexo::ParticleSystem>(p.fireEffects[k]);
    }
    drone.mg_HealthObj = p.healthObj;
    drone.mg_BlastEffect = p.blastEffect;
    drone.mg_EnemyPoint = p.enemyPoint;
    drone.mf_MainHealth = p.health;
    drone.mf_DisttoShoot = p.distToShoot;
    // The list keeps one entry per piece, null for a piece without a Rigidbody.
    for (const ObjectRef& piece : p.pieces) drone.mlist_Obj.push_back(ComponentOf<rexo::Rigidbody>(piece));
    drone.DeathBlast.name = art::EffectName(art::Effect::Explosion);
}

// The head turns; the tower stands.
void AttachTower(TowerParts& p) {
    if (!p.head) return;
    auto& tower = p.head->addComponent<TowerGunsAi>();
    tower.HealthObj = p.healthObj;
    tower.firepoint = p.firePoint;
    tower.fireEffect = ComponentOf<rexo::ParticleSystem>(p.fireEffect);
    tower.BlastEffect = p.blastEffect;
}

void AttachTurret(TurretParts& p) {
    // Both are needed: weaponFire goes on the weapon and TurretTurn on the root, and Weap below
    // takes the weapon's transform without a further test.
    if (!p.root || !p.weapon) return;
    auto& gun = p.weapon->addComponent<weaponFire>();
    gun.Shell.name = p.shell;
    if (p.gunEnd) gun.Gun_End = &p.gunEnd->transform();
    gun.m_smokeBarrel = ComponentOf<rexo::ParticleSystem>(p.smoke);
    gun.shellSpeed = p.shellSpeed;
    gun.soundFire = soundClip(Sound::TankShot);
    auto& turret = p.root->addComponent<TurretTurn>();
    if (p.horizontalAxis) turret.HorizontalAxis = &p.horizontalAxis->transform();
    if (p.verticalAxis) turret.VerticalAxis = &p.verticalAxis->transform();
    turret.EnemiesTag = p.enemiesTag;
    turret.range = p.range;
    turret.Weap.push_back({&p.weapon->transform(), p.fireRate});
}

void AttachShell(ShellParts& p) {
    if (!p.root) return;
    p.root->addComponent<Shell>().m_ExplosionParticles = ComponentOf<rexo::ParticleSystem>(p.explosion);
}

// The start flags the city plan gave each unit's place.
void ApplyPlaces(CityParts& city) {
    for (const CityOpponent& o : city.opponents) {
        if (!o.object) continue;
        // The unit's own hook must have run by now: without its component the object is passed
        // over and the place's flags are lost.
        if (auto* tank = o.object->getComponent<TanksAi>()) {
            // A place can switch a flag on but not off: a unit built with AutoStart true keeps it
            // when the place says false.
            tank->AutoStart = tank->AutoStart || o.autoStart;
            tank->IsFixedPostion = tank->IsFixedPostion || o.fixedPosition;
        }
        if (auto* soldier = o.object->getComponent<SoldierController>()) {
            soldier->AutoStart = soldier->AutoStart || o.autoStart;
            soldier->IsFixedPostion = soldier->IsFixedPostion || o.fixedPosition;
        }
    }
}

}  // namespace

// Each parts type has its own hook, so a new kind of unit needs an attach function for its parts
// and a line here.
void RegisterArmyBehaviours() {
    Hook<CityParts>().add(ApplyPlaces);
    Hook<LevelScene>().add(AttachProjectiles);
    Hook<TankParts>().add(AttachTank);
    Hook<RobotParts>().add(AttachRobot);
    Hook<SoldierParts>().add(AttachSoldier);
    Hook<JeepParts>().add(AttachJeep);
    Hook<DroneParts>().add(AttachDrone);
    Hook<TowerParts>().add(AttachTower);
    Hook<TurretParts>().add(AttachTurret);
    Hook<ShellParts>().add(AttachShell);
}

}  // namespace game
