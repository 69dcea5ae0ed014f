#pragma once
// The game's interface icons, white (tinted by the image colour) but for the gold "icon_coin":
//   "icon_play", "icon_pause", "icon_home", "icon_back", "icon_next", "icon_prev", "icon_close",
//   "icon_settings", "icon_sound", "icon_mute", "icon_coin", "icon_lock", "icon_star", "icon_camera",
//   "icon_map", "icon_retry", "icon_gift", "icon_heart", "icon_clock", "icon_video", "icon_plus",
//   "icon_fire", "icon_jump"
namespace game::art {

// Adds them to the interface's sprites (rexo::Sprites).
void RegisterIcons();

}  // namespace game::art
