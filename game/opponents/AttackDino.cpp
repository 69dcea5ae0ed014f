/*
 * Hunts the selected dinosaur, bites it, and dies when its own health runs out. Update sends
 * m_AnimState to the animator and, within range, lets hunt choose between walking and attacking. A
 * DamgetoPlayer message turns into the bite, while a repeating timer damages the level whenever it
 * finds the state at Attack. ApplyDamage lowers mf_Health and at zero switches off the agent,
 * which also stops the hunting, counts the kill and has the object removed after a delay.
 */
#include "game/opponents/AttackDino.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/nav/nav_agent.h"
#include "engine/platform/log.h"
#include "game/level/DinoController.h"
#include "game/level/LevelServices.h"
#include "game/level/PlayArea.h"
#include "game/opponents/LevelInfo.h"
#include "game/opponents/LevelState.h"

namespace game {
namespace {
constexpr int kKnockedLayer = 15;
}

void AttackDino::Start() {
    m_AnimState = e_AnimState::Idle;
    mf_Health = mf_MainHealth;
    if (!m_Animator) m_Animator = getComponent<rexo::Animator>();
    if (!m_Agent) m_Agent = getComponent<rexo::NavMeshAgent>();
    if (DinoController* controller = DinoController::myScript.get())
        if (rexo::GameObject* level = controller->levelObj.get())
            scr_LvlInfo = level->getComponent<LevelInfo>();
    ApplyDamegetoOthers(kLevelAttackRate);
}

void AttackDino::Update() {
    if (!LevelRunning()) return;
    // Comes before the agent test, so that after death, with the agent off, the Died state still
    // reaches the animator. The enum's numbers must match the AnimCount values the animator
    // expects.
    if (rexo::Animator* animator = m_Animator.get())
        animator->setInteger("AnimCount", static_cast<int>(m_AnimState));
    rexo::GameObject* dino = SelectedDino();
    rexo::NavMeshAgent* agent = m_Agent.get();
    if (!dino || !agent || !agent->enabled()) return;
    const rexo::Vec3 at = dino->transform().position();
    const float d = rexo::Vec3::distance(transform().position(), at);
    if (d > _fDisttoRespond || m_DinoBehavior != e_DinoBehavior::AttackPlayerDino) return;
    hunt(at, d);
}

void AttackDino::hunt(rexo::Vec3 dino, float distance) {
    rexo::NavMeshAgent& agent = *m_Agent.get();
    agent.setDestination(dino);
    if (distance <= kAttackDistance) {
        _relativepos = dino - transform().position();
        transform().setRotation(rexo::Quat::slerp(transform().rotation(),
                                                  rexo::Quat::lookRotation(_relativepos),
                                                  kTurnRate * rexo::Time::deltaTime()));
        // _isReached limits the stop and the state change to the moment of arrival; moving out of
        // attack distance clears it, so the next arrival counts again.
        if (!_isReached) {
            agent.stop();
            _isReached = true;
            m_AnimState = e_AnimState::Attack;
        }
    } else {
        _isReached = false;
        agent.resume();
        m_AnimState = e_AnimState::Walk;
    }
}

bool AttackDino::OnMessage(std::string_view message) {
    if (message != "DamgetoPlayer") return false;
    DamgetoPlayer();
    return true;
}

void AttackDino::DamgetoPlayer() {
    if (HoldFire()) return;
    HurtDino(kBite, {.bloodFlash = true, .failDelay = 0});
}

void AttackDino::ApplyDamegetoOthers(float _delay) {
    invoke("ApplyDamegetoOthers", _delay, [this] {
        if (m_AnimState == e_AnimState::Attack)
            if (LevelInfo* level = scr_LvlInfo.get()) level->ApplyDamage();
        // Re-armed whatever the state, so the timer goes on while walking and a later attack is
        // caught at a following tick.
        ApplyDamegetoOthers(kLevelAttackRate);
    });
}

void AttackDino::ApplyDamage(float _val) {
    // Half the given damage counts: with 100 main health, a value of 40 takes 20 points and leaves
    // fill at 0.8.
    if (mf_Health > 0) mf_Health -= _val * 0.5f;
    const float fill = mf_Health / mf_MainHealth;
    if (rexo::GameObject* bar = mg_HealthObj.get()) {
        rexo::Vec3 s = bar->transform().localScale();
        bar->transform().setLocalScale({fill, s.y, s.z});
    }
    if (fill > 0) return;
    rexo::log::info("army", "---- Dead");
    if (rexo::NavMeshAgent* agent = m_Agent.get()) agent->setEnabled(false);
    if (rexo::GameObject* bar = mg_HealthObj.get())
        if (rexo::Transform* holder = bar->transform().parent()) holder->gameObject().setActive(false);
    if (rexo::GameObject* marker = mg_EnemyPoint.get()) marker->setActive(false);
    ForceObj(force_obj, gameObject(), false, false);
    m_AnimState = e_AnimState::Died;
    world().destroy(gameObject(), kRemoveDelay);
}

void AttackDino::ForceObj(int, rexo::GameObject& obj, bool, bool) {
    // Tested before the retagging below, after which this object no longer counts as a kill. The
    // unnamed parameters are not used: no push is given here.
    if (obj.compareTag("AttackDino")) KillCountStep(KillKind::AttackDino, obj.transform().position());
    obj.setTag("SecondHit");
    obj.setLayer(kKnockedLayer);
    CheckLevelTarget();
    if (rexo::GameObject* next = Nextmission.get()) {
        PlayArea::IsIn_missionComplete = true;
        next->setActive(true);
        if (PlayArea* level = PlayArea::mYScript.get()) level->MissionCompleteIn();
    }
}

}  // namespace game
