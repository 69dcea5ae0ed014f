/*
 * Fills the interstitial with one of the game's levels when a showing begins, then on each tick
 * switches between the countdown and the close button. Begin picks the level from a running count;
 * Tick compares the elapsed time with ClosableAfter.
 */
#include "game/services/InterstitialAdPage.h"

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/art/LevelPictures.h"

namespace game {

namespace {
constexpr int kLevels = 15;
constexpr const char* kTaglines[] = {
    "Stomp the city flat before the clock runs out!",   "Tanks, robots and drones stand in your way.",
    "Knock down houses, eat the traffic, roar!",        "Fifteen cities. Fifteen dinosaurs. One rampage.",
    "Smash everything in sight and collect the coins!",
};
}  // namespace

void InterstitialAdPage::Begin(const rexo::ads::Showing&) {
    // Each interstitial advertises the next of our levels in turn.
    level_ = shown_++ % kLevels + 1;
    if (Picture) Picture->sprite = art::LevelPicture(level_);
    if (TitleTxt) TitleTxt->text = "REXOPOLIS \xC2\xB7 LEVEL " + std::to_string(level_);
    // Five lines serve fifteen levels, so level 6 repeats the line of level 1.
    if (TaglineTxt) TaglineTxt->text = kTaglines[(level_ - 1) % std::size(kTaglines)];
}

void InterstitialAdPage::Tick() {
    bool closable = Closable();
    if (CloseBtn) CloseBtn->setActive(closable);
    if (CloseCountTxt) {
        CloseCountTxt->gameObject().setActive(!closable);
        // Rounding up shows 3 at the start, as 2.5 s remain, and 1 during the last second.
        CloseCountTxt->text = std::to_string(static_cast<int>(std::ceil(ClosableAfter - Elapsed())));
    }
}

}  // namespace game
