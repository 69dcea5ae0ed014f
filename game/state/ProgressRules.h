#pragma once
// The rules that change or interpret the progress record. Every rule reads and writes the store directly.
namespace game {

struct ProgressRules {
    // The level to play (1..kLevelCount) under "CurrentThemeLevelC". A stored number outside that range (a
    // damaged store, a level after the last) is logged and gives level 1.
    static int CurrentLevel();
    // The selected dinosaur (0..kDinoCount - 1) under "SelectedDinoG"; outside that range it is logged and
    // gives dinosaur 0.
    static int SelectedDino();

    // Dinosaur `index` (0..14) is owned unless its flag under "dino" + index is exactly "false".
    static bool IsDinoOwned(int index);

    // Run once per completed city level: when the level just played is the highest unlocked one, the level
    // after the selected level (CurrentLevel) becomes unlocked. Replaying an earlier level unlocks nothing.
    static void ApplyLevelUnlock(int playedLevel);

    // Adds a credit to the coin balance, held at the largest 32-bit balance (a full purse stays full instead
    // of wrapping round to a debt); returns the new balance.
    static int CreditCoins(int credit);

    // A level can be selected only when its number is at most the highest unlocked level.
    static bool IsLevelSelectable(int level);
    // Stores the shown level, held down to the highest unlocked level, as the level to play; returns it.
    static int StoreSelectedLevel(int shownLevel);
};

}  // namespace game
