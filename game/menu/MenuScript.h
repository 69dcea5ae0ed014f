#pragma once
// The menu scene's controller: first-run defaults of the progress record and the move to the level scene.
// The hand-over statics outlive the menu scene and are read by the level scene.
#include <array>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace game {

class MenuScript : public rexo::Behaviour {
  public:
    static rexo::Ref<MenuScript> myScript;
    // Set by the result pages: the menu opens on the dinosaur selection page.
    static inline bool ComingForLevels = false;
    static inline const std::string MainGameScene = "Ingame_BK";
    // Mission texts of the level being started, and how many of them are not empty.
    static inline std::array<std::string, 4> TaskTextt{};  // spelled as the game names it
    static inline int TotalTasksInlevels = 0;

    // Starts the level stored under "CurrentThemeLevelC": forces the city theme and loads the level scene
    // through "Loading".
    static void CheckTheme();
    // Hands a level's four mission texts over to the level scene; an empty text is an empty slot.
    static void HandOverMissions(const std::array<std::string, 4>& texts);

  protected:
    void Awake() override;
    void Start() override;
};

}  // namespace game
