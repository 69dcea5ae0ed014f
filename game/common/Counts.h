#pragma once
// How many city levels and playable dinosaurs the game has; every table, page and store range is sized by
// these.
namespace game {

inline constexpr int kLevelCount = 15;  // levels 1..kLevelCount
inline constexpr int kDinoCount = 15;   // catalogue indices 0..kDinoCount - 1

}  // namespace game
