#include "game/opponents/OpponentBehaviours.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/mesh_renderer.h"
#include "game/art/Sounds.h"
#include "game/level/LevelServices.h"
#include "game/opponents/ArmyBehaviours.h"
#include "game/opponents/AttackDino.h"
#include "game/opponents/BarrelBlast.h"
#include "game/opponents/CreatEnemy.h"
#include "game/opponents/LevelInfo.h"
#include "game/opponents/NaviMeshManager.h"
#include "game/opponents/PeopleRunning.h"
#include "game/opponents/RoamAnim1.h"
#include "game/opponents/SoldierController.h"
#include "game/opponents/UnitMovement.h"
#include "game/scenes/CityParts.h"
#include "game/scenes/SceneHook.h"
#include "game/scenes/UnitParts.h"

namespace game {
namespace {

// Full health and the bar that shows it (a rival, the level's own health).
template <class T>
T& AddWithHealth(const ObjectRef& root, float health, const ObjectRef& bar) {
    auto& unit = root->addComponent<T>();
    unit.mf_MainHealth = health;
    unit.mf_Health = health;
    unit.mg_HealthObj = bar;
    return unit;
}

void AttachRival(RivalParts& p) {
    if (!p.root) return;
    auto& rival = AddWithHealth<AttackDino>(p.root, p.health, p.healthObj);
    rival._fDisttoRespond = p.distToRespond;
    rival.mg_EnemyPoint = p.enemyPoint;
}

void AttachSmallTank(SmallTankParts& p) {
    if (!p.root) return;
    auto& unit = p.root->addComponent<UnitMovement>();
    unit.m_ExplosionParticles.name = p.explosion;
    unit.m_SmokeEffect.name = p.smoke;
    unit.tankDead = soundClip(Sound::Explosion);
}

void SetBeat(const CityPatrol& patrol) {
    auto* unit = patrol.tank ? patrol.tank->getComponent<UnitMovement>() : nullptr;
    if (!unit) return;
    for (size_t k = 0; k < patrol.points.size(); ++k)
        if (patrol.points[k])
            unit->targetPointsPos.push_back({&patrol.points[k]->transform(), patrol.wait[k] ? "wait" : ""});
}

void AddLevelHealth(CityParts& city) {
    if (!city.root) return;
    AddWithHealth<LevelInfo>(city.root, city.levelHealth, city.healthObj).mg_BlastEffect = city.blastEffect;
}

CreatEnemy::e_ObjType SpawnKindOf(OpponentKind kind) {
    switch (kind) {
        case OpponentKind::Tank:
            return CreatEnemy::e_ObjType::Tanker;
        case OpponentKind::RocketLauncher:
            return CreatEnemy::e_ObjType::RocketLauncher;
        case OpponentKind::Drone:
            return CreatEnemy::e_ObjType::Drone;
        case OpponentKind::Robot:
            return CreatEnemy::e_ObjType::Robot;
        case OpponentKind::RivalDino:
            return CreatEnemy::e_ObjType::AttackDino;
        default:
            return CreatEnemy::e_ObjType::Soldier;
    }
}

void AddCityLife(CityParts& city) {
    AddLevelHealth(city);
    for (const CityPatrol& patrol : city.patrols) SetBeat(patrol);
    for (const CityEnemySpawn& spawn : city.enemySpawns)
        if (spawn.marker) spawn.marker->addComponent<CreatEnemy>().m_ObjType = SpawnKindOf(spawn.kind);
    for (const CityProp& prop : city.props)
        if (prop.object && (prop.kind == PropKind::Hydrant || prop.kind == PropKind::Barrel)) {
            auto& barrel = prop.object->addComponent<BarrelBlast>();
            barrel.myobj = prop.object->getComponent<rexo::MeshRenderer>();
            barrel.BlastEffect = prop.blastEffect;
        }
    for (const CityAnimal& animal : city.animals) {
        if (!animal.object) continue;
        auto& roam = animal.object->addComponent<RoamAnim1>();
        roam.Animal1 = animal.model;
        roam.Animal1Speed = animal.speed;
        roam.Is_Hunt = animal.hunt;
        roam.TowardsDino = animal.towardsDino;
        roam.Is_ToFixAngle = animal.fixAngle;
    }
    for (const CityPerson& person : city.people) {
        if (!person.object) continue;
        person.object->addComponent<WalkGait>();
        if (person.walker) {
            person.object->addComponent<PeopleRunning>();
        } else {
            person.object->addComponent<NaviMeshManager>();
        }
    }
    for (const CitySpawner& spawner : city.spawners)
        if (spawner.spawner) spawner.spawner->addComponent<generatepeople>();
    for (const CityVehicle& vehicle : city.vehicles)
        if (vehicle.object && vehicle.wanders) {
            auto& wander = vehicle.object->addComponent<NaviMeshManager>();
            wander.isHumann = false;
            wander.RefPontObj = city.vehiclePoints;
        }
}

// A contact step that runs one operation of the touched object's T, if it has one.
template <class T, void (T::*Operation)()>
void Run(rexo::GameObject& obj, int) {
    if (auto* unit = obj.getComponent<T>()) (unit->*Operation)();
}
void Damage(rexo::GameObject& obj, int damage) {
    if (auto* soldier = obj.getComponent<SoldierController>()) soldier->RecieveDamage(damage);
}
template <class T>
void Disable(rexo::GameObject& obj, int) {
    if (auto* behaviour = obj.getComponent<T>()) behaviour->setEnabled(false);
}

constexpr std::pair<ContactStep, OpponentStep> kContactSteps[] = {
    {ContactStep::AnimalDies, Run<RoamAnim1, &RoamAnim1::CallDied>},
    {ContactStep::BurstBarrel, Run<BarrelBlast, &BarrelBlast::MakeBlast>},
    {ContactStep::BarrelHurtsDino, Run<BarrelBlast, &BarrelBlast::ShotDino>},
    {ContactStep::DamageSoldier, Damage},
    {ContactStep::PersonDies, Disable<PeopleRunning>},
    {ContactStep::StopNavigation, Disable<NaviMeshManager>},
};

}  // namespace

void RegisterOpponentContactSteps() {
    for (const auto& [step, run] : kContactSteps) RegisterContactStep(step, run);
}

void RegisterOpponentBehaviours() {
    RegisterOpponentContactSteps();
    Hook<CityParts>().add(AddCityLife);
    Hook<RivalParts>().add(AttachRival);
    Hook<SmallTankParts>().add(AttachSmallTank);
    RegisterArmyBehaviours();
}

}  // namespace game
