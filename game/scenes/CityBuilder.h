#pragma once
// Turns a level's city plan into objects: the ground and the boundary, houses, props with their tags and
// children, traffic on way point loops, boats, people, animals and the army, and bakes the walkable areas
// into the navigation mesh. Registered as the templates "CityLevel_1" .. "CityLevel_15", which the dinosaur
// controller copies when a level starts.
#include <filesystem>
#include <string>

namespace rexo {
class GameObject;
class World;
}  // namespace rexo

namespace game {

struct CityLayout;
struct PreparedCity;

std::string CityTemplateName(int level);
void RegisterCityTemplates(rexo::World& world);
rexo::GameObject& BuildCity(rexo::World& world, const CityLayout& city);
// The same from a city prepared ahead (CityPreparation.h).
rexo::GameObject& BuildCity(rexo::World& world, const PreparedCity& city);

// Bakes (or loads the cached bake of) the city's walkable areas into the world's navigation mesh; an empty
// cache folder bakes without caching.
bool BakeCityNavigation(rexo::World& world, const CityLayout& city, const std::filesystem::path& cacheDir);
bool BakeCityNavigation(rexo::World& world, const CityLayout& city);

}  // namespace game
