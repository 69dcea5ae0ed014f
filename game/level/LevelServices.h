#pragma once
// What the level offers the opponents: the steps every opponent kind runs (the kill count step, hurting the
// dinosaur, the floating score text, the level completion test) and a place for the contact steps that act
// on an opponent's own behaviours, which each opponent kind registers at start-up. The level never includes
// the opponents; they reach it through this header.
#include "engine/math/vec.h"
#include "game/level/ContactBranches.h"

namespace rexo {
class GameObject;
}

namespace game {

// The opponent kinds of the kill count step, one row of its table each.
enum class KillKind { Tank, Statue, MailBox, Robot, Drone, AttackDino, Soldier };

// The kill count step of a dying opponent of `kind` at `at`: raises the kind's kill counter (DinoCollider's
// statics), credits the kind's score, shows the floating score text when the kind has one and, while the
// level still requires that many of the kind, plays the kind's sound and advances its mission row. True
// when the kill counted towards the mission.
bool KillCountStep(KillKind kind, rexo::Vec3 at);

struct DinoHurt {
    bool bloodFlash = true;  // the full-screen blood overlay flashes
    float failDelay = 0;     // seconds from the health running out to PlayArea.makeFailForce()
};
// Takes `amount` from the selected dinosaur's health and refreshes the health bar; with `bloodFlash` the
// blood overlay flashes. When no health is left the level fails `failDelay` seconds later (at once for 0).
// Without a dinosaur nothing happens.
void HurtDino(float amount, DinoHurt how = {});

// Adds health to the selected dinosaur, capped at its full health, and refreshes the health bar.
void HealDino(float amount);

// The floating score text of the level (Text_Up) at a world position.
void ShowScoreText(int points, rexo::Vec3 at);
// Adds points to the level's one damage score (credited to the collider made last, as its share).
void CreditDamageScore(int points);
// The level completion test, after a kill.
void CheckLevelTarget();
// The damage the selected dinosaur deals per hit (0 without a dinosaur).
float SelectedDinoDamage();
// Plays one of the level's sounds, if the level has it.
void PlayContactSound(ContactSound sound);

// The opponent's share of a contact step: AnimalDies, BurstBarrel, BarrelHurtsDino and DamageSoldier are
// wholly the opponent's; PersonDies and StopNavigation let it switch off its walker or wanderer first.
using OpponentStep = void (*)(rexo::GameObject& obj, int value);
void RegisterContactStep(ContactStep step, OpponentStep run);
// Runs the registered share of a step on obj; nothing when no opponent kind registered one.
void RunContactStep(ContactStep step, rexo::GameObject& obj, int value);

}  // namespace game
