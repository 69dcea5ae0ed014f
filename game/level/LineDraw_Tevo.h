#pragma once
// A route line through a list of points: takes the dinosaur controller's line renderer at start and keeps
// its points on the points' positions every frame.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace rexo {
class LineRenderer;
class Transform;
}  // namespace rexo

namespace game {

class LineDraw_Tevo : public rexo::Behaviour {
  public:
    std::vector<rexo::Ref<rexo::Transform>> pathobjects;
    rexo::Ref<rexo::LineRenderer> LineObj;

  protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
