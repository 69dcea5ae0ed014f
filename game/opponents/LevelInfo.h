#pragma once
// The health of the level object that rival dinosaurs wear down. Each attack takes 10 points; when the bar
// is empty the object blows apart and the level-fail pop-up follows 4.5 s later.
//
// `BlastEffct` is spelled as the rest of the game calls it.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace rexo {
class Rigidbody;
}

namespace game {

class LevelInfo : public rexo::Behaviour {
  public:
    static constexpr float kDamage = 10;
    static constexpr float kFailPopUpDelay = 4.5f;

    rexo::Ref<rexo::GameObject> mg_HealthObj;  // its x scale shows mf_Health / mf_MainHealth
    rexo::Ref<rexo::GameObject> mg_BlastEffect;
    float mf_Health = 100;
    float mf_MainHealth = 100;
    bool _isLF = false;  // the fail pop-up has been scheduled
    std::vector<rexo::Ref<rexo::Rigidbody>> _rigid;

    // Takes 10 health (while any is left) and refreshes the bar; an empty bar hides, blasts the object and
    // schedules the fail pop-up. Called again after that, it blasts and schedules again.
    void ApplyDamage();
    // Shows the blast and throws the pieces apart.
    void BlastEffct();

  protected:
    void Start() override;
};

}  // namespace game
