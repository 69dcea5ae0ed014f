#pragma once
// Owns the tweens of a world and steps them after LateUpdate. Tweens of a destroyed owner are dropped at the
// next step; tweens keep running while their owner is inactive.
#include <memory>
#include <vector>

#include "engine/core/subsystem.h"
#include "engine/tween/tween.h"

namespace rexo {

class TweenSystem final : public Subsystem {
  public:
    explicit TweenSystem(World& world) : world_(world) {}

    Tween& add(GameObject& owner, std::unique_ptr<Tween> tween);
    // Stops every tween of the owner without completing it.
    void cancel(const GameObject& owner);
    bool isTweening(const GameObject& owner) const;
    size_t count() const;

    void afterLateUpdate(World& world) override;

  private:
    World& world_;
    std::vector<std::unique_ptr<Tween>> tweens_;
};

}  // namespace rexo
