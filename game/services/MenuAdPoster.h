#pragma once
// The menu advertisement's picture as shipped with the ad manager: a city map in a warm frame.
#include <memory>

namespace rexo {
class Texture;
}

namespace game {

std::shared_ptr<rexo::Texture> MenuAdPoster();

}  // namespace game
