#pragma once
// The picture of the menu advertisement that ships with the game: a dinosaur over a city skyline at sunset.
#include <cstdint>
#include <vector>

namespace game::art {

inline constexpr int kPosterWidth = 640, kPosterHeight = 360;

// RGBA, top row first.
std::vector<uint8_t> PromoPoster();

}  // namespace game::art
