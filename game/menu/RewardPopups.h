#pragma once
// Builds the reward popups on the persistent service object, so that every scene has them: the daily gift,
// the offline earnings, the welcome gift, the coins-added popup, the gift box and the watch-to-unlock popup
// with its display items on their own camera (`itemCamera`, the service's "Upgrades_N_Camera").
namespace rexo {
class GameObject;
}

namespace game {

void BuildRewardPopups(rexo::GameObject& service, rexo::GameObject* itemCamera);

}  // namespace game
