#pragma once
// Registers the game's scenes (the build list) and templates with the world.
namespace rexo {
class World;
}

namespace game {
void RegisterScenes(rexo::World& world);
}
