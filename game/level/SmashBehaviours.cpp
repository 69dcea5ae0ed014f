/*
 * Equips a level scene through a hook: dinosaur bodies and their extra parts get contact
 * components, then the interface gets a reward marker spawner.
 */
#include "game/level/SmashBehaviours.h"

#include "engine/core/game_object.h"
#include "game/level/DinoCollider.h"
#include "game/level/DinoObjCollider.h"
#include "game/level/RewardMarker.h"
#include "game/level/Text_Up.h"
#include "game/scenes/LevelParts.h"
#include "game/scenes/SceneHook.h"
#include "game/scenes/UnitTemplates.h"

namespace game {
namespace {

void AddDinoColliders(LevelScene& level) {
    // The total is static, so without this reset the damage of the previous level would carry
    // over.
    DinoCollider::LevelDamage = 0;
    for (DinoBody& body : level.bodies) {
        // An empty body entry is skipped together with its extra colliders.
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
        RegisterRewardMarker(layer->world());
        // The layer belongs to the interface already, so it only gains the spawner; its rectangle
        // is left as it is. With neither a layer nor a canvas the level has no spawner.
        layer->addComponent<Text_Up>().MainText2.name = kRewardMarkerTemplate;
    } else if (rexo::GameObject* canvas = level.canvas.get()) {
        BuildRewardMarkers(canvas->transform());
    }
}

}  // namespace

void RegisterSmashBehaviours() {
    Hook<LevelScene>().add([](LevelScene& level) {
        AddDinoColliders(level);
        AddRewardMarkers(level);
    });
}

}  // namespace game
