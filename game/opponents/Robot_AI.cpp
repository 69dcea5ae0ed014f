/*
 * Runs a walking robot on top of ArmouredUnit: Update waits for the dinosaur to come near, then
 * chases, aims and halts or resumes the agent, while shotNow fires on its own repeating timer.
 * CanFollow opens the chase and IsBlasted ends aiming, agent control and shooting.
 */
#include "game/opponents/Robot_AI.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/nav/nav_agent.h"
#include "engine/platform/log.h"
#include "engine/render/particle_system.h"
#include "game/opponents/LevelState.h"

namespace game {

void Robot_AI::Start() {
    ArmouredUnit::Start();
    m_Animator = gameObject().getComponent<rexo::Animator>();
    m_agent = gameObject().getComponent<rexo::NavMeshAgent>();
}

void Robot_AI::Update() {
    // The level test comes before the flag is set because StartFollowing does nothing while the
    // level isn't running; setting StartedFollowing too early would use up the only start.
    if (!StartedFollowing && LevelRunning() &&
        DistanceToDino(transform().position()) <= static_cast<float>(MakeMoveFromDistance)) {
        StartedFollowing = true;
        StartFollowing();
    }
    if (CanFollow) {
        chase();
        if (!IsBlasted) aimPivot();
    }
    rexo::NavMeshAgent* agent = m_agent.get();
    // blasted() disables the agent, so its path must not be queried or steered after that.
    if (IsBlasted || !agent || !agent->isActiveAndEnabled()) return;
    if (agent->remainingDistance() <= agent->stoppingDistance)
        agent->stop();
    else
        agent->resume();
}

void Robot_AI::StartFollowing() {
    if (!LevelRunning()) return;
    CanFollow = true;
    invokeRepeating("shotNow", kFirstShot, kShootRate, [this] { shotNow(); });
    if (rexo::Animator* animator = m_Animator.get()) animator->setFloat("Forwards", 1);
}

void Robot_AI::shotNow() {
    // The repeating shot ends itself at the first tick after the robot is blasted.
    if (IsBlasted) cancelInvoke();
    if (IsBlasted || HoldFire()) return;
    for (const rexo::Ref<rexo::ParticleSystem>& flash : fireEffect)
        if (rexo::ParticleSystem* f = flash.get()) f->play();
    rexo::log::info("army", "---- Shooting");
    // Wraps before launch: the shot made at count 20 leaves 21, and the next one starts again from
    // 0.
    if (BulletCount > 20) BulletCount = 0;
    if (rexo::Animator* animator = m_Animator.get()) animator->pose();  // the guns hang on the arms
    launch();
    ++BulletCount;
    invoke("ShotDino", kHitDelay, [this] { ShotDino(); });
}

void Robot_AI::blasted() {
    if (rexo::NavMeshAgent* agent = m_agent.get()) agent->setEnabled(false);
    if (rexo::Animator* animator = m_Animator.get()) animator->setTrigger("Dead2");
    // Hides the bar's parent, so whatever else hangs under it disappears too.
    if (rexo::GameObject* bar = HealthObj.get(); bar && bar->transform().parent())
        bar->transform().parent()->gameObject().setActive(false);
}

}  // namespace game
