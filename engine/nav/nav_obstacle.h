#pragma once
// Something agents cannot walk through, though it is no agent itself (a player's character): a circle of
// radius around its object's position. Agents with a radius are pushed out of it after they move; it moves
// as its object does.
#include "engine/core/component.h"

namespace rexo {

class Navigation;

class NavObstacle : public Component {
  public:
    float radius = 1.0f;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class Navigation;
    Navigation* navigation_ = nullptr;
    size_t index_ = 0;
};

}  // namespace rexo
