#pragma once
// The mission of the running city level: the required kills per opponent kind, the time allowed, the target
// total and how much of it is done, and the in-level row that shows each kind's progress. The kill counters
// themselves are DinoCollider's statics.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "game/data/LevelTable.h"

namespace rexo {
class GameObject;
}

namespace game {

class CityTaskScript : public rexo::Behaviour {
  public:
    using Row = rexo::Ref<rexo::GameObject>;
    using Radars = std::vector<rexo::Ref<rexo::GameObject>>;

    static rexo::Ref<CityTaskScript> myScript;

    int CurrentLevel = 0;  // from "CurrentThemeLevelC"
    // Required kills per kind (0 = not required).
    int Count_Soldier = 0, Count_Tanker = 0, Count_Robots = 0, Count_Drones = 0, Count_AttackDinos = 0,
        Count_Statue = 0;
    // Further kinds; no city level requires them. `ElectrcBox`, `Prasaaurolophs` and `GenartorRadars` below
    // are spelled as the game names them.
    int Count_ElectrcBox = 0, Count_Boats = 0, Count_HouseTrailer = 0, Count_Vehicles = 0,
        Count_StreetLight = 0, Count_People = 0, Count_Dumpster = 0, Count_Busstation = 0,
        Count_schoolStuff = 0, Count_fan = 0, Count_OilTankers = 0, Count_damage = 0, Count_Stag = 0,
        Count_Zebra = 0, Count_Sheep = 0, Count_Prasaaurolophs = 0, Count_Apatosaurus = 0, Count_Bear = 0,
        Count_Cow = 0;

    // The in-level mission row of each kind (unset = the level shows none).
    Row TickObj_Statue, TickObj_ElectrcBox, TickObj_Tanker, TickObj_Robots, TickObj_Drone, TickObj_AttackDino,
        TickObj_Boat, TickObj_HouseTrailer, TickObj_Vehicles, TickObj_StreetLight, TickObj_People,
        TickObj_Dumpster, TickObj_Soldier, TickObj_Busstation, TickObj_fan, TickObj_schoolStuff,
        TickObj_OilTankers, TickObj_damage, TickObj_Stag, TickObj_Zebra, TickObj_Sheep,
        TickObj_Prasaaurolophs, TickObj_Apatosaurus, TickObj_Bear, TickObj_Cow;

    int LevelTime = 0;        // seconds allowed
    int TargetCount = 0;      // sum of the required kills
    int TargetCountDone = 0;  // required kills achieved so far
    float min = 0, sec = 0;   // LevelTime split for the preview

    // Map marker sets, each switched on by its operation below (for scene bindings; the game calls none).
    Radars GenartorRadars, BunkRadars, FanRadars, stagRadars, SheepRadars, ZebraRadars, DinoRadars,
        BearRadars, CowRadars;

    void TaskIn() { AssignTask(); }
    void TaskOut() {}
    // Sets up the level's mission from the mission table and fills the preview.
    void AssignTask();

    // The row field that shows a kind's progress.
    Row& TickObjOf(MissionKind kind);
    int RequiredOf(MissionKind kind) const;
    // The kill counter of a kind (DinoCollider's statics).
    static int& KillCounter(MissionKind kind);
    // The mission step of a kill whose counter was just raised: while the level still requires that many of
    // the kind, the kill counts towards the target and the kind's row shows the progress. True if it counted.
    bool CountKill(MissionKind kind);

    void EnableGenratorRadars() { Enable(GenartorRadars); }  // both spellings are the game's
    void EnableBunkRadars() { Enable(BunkRadars); }
    void EnableFanRadars() { Enable(FanRadars); }
    void EnableStagRadars() { Enable(stagRadars); }
    void EnableSheepRadars() { Enable(SheepRadars); }
    void EnableZebraRadars() { Enable(ZebraRadars); }
    void EnableDinoRadars() { Enable(DinoRadars); }
    void EnableBearRadars() { Enable(BearRadars); }
    void EnableCowRadars() { Enable(CowRadars); }

  protected:
    void Awake() override { myScript = this; }

  private:
    static void Enable(const Radars& radars);
    void ClearRows();
    void SetRequirements(const LevelMission& mission);
    void ShowTime();
    void AssignRows(const LevelMission& mission);
};

}  // namespace game
