#pragma once
// The level pager: one level at a time with its missions, lock state, picture and reward line, stepped with
// the previous and next buttons (dispatched by the menu controller).
#include <array>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "game/ui/EntryAnimation.h"

namespace rexo {
class GameObject;
class Text;
}  // namespace rexo

namespace game {

class LevelSelectionPage : public rexo::Behaviour {
  public:
    static constexpr EntryTimings Timings{
        {0.8f, 0.1f}, {0.0f, 0.1f}, {0.0f, 0.1f}, {1.0f, 0.1f}, {0.6f, 0.2f}, true, false, true, 1600};

    static rexo::Ref<LevelSelectionPage> mee;
    // The level shown (1-based); the menu sets it to the newest unlocked level at every start.
    static inline int CurrentLevel = 1;

    float val = 500;
    EntryGroups groups;
    // [0] previous level, [1] next level, [2] shown only while the level is locked, [3] play
    std::array<rexo::Ref<rexo::GameObject>, 4> ClickButtons;
    rexo::Ref<rexo::Text> MissionNum_txt;
    std::array<rexo::Ref<rexo::Text>, 4> Missions_level;  // each in a row object (its parent)
    rexo::Ref<rexo::Text> CoinsTxt;

    void NextLevel();
    void PrevLevel();
    // Refreshes the pager for CurrentLevel.
    void CheckLevelStart();

    static std::string RewardLine(int level);

  protected:
    void Awake() override { mee = this; }
    void OnEnable() override;
};

}  // namespace game
