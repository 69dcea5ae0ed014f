#pragma once
// A lit test scene of a few city blocks (boxes, roofs, trees, fog, sky). The app adds it to the boot scene
// while the boot scene has no camera of its own; the game's scenes take over from there.
namespace rexo {
class World;
}

namespace app {
void BuildDemoScene(rexo::World& world);
}
