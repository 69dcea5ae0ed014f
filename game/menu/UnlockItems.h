#pragma once
// The things the watch-to-unlock popup offers, by item number: dinosaurs of the catalogue (owned once
// unlocked) and coin packs (paid once unlocked). The popup rotates through them in this order.
#include <array>
#include <cstdint>

namespace game {

struct UnlockItem {
    int32_t number;  // the item number of its "Tarnwick_" key
    int dinoIndex;   // the catalogue index of a dinosaur, or -1
    int32_t coins;   // the coins of a pack, or 0
};

inline constexpr std::array<UnlockItem, 6> kUnlockItems = {{
    {3, 3, 0},
    {5, 5, 0},
    {8, 8, 0},
    {101, -1, 2500},
    {11, 11, 0},
    {102, -1, 5000},
}};

// What an unlocked item grants: the dinosaur's ownership flag, or the pack's coins.
void GrantUnlockItem(const UnlockItem& item);

}  // namespace game
