#include "game/common/CityTags.h"

#include <iterator>

namespace game {
namespace {

struct KindNames {
    const char* tag;
    const char* name;
};

// Indexed by PropKind.
constexpr KindNames kProps[] = {
    {"StreetLight", "StreetLight"},
    {"Tree_Palm", "Tree_Palm"},
    {"Tree_Big", "Tree_Big"},
    {"Tree_Tall", "Tree_Tall"},
    {"Tree_Fat", "Tree_Fat"},
    {"Bench", "Bench"},
    {"Chair_Wood", "Chair_Wood"},
    {"GarbageCan", "GarbageCan"},
    {"GarbageBag", "GarbageBag"},
    {"Box_Paper", "Box_Paper"},
    {"RoadBarrier", "RoadBarrier"},
    {"WoodFench", "WoodFence"},
    {"Fench_Iron", "IronFence"},
    {"Wall", "BrickWall"},
    {"Hydrant", "Hydrant"},
    {"Hydrant", "Barrel"},
    {"Electric_Boxes", "ElectricBox"},
    {"MailBox", "MailBox"},
    {"busstation", "BusStation"},
    {"Home_Container", "Container"},
    {"Dumpster", "Dumpster"},
    {"Fan", "Fan"},
    {"wallstatue", "Statue"},
    {"breath", "HealthPickup"},
    {"SecondHit", "Rubble"},
    {"schoolAsset", "Swing"},
    {"schoolAsset", "Slide"},
    {"schoolAsset", "Seesaw"},
    {"schoolAsset", "SchoolDesk"},
};
static_assert(std::size(kProps) == static_cast<size_t>(PropKind::Count));

constexpr KindNames kVehicles[] = {
    {"Vehicle", "Car"}, {"Vehicle", "Taxi"},        {"Vehicle", "Van"},           {"Vehicle", "PoliceCar"},
    {"Vehicle", "Bus"}, {"OilTanker", "OilTanker"}, {"schoolAsset", "SchoolBus"}, {"boat", "Boat"},
};
static_assert(std::size(kVehicles) == static_cast<size_t>(VehicleKind::Count));

constexpr KindNames kAnimals[] = {
    {"Stag", "Stag"}, {"Zebra", "Zebra"},           {"Sheep", "Sheep"},           {"Bear", "Bear"},
    {"Cow", "Cow"},   {"DinoChild1", "DinoChild1"}, {"DinoChild2", "DinoChild2"},
};
static_assert(std::size(kAnimals) == static_cast<size_t>(AnimalKind::Count));

// The names of the opponents are the names of their templates. A jeep is knocked away like any vehicle;
// towers and turrets carry tags that the contact handler ignores.
constexpr KindNames kOpponents[] = {
    {"Soldier", "Soldier"}, {"militarytanker", "Tanker"}, {"militarytanker", "Jeep Launcher"},
    {"Robot", "Robot_"},    {"Drone", "Drone"},           {"AttackDino", "AttackDino"},
    {"Vehicle", "Jeep"},    {"GunTower", "GunTower"},     {"Turret", "Turret"},
};
static_assert(std::size(kOpponents) == static_cast<size_t>(OpponentKind::Count));

template <class E, size_t N>
const KindNames& lookup(const KindNames (&table)[N], E kind) {
    return table[static_cast<size_t>(kind)];
}

}  // namespace

const char* TagOf(PropKind k) {
    return lookup(kProps, k).tag;
}
const char* TagOf(VehicleKind k) {
    return lookup(kVehicles, k).tag;
}
const char* TagOf(AnimalKind k) {
    return lookup(kAnimals, k).tag;
}
const char* TagOf(OpponentKind k) {
    return lookup(kOpponents, k).tag;
}
const char* NameOf(PropKind k) {
    return lookup(kProps, k).name;
}
const char* NameOf(VehicleKind k) {
    return lookup(kVehicles, k).name;
}
const char* NameOf(AnimalKind k) {
    return lookup(kAnimals, k).name;
}
std::string TemplateNameOf(OpponentKind k, int variant) {
    std::string name = lookup(kOpponents, k).name;
    if (k == OpponentKind::Robot) name += std::to_string(variant);
    return name;
}

}  // namespace game
