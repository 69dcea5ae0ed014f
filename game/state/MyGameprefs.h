#pragma once
// Key names of the core progress record in the persistent store. The field names differ from the key strings;
// both are fixed.
#include <array>
#include <string>
#include <string_view>

namespace game {

struct MyGameprefs {
    static constexpr std::string_view GameMode = "GameModeA";                // int, 0 = mission mode
    static constexpr std::string_view GameTheme = "GameThemeB";              // int, 1 = city
    static constexpr std::string_view Current1Level = "CurrentThemeLevelC";  // int, 1-based level to play
    static constexpr std::string_view Current2Level = "CurrentThemeLevelD";  // int, nothing reads it
    static constexpr std::string_view UnLckLevels1 = "UnLckLevels1E";        // int, highest unlocked level
    static constexpr std::string_view UnLckLevels2 = "UnLckLevels2F";        // int, nothing else reads it
    static constexpr std::string_view SelectedDino = "SelectedDinoG";        // int, 0-based dinosaur index
    static constexpr std::string_view UnLckDino1 = "dino1";
    static constexpr std::string_view UnLckDino2 = "dino2";
    static constexpr std::string_view UnLckDino3 = "dino3";
    static constexpr std::string_view UnLckDino4 = "dino4";
    static constexpr std::string_view UnLckDino5 = "dino5";
    static constexpr std::string_view UnLckDino6 = "dino6";
    static constexpr std::string_view UnLckDino7 = "dino7";
    static constexpr std::string_view UnLckDino8 = "dino8";
    static constexpr std::string_view UnLckDino9 = "dino9";
    static constexpr std::string_view UnLckDino10 = "dino10";
    static constexpr std::string_view UnLckDino11 = "dino11";
    static constexpr std::string_view UnLckDino12 = "dino12";
    static constexpr std::string_view UnLckDino13 = "dino13";
    static constexpr std::string_view UnLckDino14 = "dino14";
    static constexpr std::string_view UnLckDino15 = "dino15";
    static constexpr std::string_view LevelScore =
        "LevelScoreF";  // int, damage score of the level in progress
    static constexpr std::string_view TotalScore = "TotalScoreG";  // int, declared, never changed
    static constexpr std::string_view Coinns = "coins";  // int, the coin balance (field name as given)
    static constexpr std::string_view TotalMoney = "totalMoney";      // int, coins of the level's pick-ups
    static constexpr std::string_view NoOfEnergies = "NoOfEnergies";  // int, energy pick-ups collected

    // The fifteen ownership flag keys in order, for the first-run initialisation.
    static constexpr std::array<std::string_view, 15> UnLckDinos = {
        UnLckDino1, UnLckDino2,  UnLckDino3,  UnLckDino4,  UnLckDino5,  UnLckDino6,  UnLckDino7, UnLckDino8,
        UnLckDino9, UnLckDino10, UnLckDino11, UnLckDino12, UnLckDino13, UnLckDino14, UnLckDino15};

    // The catalogue builds its flag keys from "dino" and the 0-based index, not from the fields above, so
    // index i reads the key of UnLckDino<i>, and index 0 reads "dino0", which nothing writes before a
    // purchase.
    static std::string DinoKey(int index) { return "dino" + std::to_string(index); }
};

}  // namespace game
