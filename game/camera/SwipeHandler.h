#pragma once
// Pan and zoom of the large map: while map dragging is allowed, the held pointer's movement pans both map
// cameras' rig; "ZoomIn" and "ZoomOut" change both cameras' size in steps of 50, in to 50 and out to 500 at
// most, and the pan speed follows the size.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/math/vec.h"

namespace rexo {
class Camera;
class GameObject;
}  // namespace rexo

namespace game {

class SwipeHandler : public rexo::Behaviour {
  public:
    static constexpr float ZoomStep = 50, MinSize = 50, MaxSize = 500;

    rexo::Ref<rexo::Camera> bigMapView, bigMap2View;  // the map's two orthographic cameras
    float SwipeSpeed = 0;
    rexo::Vec3 currentStartPosition, offset, curScreenPoint;

    void ButtonClick(rexo::GameObject& obj);

  protected:
    void Awake() override;
    void Update() override;

  private:
    void Resize(float by);
};

}  // namespace game
