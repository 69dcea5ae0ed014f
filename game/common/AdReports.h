#pragma once
// The vocabulary of the ad reports: where the player is (pages), what has just happened (actions), and what a
// coin credit is for. The values index the switch arrays of the configuration record, so their order is
// fixed. AdManager carries them as its nested types (AdManager::PageType ...).
#include <array>
#include <cstddef>
#include <string_view>

namespace game::ads {

enum class PageType { Menu, LvlSelection, Upgrade, InGame, LCPage, LFPage, Pause, Settings, Store, Loading };
enum class Actiontype {
    Launch_Ad,
    Menu_Play,
    LvlSelection_Play,
    Upgrade_Play,
    Lvl_Win,
    Lvl_Fail,
    Pause_Home,
    Pause_Click,
    LC_Next
};
enum class RewardType { WelcomeGift, Coins, DoubleCoins, Resume, WatchVideoAgain, Gift };
enum class RewardDescType { WelcomeGift, WatchVideo, Sharing, Rating, Notification, Gift, Other };
// Declared by the framework; nothing decides by them.
enum class Ad_Type { Admob, IronSource, Unity, FB };
enum class GameCategory { Driving, Simulation, Action, Racing, Casual, Tapping, Match3, Other };
// The maker's two publisher accounts; they select the store and policy links.
enum class e_publisher { Corvan, Brindle };

inline constexpr std::array<std::string_view, 10> kPageNames = {
    "Menu", "LvlSelection", "Upgrade", "InGame", "LCPage", "LFPage", "Pause", "Settings", "Store", "Loading"};
inline constexpr std::array<std::string_view, 9> kActionNames = {
    "Launch_Ad", "Menu_Play",  "LvlSelection_Play", "Upgrade_Play", "Lvl_Win",
    "Lvl_Fail",  "Pause_Home", "Pause_Click",       "LC_Next"};
inline constexpr size_t kPageCount = kPageNames.size();
inline constexpr size_t kActionCount = kActionNames.size();

constexpr size_t Index(PageType p) {
    return static_cast<size_t>(p);
}
constexpr size_t Index(Actiontype a) {
    return static_cast<size_t>(a);
}

}  // namespace game::ads
