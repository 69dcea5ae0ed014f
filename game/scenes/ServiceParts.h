#pragma once
// What the builder of the service popups makes, by role, handed to its hooks (SceneHook.h). The popups sit
// on a canvas of their own above the scene's interface: in the menu the menu advertisement, the exit popup
// and the rating and sharing pages; in a level the last three. The menu's main page carries the more-games
// panel and the social panel.
#include <array>
#include <vector>

#include "game/scenes/PartRefs.h"

namespace game {

struct ServicePages {
    bool inMenu = false;
    ObjectRef canvas;
    // Menu advertisement (menu only): the page, its picture (a button) and the close button.
    ObjectRef menuAdPage, menuAdClose;
    rexo::Ref<rexo::RawImage> menuAdImg;
    // Exit popup: the object that listens for the back key, the popup it opens and its buttons.
    ObjectRef exitListener, exitPopUp, exitYes, exitNo, exitAd;
    // Rating page: page, panel, the five star buttons and their filled stars, rate, thank-you, close.
    ObjectRef ratePage, ratePanel, rateBtn, thankYouBtn, rateClose;
    std::array<ObjectRef, 5> stars, fillStars;
    TextRef rateDesc;
    // Sharing page.
    ObjectRef sharePage, sharePanel, shareBtn, shareClose;
    TextRef shareDesc;
};

struct MenuPromotions {
    // More-games panel: the panel, its picture (a button) and close button.
    ObjectRef moreGames, moreGamesClose;
    rexo::Ref<rexo::RawImage> moreGamesImage;
    // Social panel: one follow button per network (Facebook, YouTube, Twitter, Instagram) and its coin text.
    ObjectRef social;
    std::array<ObjectRef, 4> socialButtons;
    std::array<TextRef, 4> socialCoins;
};

}  // namespace game
