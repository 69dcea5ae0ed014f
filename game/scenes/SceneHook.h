#pragma once
// Where the game's behaviours attach to what the builders make. Each builder fills the parts struct of what
// it made (BootParts.h, MenuParts.h, LevelParts.h, ...: the objects each behaviour sits on or refers to, and
// their authored values) and runs every hook registered for that struct, inside the build, before anything
// wakes, so that a hook can add the behaviours and fill their fields before Awake:
//
//   Hook<SoldierParts>().add([](SoldierParts& p) {
//       auto& s = p.root->addComponent<SoldierController>();
//       s.AutoStart = p.autoStart;
//   });
//
// Each subsystem registers its own hooks once at start-up (its Register...Behaviours, called by the
// composition root, game/SceneRegistry.cpp); they run for every scene load and template copy.
#include <functional>
#include <vector>

namespace game {

template <class Parts>
class SceneHook {
  public:
    void add(std::function<void(Parts&)> hook) { hooks_.push_back(std::move(hook)); }
    void run(Parts& parts) const {
        for (const auto& h : hooks_) h(parts);
    }
    void clear() { hooks_.clear(); }
    bool empty() const { return hooks_.empty(); }

  private:
    std::vector<std::function<void(Parts&)>> hooks_;
};

// The hooks of one parts struct.
template <class Parts>
SceneHook<Parts>& Hook() {
    static SceneHook<Parts> hook;
    return hook;
}

}  // namespace game
