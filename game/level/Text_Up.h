#pragma once
// Spawns the floating reward markers: a copy of the marker template at the screen place of a world point.
// Markers live under this object, which the level's interface stretches over the screen; in its rectangle,
// viewport coordinates (0..1 from the bottom-left corner) name the places markers start at and fly to.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "engine/math/vec.h"

namespace game {

class Text_Up : public rexo::Behaviour {
  public:
    // The spawner of the running level.
    static rexo::Ref<Text_Up> myScript;

    // The marker template, and the last marker made from it.
    rexo::Prefab MainText2;
    rexo::Ref<rexo::GameObject> Clone2;
    // A second template and its copy; nothing uses them.
    rexo::Prefab MainText;
    rexo::Ref<rexo::GameObject> Clone;

    // A marker for the world point Pos, seen by the main camera. String_ToShow (the points) is not shown:
    // every marker looks like the template.
    void TextUpClone2(int String_ToShow, rexo::Vec3 Pos);

    // The local point of `space` at a viewport point of its rectangle (the point itself without a rectangle).
    static rexo::Vec3 ViewportToLocal(const rexo::GameObject& space, rexo::Vec2 viewport);

  protected:
    void Awake() override;
};

}  // namespace game
