/*
 * Turns an enum value for a prop, vehicle, animal or opponent into two strings, a tag and a name.
 * Each enum has a constant table whose row position is the enum value; the argument's type picks
 * the table and its value picks the row. Several kinds may share a tag, so a tag can't be turned
 * back into a kind.
 */
#include "game/common/CityTags.h"

#include <iterator>
#include <span>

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
// Compares sizes only: a missing row stops the build, but two swapped rows compile and give both
// kinds the wrong strings. Keep rows in enum order.
static_assert(std::size(kProps) == static_cast<size_t>(PropKind::Count));

// The school bus shares its tag with the school props, so that tag alone doesn't tell a vehicle
// from a prop.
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

// Each kind's table.
constexpr std::span<const KindNames> TableOf(PropKind) {
    return kProps;
}
constexpr std::span<const KindNames> TableOf(VehicleKind) {
    return kVehicles;
}
constexpr std::span<const KindNames> TableOf(AnimalKind) {
    return kAnimals;
}
constexpr std::span<const KindNames> TableOf(OpponentKind) {
    return kOpponents;
}

template <class Kind>
const KindNames& Lookup(Kind kind) {
    // The index is not range-checked, so kind must be a real enumerator; Count would read one past
    // the last row.
    return TableOf(kind)[static_cast<size_t>(kind)];
}

}  // namespace

template <class Kind>
const char* TagOf(Kind kind) {
    return Lookup(kind).tag;
}
template <class Kind>
const char* NameOf(Kind kind) {
    return Lookup(kind).name;
}
// The template bodies live in this source file, so other files can link only against the
// instantiations listed here. A new kind type needs its own lines.
template const char* TagOf(PropKind);
template const char* TagOf(VehicleKind);
template const char* TagOf(AnimalKind);
template const char* TagOf(OpponentKind);
template const char* NameOf(PropKind);
template const char* NameOf(VehicleKind);
template const char* NameOf(AnimalKind);

std::string TemplateNameOf(OpponentKind k, int variant) {
    std::string name = Lookup(k).name;
    // Only robots use the variant: their table name ends in an underscore, so variant 2 gives
    // "Robot_2". A rival dinosaur yields "AttackDino" whatever its variant.
    if (k == OpponentKind::Robot) name += std::to_string(variant);
    return name;
}

}  // namespace game
