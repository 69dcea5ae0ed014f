#pragma once
// The composition root: registers the game's scenes (the build list) and templates with the world, and
// every subsystem's behaviours with the scene hooks.
namespace rexo {
class World;
}

namespace game {
void RegisterScenes(rexo::World& world);
}
