#pragma once
// The moves out of a finished level that the result pages share.
namespace game {

struct ResultPageMoves {
    // The level's button click (Sound_Button of the level controller).
    static void ButtonSound();
    // Back to the menu, which then opens on its dinosaur selection page; through "Loading".
    static void BackToCharacterSelection();
};

}  // namespace game
