#pragma once
// The reward popups' hooks: built on the service object at boot, offered on the menu.
namespace game {

void RegisterRewardBehaviours();

}  // namespace game
