#pragma once
// The help page shown once per run of the game, on the first entry into level 1, in place of the mission
// preview (its close button then opens the preview). It starts after the level interface, which shows the
// preview as it starts: the scene puts it later on the interface's object or on a later object.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace rexo {
class GameObject;
}

namespace game {

class HelpPopUp : public rexo::Behaviour {
  public:
    static inline bool _popUpshown = false;       // the help was shown in this run
    static inline bool _helpIsDisplayed = false;  // cleared by the first tap or click

    rexo::Ref<rexo::GameObject> MyHelpUi;   // the help page
    rexo::Ref<rexo::GameObject> MissionUi;  // the mission preview
    float prevTimeScale = 1;

    void After() { _helpIsDisplayed = false; }

  protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
