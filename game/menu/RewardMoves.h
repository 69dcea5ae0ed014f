#pragma once
// What the reward popups share: their entrances, the coin payment with its toast, and the rewarded video.
#include <cstdint>
#include <functional>

#include "engine/math/vec.h"

namespace rexo {
class GameObject;
}

namespace game::rewards {

constexpr float kSlideTime = 0.4f;
constexpr float kGrowTime = 0.5f;

// Puts the panel at `origin` (local) and slides it in from `from` over 0.4 s on the spring curve.
void SlideIn(rexo::GameObject* panel, rexo::Vec3 origin, rexo::Vec3 from);
// Grows the button from zero width and height over 0.5 s on the spring curve after `delay`; `reset` stops
// its tweens and sets its scale to 1 first.
void GrowIn(rexo::GameObject* button, float delay, bool reset = true);

// The toast of a claim: "<RewardToWatchAnotherVideo + coins> coins added successfully".
void ShowToastFor(int64_t coins);
// Twice the amount, held within 32 bits.
int32_t Doubled(int32_t coins);
// The plain coin add; logged when no coin credit lives.
void Pay(int coins);
// Asks the ad manager for a rewarded video; false (logged) without one.
bool RequestVideo(std::function<void(bool rewarded)> callback);

}  // namespace game::rewards
