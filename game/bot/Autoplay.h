#pragma once
// Lets a bot play: every city level the world loads gets a RampageBot, and the run ends with a one-line JSON
// summary of the last level played (level, seconds, damage score, objects knocked per tag).
#include <string>

#include "engine/core/object.h"

namespace rexo {
class World;
}

namespace game {

class RampageBot;

class Autoplay {
  public:
    explicit Autoplay(rexo::World& world);
    ~Autoplay();
    Autoplay(const Autoplay&) = delete;
    Autoplay& operator=(const Autoplay&) = delete;

    std::string Summary() const;

  private:
    void onSceneLoaded();

    rexo::World& world_;
    int subscription_ = 0;
    rexo::Ref<RampageBot> bot_;
    int level_ = 0;
    double startedAt_ = 0;
};

}  // namespace game
