#include "game/opponents/OpponentBehaviours.h"

#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "game/level/LevelServices.h"
#include "game/opponents/ArmyBehaviours.h"
#include "game/opponents/AttackDino.h"
#include "game/opponents/BarrelBlast.h"
#include "game/opponents/LevelInfo.h"
#include "game/opponents/NaviMeshManager.h"
#include "game/opponents/PeopleRunning.h"
#include "game/opponents/RoamAnim1.h"
#include "game/opponents/SoldierController.h"
#include "game/scenes/CityParts.h"
#include "game/scenes/SceneHook.h"
#include "game/scenes/UnitParts.h"

namespace game {
namespace {

void AttachRival(RivalParts& p) {
    if (!p.root) return;
    auto& rival = p.root->addComponent<AttackDino>();
    rival.mf_MainHealth = p.health;
    rival.mf_Health = p.health;
    rival._fDisttoRespond = p.distToRespond;
    rival.mg_HealthObj = p.healthObj;
    rival.mg_EnemyPoint = p.enemyPoint;
}

void AddLevelHealth(CityParts& city) {
    if (!city.root) return;
    auto& health = city.root->addComponent<LevelInfo>();
    health.mg_HealthObj = city.healthObj;
    health.mg_BlastEffect = city.blastEffect;
    health.mf_MainHealth = city.levelHealth;
    health.mf_Health = city.levelHealth;
}

void AddCityLife(CityParts& city) {
    AddLevelHealth(city);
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

template <class T>
void Disable(rexo::GameObject& obj) {
    if (auto* behaviour = obj.getComponent<T>()) behaviour->setEnabled(false);
}

}  // namespace

void RegisterOpponentContactSteps() {
    RegisterContactStep(ContactStep::AnimalDies, [](rexo::GameObject& obj, int) {
        if (auto* animal = obj.getComponent<RoamAnim1>()) animal->CallDied();
    });
    RegisterContactStep(ContactStep::BurstBarrel, [](rexo::GameObject& obj, int) {
        if (auto* barrel = obj.getComponent<BarrelBlast>()) barrel->MakeBlast();
    });
    RegisterContactStep(ContactStep::BarrelHurtsDino, [](rexo::GameObject& obj, int) {
        if (auto* barrel = obj.getComponent<BarrelBlast>()) barrel->ShotDino();
    });
    RegisterContactStep(ContactStep::DamageSoldier, [](rexo::GameObject& obj, int damage) {
        if (auto* soldier = obj.getComponent<SoldierController>()) soldier->RecieveDamage(damage);
    });
    RegisterContactStep(ContactStep::PersonDies,
                        [](rexo::GameObject& obj, int) { Disable<PeopleRunning>(obj); });
    RegisterContactStep(ContactStep::StopNavigation,
                        [](rexo::GameObject& obj, int) { Disable<NaviMeshManager>(obj); });
}

void RegisterOpponentBehaviours() {
    RegisterOpponentContactSteps();
    Hook<CityParts>().add(AddCityLife);
    Hook<RivalParts>().add(AttachRival);
    RegisterArmyBehaviours();
}

}  // namespace game
