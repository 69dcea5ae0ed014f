#pragma once
// Tanks and rocket launchers ("militarytanker"), statues ("wallstatue") and mail boxes ("MailBox"): the
// armoured life cycle with a tank's start rules. A tank starts when the dinosaur comes within
// MakeMoveFromDistance, or on its own after the missions have started (AutoStart, IsFixedPostion); each start
// adds a shooting schedule. A tank fires only while its muzzle ray last found the dinosaur; a rocket launcher
// fires every 3 s without looking.
//
// `Istanker`, `Uperpart_obj` and `StartWithDelay` are spelled as the scene names them.
#include "engine/core/object.h"
#include "game/opponents/ArmouredUnit.h"

namespace rexo {
class ParticleSystem;
}

namespace game {

class TanksAi : public ArmouredUnit {
  public:
    static constexpr float kRocketRate = 3.0f;
    static constexpr int kRayShortening =
        30;  // the visibility ray is this much shorter than the start distance

    bool Istanker = true;  // drives after the dinosaur; turret and cannon follow the aim
    bool IsRocketLauncher = false;
    float ShootRate = 2;                       // seconds between shots of a tank
    rexo::Ref<rexo::GameObject> Uperpart_obj;  // turret: copies the pivot's yaw
    rexo::Ref<rexo::GameObject> Cannon_obj;    // barrel: copies the pivot's pitch
    rexo::Ref<rexo::ParticleSystem> fireEffect;
    bool AutoStart = false;
    float StartWithDelay = 0.5f;
    bool runOnce = true;  // the automatic start has not run yet

    void StartFollowing() override;
    void shotNow() override;

  protected:
    void Update() override;
    void LateUpdate() override;
    void blasted() override;

  private:
    void startRules();
    void turnGun();
    void look();
};

}  // namespace game
