#pragma once
// The dinosaur's contact handler. Every collider of the dinosaur (its body, further body parts, its
// projectiles) checks what it touches by tag: it scores into its own ScoreInGame and the level's LevelDamage,
// knocks objects away along the dinosaur's movement, shows effects, kills soldiers, people and animals, and
// keeps the level's kill counters. The branches are data (ContactBranches); this class runs them.
//
// `CollionChecker`, `RecieveDamage` and `Is_LeveComplete` are spelled as the rest of the game calls them.
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "game/level/ContactBranches.h"

namespace rexo {
class GameObject;
class Text;
}  // namespace rexo

namespace game {

class DinoCollider : public rexo::Behaviour {
  public:
    static constexpr float kBodyLifetime = 3.0f;  // a knock-away's rigid body is removed this long after

    // The collider created last (every collider and projectile sets it); opponents credit it with their
    // kills.
    static rexo::Ref<DinoCollider> myScript;

    // Kills of the level per opponent kind; the level's task script zeroes all but Count_Boats at its start.
    static inline int Count_Soldier = 0;
    static inline int Count_Tanker = 0;
    static inline int Count_Statue = 0;
    static inline int Count_Boats = 0;
    static inline int Count_Robots = 0;
    static inline int Count_Drones = 0;
    static inline int Count_AttackDinos = 0;
    // Reset at menu start and by the level-complete pages; nothing sets it.
    static inline bool Is_LeveComplete = false;
    // The damage score handed to the level-complete page.
    static inline int DamageScore = 0;
    // The level's one damage score: every collider's points and every kill's score add to it, the damage
    // display shows it and the complete page pays it. Zeroed when a level's colliders are made.
    static inline int LevelDamage = 0;

    // This collider's share of the level's damage score.
    int ScoreInGame = 0;
    // The in-level damage display, on the colliders that show the score.
    rexo::Ref<rexo::Text> Text_ScoreInGame;
    // Blood effect for people, and the last copy made of it.
    rexo::Prefab BloodPart;
    rexo::Ref<rexo::GameObject> BloodClone;
    // Per-collider animal counters; nothing raises them.
    int Count_Stag = 0, Count_Zebra = 0, Count_Sheep = 0, Count_Prasaaurolophs = 0, Count_Apatosaurus = 0,
        Count_Bear = 0, Count_Cow = 0;

    // Adds points to this collider's score and to the level's.
    void AddScore(int points);
    // Handles a contact with Obj: every branch whose tag and guard match, in order.
    void CollionChecker(rexo::GameObject& Obj);
    // A projectile or a barrel blast reached Obj; MainObj (the source) is not used.
    void FromBulletHit(rexo::GameObject& Obj, rexo::GameObject* MainObj);
    // Knock-away: retags obj "SecondHit" and pushes it for speed > 0 along the dinosaur's movement (a rigid
    // body for kBodyLifetime seconds), else retags it "Finish"; switches it off when _remove; refreshes the
    // damage display.
    void ForceObj(float speed, rexo::GameObject& obj, bool _remove, bool noY);
    // Refreshes the target display and completes the level once the mission is fulfilled.
    void TargetCheck();
    // Refreshes one mission row: "Task Completed" in green once remainCount reaches mainCount, else the
    // mission text with ": remainCount/mainCount". Without TickObk nothing happens; Mdata is not used.
    // `TickObk` is spelled as the game names it.
    static void CheckDataObj(rexo::GameObject* TickObk, rexo::Text* TextObj, int remainCount, int mainCount,
                             std::string_view Mdata);

  protected:
    void Awake() override;
    void OnCollisionEnter(const rexo::Collision& collision) override;

  private:
    bool checkerOnKnockedLayer() const;
    bool passes(ContactGuard guard, const rexo::GameObject& obj) const;
    void run(const ContactAction& action, rexo::GameObject& obj);
    void spawnMarker(const rexo::GameObject& obj) const;
    void personDies(rexo::GameObject& person);
    void soldierRow();
};

}  // namespace game
