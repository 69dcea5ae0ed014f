#pragma once
// The interface's generated sprites, by name, made on first use and shared:
//   panels and controls: "panel", "button", "button_pressed", "pill", "circle", "ring", "focus", "shadow"
//   icons (white, tinted by the image colour; "icon_coin" is gold): "icon_play", "icon_pause", "icon_home",
//   "icon_back", "icon_next", "icon_prev", "icon_close", "icon_settings", "icon_sound", "icon_mute",
//   "icon_coin", "icon_lock", "icon_star", "icon_camera", "icon_map", "icon_retry", "icon_gift",
//   "icon_heart", "icon_clock", "icon_video", "icon_plus", "icon_fire", "icon_jump"
#include <memory>
#include <string_view>
#include <vector>

#include "engine/ui/sprite.h"

namespace rexo {

struct Sprites {
    // Null (with a log line) for an unknown name.
    static std::shared_ptr<Sprite> get(std::string_view name);
    static std::vector<std::string_view> names();
};

}  // namespace rexo
