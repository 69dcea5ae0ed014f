#pragma once
// The script of the transit scene "Loading": loads the scene named in `levelName`, then clears the name.
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"

namespace game {

class Loading_RS : public rexo::Behaviour {
  public:
    // The scene to load next; " " means nothing is to be loaded. Keeps its value across scene changes.
    static inline std::string levelName = "Menu";

    // Every scene move after boot: name the next scene and open "Loading".
    static void GoThrough(std::string_view sceneName);

    void LoadLevel();

  protected:
    void Update() override;
};

}  // namespace game
