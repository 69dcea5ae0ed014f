/*
 * Registers two scene hooks that turn the object references held by a LevelScene or CityParts into
 * working components. For a level, AttachDino equips the controller object and each body, then
 * AttachFollowCamera equips the camera; for the city, each crown present gets a TreeCrown. Empty
 * references are passed over, so a scene may lack any of these parts.
 */
#include "game/level/DinoBehaviours.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "game/camera/CameraSmoothFollowWithRotation.h"
#include "game/camera/SightLineFade.h"
#include "game/camera/TreeCrown.h"
#include "game/level/DinoController.h"
#include "game/level/Dino_Obj.h"
#include "game/level/LevelChoice.h"
#include "game/scenes/CityParts.h"
#include "game/scenes/LevelParts.h"
#include "game/scenes/SceneHook.h"

namespace game {
namespace {

void AttachBody(const DinoBody& parts) {
    auto& body = parts.body->addComponent<Dino_Obj>();
    body.CamPos.assign(parts.camPos.begin(), parts.camPos.end());
    body.MyCannon.assign(parts.myCannon.begin(), parts.myCannon.end());
    body.TargetPoint = parts.targetPoint;
    body.DinoMainHealth = parts.dinoMainHealth;
    body.MakeDamage = parts.makeDamage;
}

void AttachDino(LevelScene& s) {
    if (!s.dinoController) return;
    // Resolved before the controller is added, because DinoController::Awake reads the chosen
    // dinosaur and level from LevelChoice.
    s.dinoController->addComponent<LevelChoice>().Resolve();
    auto& dino = s.dinoController->addComponent<DinoController>();
    for (const DinoBody& parts : s.bodies) {
        if (!parts.body) continue;
        AttachBody(parts);
        // The order of s.bodies carries over to MyDino, and LevelChoice::Dino() is used as an
        // index into that list.
        dino.MyDino.push_back(parts.body);
    }
    dino.Sound_FootStep = s.footStep;
    dino.MyHelpText = s.hud.helpText;
    dino.MyCameraa = s.levelCamera;
    dino.HealthObj_ui = s.hud.healthBar;
    for (const std::string& layout : s.levelTemplates) dino.LevelsObj.push_back(rexo::Prefab{layout});
    dino.MyDinoPlaces = s.myDinoPlaces;
    dino.mt_DinoPos.assign(s.mtDinoPos.begin(), s.mtDinoPos.end());
    dino._gEnvironment = s.environment;
    dino.LineObjM = s.routeLine;
    if (auto* jump = s.hud.jumpBtn ? s.hud.jumpBtn->getComponent<rexo::Button>() : nullptr) {
        // The handler keeps a Ref and tests it at each press, so an empty reference makes the
        // press do nothing.
        rexo::Ref<DinoController> ref(dino);
        jump->setHandler([ref](rexo::GameObject&) {
            if (ref) ref->JumpFromButton();
        });
    }
}

void AttachFollowCamera(LevelScene& s) {
    if (!s.levelCamera) return;
    auto& follow = s.levelCamera->addComponent<CameraSmoothFollowWithRotation>();
    auto& sight = s.levelCamera->addComponent<SightLineFade>();
    // Both camera scripts get the same transform, so the view follows the very point whose sight
    // line is watched.
    if (s.freeHandView) follow._tFreeHandView = sight.focus = &s.freeHandView->transform();
}

}  // namespace

void RegisterDinoBehaviours() {
    Hook<LevelScene>().add([](LevelScene& s) {
        AttachDino(s);
        AttachFollowCamera(s);
    });
    Hook<CityParts>().add([](CityParts& c) {
        for (const ObjectRef& crown : c.crowns)
            if (crown) crown->addComponent<TreeCrown>();
    });
}

}  // namespace game
