#pragma once
// The renderer's test scene: a few lit city blocks (boxes, roofs, trees, blob shadows, smoke, fog, sky),
// shown by `rexopolis --demo` in place of the game.
namespace rexo {
class World;
}

namespace app {
void BuildDemoScene(rexo::World& world);
}
