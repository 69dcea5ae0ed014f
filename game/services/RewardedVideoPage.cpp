#include "game/services/RewardedVideoPage.h"

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace game {

namespace {
constexpr float kDinoX = 420;      // where the dinosaur's feet come down, from the clip's left edge
constexpr float kStompReach = 90;  // a building this close to the feet is flattened
constexpr float kStandY = 148;  // the dinosaur's height above the clip's bottom with its feet on the ground
constexpr float kFlat = 0.18f;  // what is left of a flattened building
}  // namespace

void RewardedVideoPage::Begin(const rexo::ads::Showing&) {
    if (CollectBtn) CollectBtn->setActive(false);
}

void RewardedVideoPage::Tick() {
    float t = Elapsed();
    int left = static_cast<int>(std::ceil(Duration - t));
    if (CountdownTxt)
        CountdownTxt->text = Completed() ? "Reward earned!" : "Reward in " + std::to_string(left);
    if (ProgressBar) ProgressBar->setFillAmount(t / Duration);
    if (CollectBtn && Completed() && !CollectBtn->activeSelf()) CollectBtn->setActive(true);
    AnimateClip(t);
}

void RewardedVideoPage::AnimateClip(float t) {
    // The skyline scrolls past the dinosaur; each building is flattened once it reaches its feet and stands
    // again when it comes round.
    float scrolled = t * ClipSpeed;
    for (Building& b : Buildings) {
        if (!b.rect) continue;
        float x = std::fmod(b.x - scrolled, ClipWidth);
        if (x < -200) x += ClipWidth;
        bool trampled = x < kDinoX + kStompReach;
        float height = trampled ? b.height * kFlat : b.height;
        rexo::Vec2 size = b.rect->sizeDelta;
        b.rect->sizeDelta = {size.x, height};
        b.rect->setAnchoredPosition({x, 0});
    }
    float stride = std::sin(t * 9.0f);
    if (Dino) Dino->setAnchoredPosition({kDinoX, kStandY + std::abs(stride) * 16});
    if (FrontLeg) FrontLeg->setAnchoredPosition({40, -40 + std::max(0.0f, stride) * 18});
    if (BackLeg) BackLeg->setAnchoredPosition({-40, -40 + std::max(0.0f, -stride) * 18});
}

}  // namespace game
