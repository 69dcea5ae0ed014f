/*
 * Holds the list of tag strings that the city layout test looks up in each generated plan; as an
 * inline constexpr array it can be included by several source files without a duplicate
 * definition.
 */
#pragma once
// Every tag the dinosaur's contact handler dispatches on.

namespace game::testing {

inline constexpr const char* kContactTags[] = {
    "breath",      "Hydrant",
    "Soldier",     "WoodFench",
    "StreetLight", "Tree_Palm",
    "Tree_Big",    "Tree_Tall",
    "Tree_Fat",    "Home_Container",
    "Dumpster",    "GarbageCan",
    "GarbageBag",  "Electric_Boxes",
    "RoadBarrier", "Chair_Wood",
    "Bench",       "Box_Paper",
    "Fench_Iron",  "House",
    "Vehicle",     "boat",
    "schoolAsset", "busstation",
    "OilTanker",   "Fan",
    "People",      "Stag",
    "Zebra",       "Sheep",
    "DinoChild2",  "DinoChild1",
    "Bear",        "Cow",
    "SecondHit",
};

}  // namespace game::testing
