#pragma once
// Dragging the large map: from a press, the held pointer's movement (read as the mouse axes, times 25)
// moves the large map camera away from where the rig stood at the press, against the drag.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/math/vec.h"

namespace rexo {
class Transform;
}

namespace game {

class MoveMap : public rexo::Behaviour {
  public:
    static constexpr float DragFactor = 25;

    rexo::Ref<rexo::Transform> bigMapView;  // the large map camera
    rexo::Vec3 offset, currentStartPosition, curScreenPoint;

  protected:
    void Start() override;
    void Update() override;

  private:
    bool dragging_ = false;
};

}  // namespace game
