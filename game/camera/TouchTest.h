#pragma once
// Inspection helpers with no part in play. TouchTest moves its marker to the point of the scene under the
// primary pointer and writes where it is; TouchTestTevo does the same for the newest touch and lists every
// touch. MouseDragFun turns its object while the pointer drags on it and counts the drag's frames.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/math/vec.h"

namespace rexo {
class GameObject;
class Text;
}  // namespace rexo

namespace game {

// The point of the scene under a screen point, seen by the main camera; false when nothing is hit.
bool ScenePointUnder(rexo::Vec2 screen, rexo::Vec3& point, rexo::GameObject** hit = nullptr);

class TouchTest : public rexo::Behaviour {
  public:
    rexo::Ref<rexo::GameObject> Marker;
    rexo::Ref<rexo::Text> DebugText;

  protected:
    void Update() override;
};

class TouchTestTevo : public rexo::Behaviour {
  public:
    rexo::Ref<rexo::GameObject> Marker;
    rexo::Ref<rexo::Text> DebugText;

  protected:
    void Update() override;
};

class MouseDragFun : public rexo::Behaviour {
  public:
    static constexpr float DegreesPerPixel = 0.4f;

    rexo::Ref<rexo::Text> DebugText;
    int DragCount = 0;

  protected:
    void Update() override;

  private:
    bool dragging_ = false;
};

}  // namespace game
