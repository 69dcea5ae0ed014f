#pragma once
// The outdoor look shared by the scenes: a warm afternoon sun, the sky gradient and distance fog, and the
// land around the city (grass to the horizon, hills and far towers) so that no view ends at the world's edge.
namespace rexo {
class GameObject;
class World;
}  // namespace rexo

namespace game {

void LightTheCity(rexo::World& world);
rexo::GameObject& BuildSurroundings(rexo::World& world);

}  // namespace game
