#pragma once
// The menu advertisement's picture as shipped with the ad manager.
#include <memory>

namespace rexo {
class Texture;
}

namespace game {

std::shared_ptr<rexo::Texture> MenuAdPoster();

}  // namespace game
