#pragma once
// Interface sprites by name, made on first use and shared by every world. The engine brings the looks of
// its own controls: "panel", "button", "button_pressed", "pill", "circle", "ring", "focus", "shadow"; the
// game adds the rest (its icons) before it builds a scene. Safe to use from several threads (a loading worker
// paints ahead what a scene will show).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/sprite.h"

namespace rexo {

struct Sprites {
    using Maker = std::function<std::shared_ptr<Sprite>()>;
    // Adds the maker of a name, or replaces it (the next get makes the sprite anew).
    static void add(std::string name, Maker make);
    // Null (with a log line) for an unknown name.
    static std::shared_ptr<Sprite> get(std::string_view name);
    // The names of the sprites not made yet.
    static std::vector<std::string> unmade();
};

}  // namespace rexo
