#pragma once
// A rival dinosaur ("AttackDino"). Once the player's dinosaur comes within its response distance it walks to
// it over the navigation mesh; within 40 units it stops, turns to face it and bites (its attack animation
// calls DamgetoPlayer), and while it attacks it also wears down the level object. Projectiles kill it; its
// death runs the rival row of the kill count step.
//
// `DamgetoPlayer`, `ApplyDamegetoOthers`, `_fDisttoRespond` and `Nextmission` are spelled as the scene
// calls them.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/math/vec.h"

namespace rexo {
class Animator;
class NavMeshAgent;
}  // namespace rexo

namespace game {

class LevelInfo;

class AttackDino : public rexo::Behaviour {
  public:
    enum class e_AnimState { Idle = 0, Walk = 1, Run = 2, Attack = 3, Died = 4 };
    enum class e_DinoBehavior { AttackPlayerDino = 0, AttackOthers = 1 };

    static constexpr float kAttackDistance = 40;
    static constexpr float kBite = 15;
    static constexpr float kTurnRate = 2;         // fraction of the turn per second
    static constexpr float kRemoveDelay = 3;      // seconds from death to removal
    static constexpr float kLevelAttackRate = 1;  // seconds between attacks on the level object

    e_AnimState m_AnimState = e_AnimState::Idle;
    e_DinoBehavior m_DinoBehavior = e_DinoBehavior::AttackPlayerDino;
    rexo::Ref<rexo::Animator> m_Animator;
    float mf_MainHealth = 40;
    float mf_Health = 40;
    rexo::Ref<rexo::GameObject> mg_HealthObj;   // its x scale shows mf_Health / mf_MainHealth
    rexo::Ref<rexo::GameObject> mg_EnemyPoint;  // map marker, hidden at death
    rexo::Ref<rexo::NavMeshAgent> m_Agent;
    float _fDisttoRespond = 120;
    rexo::Vec3 _relativepos{};
    bool _isReached = false;
    rexo::Ref<LevelInfo> scr_LvlInfo;
    int force_obj = 50;  // not applied: the death pushes nothing
    rexo::Ref<rexo::GameObject> Nextmission;

    // A projectile hit: takes half of _val. At no health the rival dies and is removed 3 s later.
    virtual void ApplyDamage(float _val);
    // The bite: 15 off the player's dinosaur, with the blood flash, unless the mission is complete or the
    // level failed; the level fails when no health is left.
    void DamgetoPlayer();
    // After _delay seconds, and then every second, takes 10 from the level object while attacking.
    void ApplyDamegetoOthers(float _delay);
    // Death bookkeeping: the kill count step (for "AttackDino"), retag "SecondHit", layer 15, the level
    // target, and the next mission if this rival carries one. Only obj is used.
    void ForceObj(int speed, rexo::GameObject& obj, bool _remove, bool noY);

  protected:
    void Start() override;
    void Update() override;
    bool OnMessage(std::string_view message) override;

  private:
    void hunt(rexo::Vec3 dino, float distance);
};

}  // namespace game
