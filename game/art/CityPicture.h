#pragma once
// A top-down picture of a city plan (roads, sidewalks, parks, water, houses, trees), used as the level's
// picture on the level selection page. RGBA8 rows from the top (north) down.
#include <cstdint>
#include <vector>

#include "game/city/CityLayout.h"

namespace game {

std::vector<uint8_t> DrawCityPicture(const CityLayout& city, int width, int height);

}  // namespace game
