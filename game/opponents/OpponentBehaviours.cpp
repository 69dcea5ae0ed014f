#include "game/opponents/OpponentBehaviours.h"

#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "game/level/LevelServices.h"
#include "game/opponents/ArmyBehaviours.h"
#include "game/opponents/BarrelBlast.h"
#include "game/opponents/LevelInfo.h"
#include "game/opponents/NaviMeshManager.h"
#include "game/opponents/PeopleRunning.h"
#include "game/opponents/RoamAnim1.h"
#include "game/opponents/SoldierController.h"
#include "game/scenes/CityParts.h"
#include "game/scenes/SceneHook.h"

namespace game {
namespace {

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
    for (const CityAnimal& animal : city.animals)
        if (animal.object) animal.object->addComponent<RoamAnim1>().Animal1 = animal.model;
    for (const CityPerson& person : city.people) {
        if (!person.object) continue;
        if (person.walker) {
            person.object->addComponent<PeopleRunning>();
        } else {
            person.object->addComponent<NaviMeshManager>();
        }
    }
    for (const CityVehicle& vehicle : city.vehicles)
        if (vehicle.object && vehicle.wanders) vehicle.object->addComponent<NaviMeshManager>();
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
    RegisterArmyBehaviours();
}

}  // namespace game
