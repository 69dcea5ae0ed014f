#pragma once
// Builds the service object's own interface: a canvas above every scene's with the interstitial page, the
// rewarded-video page and the toast, and attaches the ad screen and the toast display to them.
namespace rexo {
class GameObject;
}

namespace game {

void BuildAdOverlay(rexo::GameObject& service);

}  // namespace game
