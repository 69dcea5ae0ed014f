#pragma once
// A small city level for the mission tests, wired by the level flow's scene hook: the level controller with
// its pages and pop-ups, the timer, the task script, the preview, the level interface with its four rows, the
// help page; one dinosaur body with its collider, and the ad manager (surviving scene changes) whose reports
// are written to the log. Scenes: "Boot", "Menu", "Loading" (with its transit script) and "Ingame_BK".
#include <array>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "game/data/LevelTable.h"
#include "support/test_world.h"

namespace rexo {
class Text;
}

namespace game {
class AdManager;
class CityTaskScript;
class DinoCollider;
class DinoController;
class Dino_Obj;
class GamePlayScript;
class GameTimerHandler;
class LevelFailPage;
class LevelMissionpage;
class Levelcompletepage;
class PlayArea;
}  // namespace game

namespace missions {

struct Level {
    rexo::GameObject* object(const std::string& name) const;
    rexo::Text& text(const std::string& name) const;
    // The text of in-level row i (its second child), "" once the row is gone.
    std::string rowText(int i) const;
    bool rowExists(int i) const;
    bool active(const std::string& name) const;

    game::PlayArea* area;
    game::GameTimerHandler* timer;
    game::CityTaskScript* task;
    game::LevelMissionpage* preview;
    game::GamePlayScript* hud;
    game::Levelcompletepage* complete;
    game::LevelFailPage* fail;
    game::DinoController* dino;
    game::Dino_Obj* body;
    game::DinoCollider* collider;
    game::AdManager* ads;
};

class LevelWorld : public rexo::testing::TestWorld {
  public:
    // Stores the level and the highest unlocked level, then loads "Ingame_BK" and runs its first frame. The
    // help page shows only on a first visit of level 1 in the run.
    explicit LevelWorld(int level, int unlocked = 1, bool firstVisit = false);
    ~LevelWorld();

    Level level() const;
    const std::string& scene();
    // Closes the preview with its "MissionContinue" button.
    void closePreview();
    // Presses the button object of that name with the handler that owns it.
    void press(const std::string& name);
    // A trampled soldier, as the dinosaur's body meets it.
    void trampleSoldier();
    // An opponent of a counted kind dies (as the opponents' death bookkeeping does): its counter rises, the
    // mission step runs, then the mission check.
    void kill(game::MissionKind kind);
    // Seconds until cond holds (stepping frames), or -1 after limit seconds.
    template <class Cond>
    float until(Cond cond, float limit = 30) {
        const double start = world.clock().time();
        while (!cond()) {
            if (world.clock().time() - start > limit) return -1;
            step();
        }
        return static_cast<float>(world.clock().time() - start);
    }
};

}  // namespace missions
