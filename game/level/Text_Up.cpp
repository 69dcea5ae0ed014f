/*
 * Places reward markers by taking a world point to the camera's viewport and from there into this
 * object's rectangle.
 */
#include "game/level/Text_Up.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_rect.h"

namespace game {

rexo::Ref<Text_Up> Text_Up::myScript;

void Text_Up::Awake() {
    myScript = this;
}

void Text_Up::TextUpClone2(int, rexo::Vec3 Pos) {
    rexo::Camera* camera = rexo::Camera::main();
    if (!camera) return;
    const rexo::Vec3 viewport = camera->worldToViewportPoint(Pos);
    rexo::GameObject* marker = world().subsystem<rexo::Templates>().instantiate(MainText2.name, &transform());
    if (!marker) return;
    // Placed before it is activated, so that the flight begins from this point.
    marker->transform().setLocalPosition(ViewportToLocal(gameObject(), {viewport.x, viewport.y}));
    marker->transform().setLocalRotation(rexo::Quat::identity());
    Clone2 = marker;
    marker->setActive(true);
}

rexo::Vec3 Text_Up::ViewportToLocal(const rexo::GameObject& space, rexo::Vec2 viewport) {
    const auto* rect = space.getComponent<rexo::UiRect>();
    if (!rect) return {viewport.x, viewport.y, 0};
    const rexo::Rect r = rect->rect();
    // With a left edge of -400 and a width of 800, viewport x 0.75 gives -400 + 600 = 200.
    return {r.min.x + viewport.x * r.size.x, r.min.y + viewport.y * r.size.y, 0};
}

}  // namespace game
