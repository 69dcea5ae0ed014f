/*
 * Loads a level's mission into the running state and advances it kill by kill. AssignTask clears
 * the old rows, zeroes the kill counters, copies the requirements and hands the time, rows and
 * target to the HUD, timer and preview, each of which is skipped when absent. During play
 * CountKill compares a counter that the caller has already raised with its requirement. Both paths
 * find the fields of a kind through one table of member pointers, so a kind is wired up in a
 * single place.
 */
#include "game/level/CityTaskScript.h"

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/level/DinoCollider.h"
#include "game/level/GamePlayScript.h"
#include "game/level/GameTimerHandler.h"
#include "game/level/LevelChoice.h"
#include "game/level/LevelMissionpage.h"
#include "game/level/MissionTexts.h"
#include "game/level/PlayArea.h"

namespace game {

rexo::Ref<CityTaskScript> CityTaskScript::myScript;

namespace {

// Per counted kind: its required count, its mission row and its kill counter.
struct KindFields {
    MissionKind kind;
    // Pointers to members, applied to an instance with this->*, whereas kills points straight at a
    // static counter that outlives any one mission.
    int CityTaskScript::*required;
    CityTaskScript::Row CityTaskScript::*row;
    int* kills;
};

constexpr KindFields kKinds[] = {
    {MissionKind::Soldier, &CityTaskScript::Count_Soldier, &CityTaskScript::TickObj_Soldier,
     &DinoCollider::Count_Soldier},
    {MissionKind::Tanker, &CityTaskScript::Count_Tanker, &CityTaskScript::TickObj_Tanker,
     &DinoCollider::Count_Tanker},
    {MissionKind::Robots, &CityTaskScript::Count_Robots, &CityTaskScript::TickObj_Robots,
     &DinoCollider::Count_Robots},
    {MissionKind::Drones, &CityTaskScript::Count_Drones, &CityTaskScript::TickObj_Drone,
     &DinoCollider::Count_Drones},
    {MissionKind::AttackDinos, &CityTaskScript::Count_AttackDinos, &CityTaskScript::TickObj_AttackDino,
     &DinoCollider::Count_AttackDinos},
    {MissionKind::Statue, &CityTaskScript::Count_Statue, &CityTaskScript::TickObj_Statue,
     &DinoCollider::Count_Statue},
};

const KindFields& FieldsOf(MissionKind kind) {
    for (const KindFields& f : kKinds)
        if (f.kind == kind) return f;
    // A kind without an entry falls back to the first one, Soldier, so the returned reference is
    // always valid.
    return kKinds[0];
}

}  // namespace

CityTaskScript::Row& CityTaskScript::TickObjOf(MissionKind kind) {
    return this->*FieldsOf(kind).row;
}

int CityTaskScript::RequiredOf(MissionKind kind) const {
    return this->*FieldsOf(kind).required;
}

int& CityTaskScript::KillCounter(MissionKind kind) {
    return *FieldsOf(kind).kills;
}

bool CityTaskScript::CountKill(MissionKind kind) {
    const int required = RequiredOf(kind), kills = KillCounter(kind);
    // The caller raises the counter first, so with 2 required the kills that bring it to 1 and 2
    // count and the one that brings it to 3 does not. A kind with 0 required never counts.
    if (required < 1 || kills > required) return false;
    ++TargetCountDone;
    rexo::GameObject* row = TickObjOf(kind).get();
    // The progress text is looked for on the row's child at index 1; a missing row or child is
    // passed on as null, and the kill still counts towards the target.
    rexo::Transform* second = row ? row->transform().child(1) : nullptr;
    DinoCollider::CheckDataObj(row, second ? second->gameObject().getComponent<rexo::Text>() : nullptr, kills,
                               required, "");
    return true;
}

// The order matters: rows are cleared before new ones are assigned, or a kind absent from this
// level would keep its old row, and SetRequirements must come before ShowTime and the target text,
// which read LevelTime and TargetCount.
void CityTaskScript::AssignTask() {
    ClearRows();
    CurrentLevel = LevelChoice::Level();
    for (const KindFields& f : kKinds) *f.kills = 0;  // not Count_Boats

    const LevelMission& mission = LevelTable::Get().level(CurrentLevel).mission;
    SetRequirements(mission);
    ShowTime();
    AssignRows(mission);
    if (PlayArea* level = PlayArea::mYScript.get())
        if (rexo::Text* target = level->Text_TargetCount.get())
            target->text = MissionTexts::Target(TargetCountDone, TargetCount);
    if (LevelMissionpage* preview = LevelMissionpage::mee.get()) preview->TasksinLevel(CurrentLevel);
}

void CityTaskScript::ClearRows() {
    for (Row* row :
         {&TickObj_Statue, &TickObj_ElectrcBox, &TickObj_Tanker, &TickObj_Robots, &TickObj_Drone,
          &TickObj_AttackDino, &TickObj_Boat, &TickObj_HouseTrailer, &TickObj_Vehicles, &TickObj_StreetLight,
          &TickObj_People, &TickObj_Dumpster, &TickObj_Soldier, &TickObj_Busstation, &TickObj_damage})
        row->reset();
    // The preview's icon list is emptied here because AssignRows only appends to it.
    if (LevelMissionpage* preview = LevelMissionpage::mee.get()) preview->MyLevelMissionSprite.clear();
}

void CityTaskScript::SetRequirements(const LevelMission& mission) {
    Count_Soldier = mission.Count_Soldier;
    Count_Tanker = mission.Count_Tanker;
    Count_Robots = mission.Count_Robots;
    Count_Drones = mission.Count_Drones;
    Count_AttackDinos = mission.Count_AttackDinos;
    // LevelMission has no statue count, so this is zeroed by hand and statue kills never count
    // towards the target.
    Count_Statue = 0;
    LevelTime = mission.LevelTime;
    TargetCount = mission.TargetCount;
}

void CityTaskScript::ShowTime() {
    if (GameTimerHandler* timer = GameTimerHandler::myScript.get())
        timer->mf_LevelCompleteTimer = static_cast<float>(LevelTime);
    // Integer division keeps both parts whole: 250 seconds become 4 minutes and 10 seconds.
    min = static_cast<float>(LevelTime / 60);
    sec = static_cast<float>(LevelTime % 60);
    if (LevelMissionpage* preview = LevelMissionpage::mee.get())
        if (rexo::Text* time = preview->MissionTime_txt.get())
            time->text = MissionTexts::PreviewTime(LevelTime);
}

void CityTaskScript::AssignRows(const LevelMission& mission) {
    LevelMissionpage* preview = LevelMissionpage::mee.get();
    GamePlayScript* hud = GamePlayScript::mee.get();
    // Row order decides both the preview's icon order and which HUD slot a kind gets: the kind in
    // Rows[0] writes its progress into MissionsObj_ui[0]. RowCount must not exceed 4, the size of
    // Rows.
    for (int row = 0; row < mission.RowCount; ++row) {
        const MissionKind kind = mission.Rows[row];
        if (preview) preview->MyLevelMissionSprite.push_back(preview->IconOf(kind));
        // Without a HUD the kind's row is left unset, which CountKill accepts.
        TickObjOf(kind) = hud ? hud->MissionsObj_ui[row] : Row{};
    }
}

void CityTaskScript::Enable(const Radars& radars) {
    for (const auto& radar : radars)
        if (radar) radar->setActive(true);
}

}  // namespace game
