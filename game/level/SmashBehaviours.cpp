#include "game/level/SmashBehaviours.h"

#include "engine/core/game_object.h"
#include "game/level/DinoCollider.h"
#include "game/level/DinoObjCollider.h"
#include "game/level/RewardMarker.h"
#include "game/level/Text_Up.h"
#include "game/opponents/BarrelBlast.h"
#include "game/opponents/NaviMeshManager.h"
#include "game/opponents/PeopleRunning.h"
#include "game/opponents/RoamAnim1.h"
#include "game/opponents/SoldierController.h"
#include "game/scenes/SceneHooks.h"
#include "game/scenes/UnitTemplates.h"

namespace game {
namespace {

void AddDinoColliders(LevelScene& level) {
    for (DinoBody& body : level.bodies) {
        if (!body.body) continue;
        auto& main = body.body->addComponent<DinoCollider>();
        main.Text_ScoreInGame = level.hud.damageTxt;
        main.BloodPart.name = kBloodTemplate;
        for (const ObjectRef& part : body.extraColliders)
            if (part) part->addComponent<DinoObjCollider>();
    }
}

// On the interface's reward layer when the scene has one, else on a layer of their own over the canvas.
void AddRewardMarkers(LevelScene& level) {
    if (rexo::GameObject* layer = level.hud.rewardLayer.get()) {
        RegisterRewardMarker();
        layer->addComponent<Text_Up>().MainText2.name = kRewardMarkerTemplate;
    } else if (rexo::GameObject* canvas = level.canvas.get()) {
        BuildRewardMarkers(canvas->transform());
    }
}

void AddCityLife(CityParts& city) {
    for (const CityProp& prop : city.props)
        if (prop.object && (prop.kind == PropKind::Hydrant || prop.kind == PropKind::Barrel))
            prop.object->addComponent<BarrelBlast>();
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

}  // namespace

void RegisterSmashBehaviours() {
    Hooks().level.add([](LevelScene& level) {
        AddDinoColliders(level);
        AddRewardMarkers(level);
    });
    Hooks().city.add(AddCityLife);
    Hooks().soldier.add([](SoldierParts& soldier) {
        if (soldier.root) soldier.root->addComponent<SoldierController>();
    });
}

}  // namespace game
