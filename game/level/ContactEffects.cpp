#include "game/level/ContactEffects.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/waypoint_mover.h"
#include "engine/ui/image.h"
#include "game/level/DinoController.h"
#include "game/level/Dino_Obj.h"
#include "game/level/PlayArea.h"
#include "game/opponents/NaviMeshManager.h"

namespace game {
namespace {

void RefreshHealthBar(const Dino_Obj& dino) {
    DinoController* controller = DinoController::myScript.get();
    if (rexo::Image* bar = controller ? controller->HealthObj_ui.get() : nullptr)
        bar->setFillAmount(dino.DinoHealth / dino.DinoMainHealth);
}

}  // namespace

rexo::Vec3 CurrentDinoMovement() {
    DinoController* controller = DinoController::myScript.get();
    return controller ? controller->DinoMovement : rexo::Vec3::zero();
}

float SelectedDinoDamage() {
    Dino_Obj* dino = Dino_Obj::mee.get();
    return dino ? dino->MakeDamage : 0.0f;
}

void HealDino(float amount) {
    Dino_Obj* dino = Dino_Obj::mee.get();
    if (!dino) return;
    dino->DinoHealth = std::min(dino->DinoHealth + amount, dino->DinoMainHealth);
    RefreshHealthBar(*dino);
}

void HurtDino(float amount) {
    Dino_Obj* dino = Dino_Obj::mee.get();
    if (!dino) return;
    dino->DinoHealth -= amount;
    RefreshHealthBar(*dino);
}

void PlayContactSound(ContactSound sound) {
    PlayArea* level = PlayArea::mYScript.get();
    if (!level) return;
    const rexo::Ref<rexo::AudioSource>& source = sound == ContactSound::Blast1   ? level->Sound_Blast1
                                                 : sound == ContactSound::Blast2 ? level->Sound_Blast2
                                                                                 : level->Sound_Human;
    if (rexo::AudioSource* s = source.get()) s->play();
}

void StopWaypointMover(rexo::GameObject& obj) {
    if (auto* mover = obj.getComponent<rexo::WaypointMover>()) mover->stop();
}

void StopNavigation(rexo::GameObject& obj) {
    if (auto* agent = obj.getComponent<rexo::NavMeshAgent>()) {
        agent->setEnabled(false);
        if (auto* wanderer = obj.getComponent<NaviMeshManager>()) wanderer->setEnabled(false);
    }
    if (auto* animator = obj.getComponent<rexo::Animator>()) animator->setEnabled(false);
}

void DisableAgent(rexo::GameObject& obj) {
    if (auto* agent = obj.getComponent<rexo::NavMeshAgent>()) agent->setEnabled(false);
}

}  // namespace game
