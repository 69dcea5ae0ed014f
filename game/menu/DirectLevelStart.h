#pragma once
// Starting a level without the menu (command line, tests, bots): the selection is stored as the menu stores
// it, the level's mission texts are handed over, and the level opens through "Loading" instead of the menu.
namespace game {

struct DirectLevelStart {
    // Stores the dinosaur (catalogue index 0..14) as the selected one.
    static void SelectDino(int dino);
    // Stores the level (1..15) to play and goes to the level scene. Call once the boot scene is built.
    static void StartLevel(int level);
};

}  // namespace game
