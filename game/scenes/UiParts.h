#pragma once
// The game's interface pieces in its look: dark rounded panels, big rounded buttons in warm colours, bold
// outlined texts over the 3D view, and page dimmers. Thin wrappers of the engine's interface builder.
#include <string>
#include <vector>

#include "engine/ui/ui_builder.h"
#include "game/art/Palette.h"
#include "game/scenes/PartRefs.h"

namespace game::ui {

using rexo::ui::Place;

// An element at a point of its parent (anchor 0..1) whose centre lies `center` away from that point.
Place At(rexo::Vec2 anchor, rexo::Vec2 center, rexo::Vec2 size);

// Full-screen page (inactive unless shown), with an optional dimmer behind its content.
rexo::GameObject& Page(rexo::Transform& parent, std::string name, bool dim, bool active = false);
rexo::GameObject& Panel(rexo::Transform& parent, std::string name, const Place& place,
                        rexo::Color color = rexo::Color::rgb8(48, 40, 58, 235));
TextRef Label(rexo::Transform& parent, std::string name, const Place& place, std::string text, float size,
              rexo::FontStyle font = rexo::FontStyle::Bold,
              rexo::TextAlign align = rexo::TextAlign::MiddleCenter,
              rexo::Color color = rexo::Color::white());
// A titled text in the display face.
TextRef Title(rexo::Transform& parent, std::string name, const Place& place, std::string text,
              float size = 56);
ImageRef Icon(rexo::Transform& parent, std::string name, const Place& place, std::string sprite,
              rexo::Color color = rexo::Color::white());

// Buttons are collected into `buttons` so that a scene can hand them to their handlers.
class Buttons {
  public:
    ObjectRef wide(rexo::Transform& parent, std::string name, const Place& place, std::string label,
                   std::string icon = "", rexo::Color color = palette::kUiButton);
    ObjectRef round(rexo::Transform& parent, std::string name, const Place& place, std::string icon,
                    rexo::Color color = palette::kUiButton);
    // A button with no look of its own, over something else (a map, a picture).
    ObjectRef clear(rexo::Transform& parent, std::string name, const Place& place);
    std::vector<ObjectRef>& all() { return buttons_; }

  private:
    std::vector<ObjectRef> buttons_;
};

// A coin counter: the coin icon and a text named "coinns".
TextRef CoinCounter(rexo::Transform& parent, const Place& place);

}  // namespace game::ui
