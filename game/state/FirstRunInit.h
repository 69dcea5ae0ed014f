#pragma once
// The first-run defaults of the progress record, written by the main menu every time its scene starts.
namespace game {

struct FirstRunInit {
    // When the menu object is created: mode 0, theme 1 and level 1 unlocked, each where its key is absent.
    static void OnMenuCreated();
    // When the menu starts: the first four ownership flags each where absent, the other eleven together when
    // "dino5" is absent (without testing each), then both unlock counts where absent.
    static void OnMenuStarted();
};

}  // namespace game
