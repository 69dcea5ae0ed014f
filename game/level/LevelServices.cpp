/*
 * Gathers the effects that fights and collisions have on the level: kills, damage, healing, score,
 * sounds and registered contact steps. Callers use free functions, which look up the current
 * level, dinosaur or score keeper at each call and skip the part whose object is absent. A kill
 * runs through one table row that gives its counter, points, sound and mission row.
 */
#include "game/level/LevelServices.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "game/level/CityTaskScript.h"
#include "game/level/DinoCollider.h"
#include "game/level/DinoController.h"
#include "game/level/Dino_Obj.h"
#include "game/level/PlayArea.h"
#include "game/level/Text_Up.h"

namespace game {
namespace {

struct KillRow {
    KillKind kind;
    int* counter;  // DinoCollider's static kill counter of the kind
    int score;
    bool floatingText;
    std::optional<ContactSound> sound;
    std::optional<MissionKind> row;  // the mission row it advances; mail boxes have none in a city level
};

// KillCountStep indexes this table by the value of KillKind and does not compare the kind field,
// so the rows must stay in enum order.
const std::array<KillRow, 7> kKillRows{{
    {KillKind::Tank, &DinoCollider::Count_Tanker, 25, true, ContactSound::Blast2, MissionKind::Tanker},
    {KillKind::Statue, &DinoCollider::Count_Statue, 50, true, ContactSound::Blast1, MissionKind::Statue},
    {KillKind::MailBox, &DinoCollider::Count_Boats, 70, false, std::nullopt, std::nullopt},
    {KillKind::Robot, &DinoCollider::Count_Robots, 100, true, ContactSound::Blast2, MissionKind::Robots},
    {KillKind::Drone, &DinoCollider::Count_Drones, 100, true, ContactSound::Blast2, MissionKind::Drones},
    {KillKind::AttackDino, &DinoCollider::Count_AttackDinos, 100, true, std::nullopt,
     MissionKind::AttackDinos},
    {KillKind::Soldier, &DinoCollider::Count_Soldier, 50, true, ContactSound::Human, MissionKind::Soldier},
}};

// Starts out all null, so a step nobody has registered does nothing when run.
std::array<OpponentStep, kContactStepCount> gOpponentSteps{};

void RefreshHealthBar(const Dino_Obj& dino) {
    DinoController* controller = DinoController::myScript.get();
    if (rexo::Image* bar = controller ? controller->HealthObj_ui.get() : nullptr)
        bar->setFillAmount(dino.DinoHealth / dino.DinoMainHealth);
}

}  // namespace

// Returns true only if the kill advanced a mission. A tank adds 25 points and its text in either
// case, but its blast sounds only when CountKill accepts it; a mail box adds 70 points and returns
// false, having no mission row.
bool KillCountStep(KillKind kind, rexo::Vec3 at) {
    const KillRow& row = kKillRows[static_cast<size_t>(kind)];
    ++*row.counter;
    CreditDamageScore(row.score);
    if (row.floatingText) ShowScoreText(row.score, at);
    CityTaskScript* task = CityTaskScript::myScript.get();
    if (!task || !row.row || !task->CountKill(*row.row)) return false;
    if (row.sound) PlayContactSound(*row.sound);
    return true;
}

void HurtDino(float amount, DinoHurt how) {
    Dino_Obj* dino = Dino_Obj::mee.get();
    if (!dino) return;
    dino->DinoHealth -= amount;
    RefreshHealthBar(*dino);
    PlayArea* level = PlayArea::mYScript.get();
    if (!level) return;
    if (how.bloodFlash) level->Call_BloodEffect();
    // Health is not held at zero: 30 of 100 less a hit of 40 gives -0.1 here, which counts as
    // dead. The bar was refreshed earlier, so it shows the last hit even without a level.
    if (dino->DinoHealth / dino->DinoMainHealth > 0) return;
    if (how.failDelay > 0)
        level->invoke("makeFailForce", how.failDelay, [level] { level->makeFailForce(); });
    else
        level->makeFailForce();
}

void HealDino(float amount) {
    Dino_Obj* dino = Dino_Obj::mee.get();
    if (!dino) return;
    // Capped at full health, so 90 plus 25 out of 100 gives 100 and the bar never gets more than 1
    // from healing.
    dino->DinoHealth = std::min(dino->DinoHealth + amount, dino->DinoMainHealth);
    RefreshHealthBar(*dino);
}

void ShowScoreText(int points, rexo::Vec3 at) {
    if (Text_Up* spawner = Text_Up::myScript.get()) spawner->TextUpClone2(points, at);
}

void CreditDamageScore(int points) {
    if (DinoCollider* credited = DinoCollider::myScript.get()) credited->AddScore(points);
}

void CheckLevelTarget() {
    if (DinoCollider* credited = DinoCollider::myScript.get()) credited->TargetCheck();
}

float SelectedDinoDamage() {
    Dino_Obj* dino = Dino_Obj::mee.get();
    return dino ? dino->MakeDamage : 0.0f;
}

void PlayContactSound(ContactSound sound) {
    PlayArea* level = PlayArea::mYScript.get();
    if (!level) return;
    // The last case takes in whatever is not one of the two blasts, so a new ContactSound needs
    // its own test or it plays the human sound.
    const rexo::Ref<rexo::AudioSource>& source = sound == ContactSound::Blast1   ? level->Sound_Blast1
                                                 : sound == ContactSound::Blast2 ? level->Sound_Blast2
                                                                                 : level->Sound_Human;
    if (rexo::AudioSource* s = source.get()) s->play();
}

void RegisterContactStep(ContactStep step, OpponentStep run) {
    // A later registration for the same step replaces the earlier one.
    gOpponentSteps[static_cast<size_t>(step)] = run;
}

void RunContactStep(ContactStep step, rexo::GameObject& obj, int value) {
    if (OpponentStep run = gOpponentSteps[static_cast<size_t>(step)]) run(obj, value);
}

}  // namespace game
