#pragma once
// The kinds of things the art kit can make and the city plan places. Each kind has one model (with variants
// of colour or shape) and, in the scene, one contact tag.
namespace game {

enum class PropKind {
    StreetLight,
    TreePalm,
    TreeBig,
    TreeTall,
    TreeFat,
    Bench,
    ChairWood,
    GarbageCan,
    GarbageBag,
    BoxPaper,
    RoadBarrier,
    WoodFence,
    IronFence,
    BrickWall,
    Hydrant,
    Barrel,
    ElectricBox,
    MailBox,
    BusStation,
    Container,
    Dumpster,
    Fan,
    Statue,
    HealthPickup,
    Rubble,
    Swing,
    Slide,
    Seesaw,
    SchoolDesk,
    Count
};

enum class BuildingStyle { Cottage, Townhouse, Shop, Tower, School };

enum class VehicleKind { Car, Taxi, Van, PoliceCar, Bus, OilTanker, SchoolBus, Boat, Count };

enum class AnimalKind { Stag, Zebra, Sheep, Bear, Cow, DinoChild1, DinoChild2, Count };

enum class OpponentKind {
    Soldier,
    Tank,
    RocketLauncher,
    Robot,
    Drone,
    RivalDino,
    Jeep,
    GunTower,
    Turret,
    Count
};

}  // namespace game
