#pragma once
// The object layers of the game's scenes. The follow camera draws layers 8 to 11 only up to 200 units, so the
// small and many things live there; knocked objects and projectiles share layer 15, which the contact
// handler tests; map icons have layers of their own that only the map cameras draw.
#include <string_view>

namespace game {

enum Layer : int {
    kLayerDefault = 0,       // ground, roads, water
    kLayerUi = 5,            // interface canvases
    kLayerProps = 8,         // street furniture, yard things, fences
    kLayerVehicles = 9,      // cars, buses, boats
    kLayerLife = 10,         // people and animals
    kLayerTrees = 11,        // trees
    kLayerHouses = 12,       // buildings
    kLayerArmy = 13,         // soldiers, tanks, robots, drones, towers, rival dinosaurs
    kLayerPlayer = 14,       // the dinosaur's bodies
    kLayerKnocked = 15,      // knocked objects and projectiles
    kLayerMiniMap = 16,      // icons on the minimap
    kLayerBigMap = 17,       // icons on the large map
    kLayerShowroom = 18,     // the menu's dinosaur showroom
    kLayerBoundary = 19,     // the walls at the edge of the city
    kLayerTurret = 20,       // turret shells (a turret's tag names the layer of its shells)
    kLayerUnlockItems = 21,  // the watch-to-unlock popup's display items, drawn by their own camera
};

// A layer's bit in a mask: rexo::layerBit (engine/physics/collision_layers.h).

// The layer a name stands for ("Turret", "Knocked" ...), or -1.
constexpr int LayerByName(std::string_view name) {
    struct Named {
        std::string_view name;
        int layer;
    };
    constexpr Named kNames[] = {{"Default", kLayerDefault},   {"UI", kLayerUi},
                                {"Props", kLayerProps},       {"Vehicles", kLayerVehicles},
                                {"Life", kLayerLife},         {"Trees", kLayerTrees},
                                {"Houses", kLayerHouses},     {"Army", kLayerArmy},
                                {"Player", kLayerPlayer},     {"Knocked", kLayerKnocked},
                                {"MiniMap", kLayerMiniMap},   {"BigMap", kLayerBigMap},
                                {"Showroom", kLayerShowroom}, {"Boundary", kLayerBoundary},
                                {"Turret", kLayerTurret}};
    for (const Named& n : kNames)
        if (n.name == name) return n.layer;
    return -1;
}

}  // namespace game
