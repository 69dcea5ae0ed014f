#pragma once
// Starting tweens. Each returns the new Tween for chaining (see engine/tween/tween.h); defaults: 1 s, no
// delay, ease-out exponential. Moves are in world space unless named local; scales are local.
#include <functional>

#include "engine/math/vec.h"
#include "engine/tween/tween.h"

namespace rexo {

class GameObject;

namespace tween {

Tween& move(GameObject& object, Vec3 to, float duration = 1.0f);
Tween& moveLocal(GameObject& object, Vec3 to, float duration = 1.0f);
// Puts the object at `from` now and moves it back to where it stands.
Tween& moveFrom(GameObject& object, Vec3 from, float duration = 1.0f);
Tween& moveLocalFrom(GameObject& object, Vec3 from, float duration = 1.0f);

Tween& scale(GameObject& object, Vec3 to, float duration = 1.0f);
// Sets the scale to `from` now and grows it back to the current scale.
Tween& scaleFrom(GameObject& object, Vec3 from, float duration = 1.0f);
// scaleFrom zero width and height, depth kept.
Tween& growIn(GameObject& object, float duration = 1.0f);

// Fades the Fadable components of the object (images, texts) from their alpha to `to`.
Tween& alpha(GameObject& object, float to, float duration = 1.0f);
// Fades a whole page: every Fadable on the object and under it, inactive ones included.
Tween& alphaTree(GameObject& object, float to, float duration = 1.0f);

// Calls onUpdate with every intermediate value from `from` to `to`, the last one exactly `to`. The callback
// runs only while the owner object lives; a behaviour on it may capture `this` unless it is destroyed on its
// own.
Tween& value(GameObject& owner, float from, float to, float duration, std::function<void(float)> onUpdate);

// Stops every tween owned by the object; none of them completes.
void cancel(GameObject& object);
bool isTweening(GameObject& object);

}  // namespace tween
}  // namespace rexo
