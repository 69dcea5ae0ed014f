#include "game/ui/MoveTweenAnim.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_rect.h"

namespace game {
namespace {

rexo::Vec3 shiftOf(MoveTweenAnim::MoveMode mode, float by) {
    switch (mode) {
        case MoveTweenAnim::MoveMode::Up:
            return {0, by, 0};
        case MoveTweenAnim::MoveMode::Down:
            return {0, -by, 0};
        case MoveTweenAnim::MoveMode::Left:
            return {-by, 0, 0};
        case MoveTweenAnim::MoveMode::Right:
            return {by, 0, 0};
    }
    return {};
}

}  // namespace

void MoveTweenAnim::OnEnable() {
    rexo::Transform& t = transform();
    if (_InitialPosition == rexo::Vec3{}) _InitialPosition = t.localPosition();
    rexo::tween::cancel(gameObject());
    t.setLocalPosition(_InitialPosition);
    const rexo::Vec3 shift = shiftOf(_moveMode, defaultValue);
    rexo::Tween* fly = nullptr;
    if (gameObject().getComponent<rexo::UiRect>()) {
        // An interface element moves in its parent's space by the world shift, so that an element of a
        // scaled or moved panel still starts the same distance away on screen.
        const rexo::Transform* parent = t.parent();
        rexo::Vec3 local = parent ? parent->worldToLocal().transformDirection(shift) : shift;
        fly = &rexo::tween::moveLocalFrom(gameObject(), _InitialPosition + local, moveTime);
    } else {
        fly = &rexo::tween::moveFrom(gameObject(), t.position() + shift, moveTime);
    }
    fly->setDelay(moveDelay).setEase(tweenType);
}

}  // namespace game
