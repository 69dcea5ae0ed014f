#pragma once
// The bot's visit to the dinosaur selection page between two levels, as a player who saves up would make
// it: it pages to the strongest dinosaur it owns or can pay for (most health, then most damage), buys it
// when it is not owned yet and plays it. Then it calls `done`. Without the page on screen it calls `done`
// at once.
#include <functional>

#include "engine/core/behaviour.h"

namespace game {

class DinoShopper : public rexo::Behaviour {
  public:
    static constexpr float kPressGap = 0.9f;  // seconds between presses, past the menu's click guard

    std::function<void()> done;

    // The strongest dinosaur of the catalogue that is owned or costs at most `coins`.
    static int Strongest(int coins, const std::function<bool(int)>& owned);

  protected:
    void Start() override;

  private:
    void step();
    void finish();

    int target_ = 0;
    bool finished_ = false;
};

}  // namespace game
