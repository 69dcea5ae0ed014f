#pragma once
// The level list: every level at once with its reward, the unlocked ones tinted plain, a scroll bar, and a
// direct start of an unlocked level.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace rexo {
class GameObject;
class Image;
class ScrollBar;
class Text;
}  // namespace rexo

namespace game {

class LevelSelectionHandler : public rexo::Behaviour {
  public:
    static rexo::Ref<LevelSelectionHandler> _instance;

    rexo::Ref<rexo::GameObject> mg_LvlObj;  // parent of the entries; its child count is the entry count
    std::vector<rexo::Ref<rexo::Text>> Text_Rewards;   // reward label of each entry, in level order
    std::vector<rexo::Ref<rexo::Image>> mlist_Lvlimg;  // picture of each entry, in level order
    rexo::Ref<rexo::ScrollBar> _ScrollBar;
    rexo::Ref<rexo::Text> Text_TotalCoins;

    // Bound to each entry with its level number: starts the level when it is unlocked.
    void Select_Level(int _lvl);
    void UpdateCoins();
    // Tints the unlocked entries plain white and, from 4 unlocked levels on, moves the scroll bar there.
    void Check_Locks();

  protected:
    void Awake() override { _instance = this; }
    void Start() override;
    void OnEnable() override { UpdateCoins(); }
};

}  // namespace game
