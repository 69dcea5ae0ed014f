#pragma once
// Lets a bot play: every city level the world loads gets a RampageBot steered by a MissionBot, which plays
// the level's mission through its pages. With a range of levels the bot goes on from the menu to the next
// level until the range has been played, playing the strongest dinosaur it owns or can buy (DinoShopper). An
// AdWatcher watches every ad that comes up. The summary is one JSON line per level played (level, outcome and
// why, seconds left, damage score, coins credited, seconds played, the continue taken and its video, the
// dinosaur played, objects knocked per tag).
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "game/bot/MissionBot.h"

namespace rexo {
class World;
}

namespace game {

class RampageBot;

class Autoplay {
  public:
    // levels: first and last level to play in a row; without it the bot plays whatever level is loaded.
    explicit Autoplay(rexo::World& world, std::optional<std::pair<int, int>> levels = std::nullopt);
    ~Autoplay();
    Autoplay(const Autoplay&) = delete;
    Autoplay& operator=(const Autoplay&) = delete;

    // Every level of the range has been played to its result page.
    bool Finished() const;
    std::string Summary() const;

  private:
    void onSceneLoaded();
    void startNextLevel();

    rexo::World& world_;
    std::optional<std::pair<int, int>> levels_;
    int subscription_ = 0;
    rexo::Ref<MissionBot> bot_;
    std::vector<MissionBot::Report> played_;
    int nextLevel_ = 0;
};

}  // namespace game
