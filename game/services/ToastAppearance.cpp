/*
 * Drives the toast from one timer: OnEnable resets it, Update advances it and Apply turns it into
 * alpha and height.
 */
#include "game/services/ToastAppearance.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/page_group.h"
#include "engine/ui/ui_rect.h"

namespace game {

void ToastAppearance::Awake() {
    // The rest height has to be read before Apply first moves the toast, since later positions are
    // worked out from it.
    if (auto* rect = getComponent<rexo::UiRect>()) restY_ = rect->anchoredPosition().y;
    gameObject().setActive(false);
}

void ToastAppearance::OnEnable() {
    elapsed_ = 0;
    Apply();
}

void ToastAppearance::Update() {
    elapsed_ += world().clock().unscaledDeltaTime();
    if (elapsed_ >= FadeIn + Hold + FadeOut) {
        gameObject().setActive(false);
        return;
    }
    Apply();
}

void ToastAppearance::Apply() {
    float in = std::clamp(elapsed_ / FadeIn, 0.0f, 1.0f);
    // At 2.45 s, out is (2.45 - 0.25 - 2) / 0.4 = 0.5, so the alpha is half.
    float out = std::clamp((elapsed_ - FadeIn - Hold) / FadeOut, 0.0f, 1.0f);
    if (auto* group = getComponent<rexo::PageGroup>()) group->setAlpha(in * (1 - out));
    if (auto* rect = getComponent<rexo::UiRect>()) {
        rexo::Vec2 p = rect->anchoredPosition();
        // The rise slows towards its end: halfway through the fade-in, eased is 0.75 and the
        // height is restY_ - 6.
        float eased = 1 - (1 - in) * (1 - in);
        rect->setAnchoredPosition({p.x, restY_ - Rise * (1 - eased)});
    }
}

}  // namespace game
