#pragma once
// The rules of the dinosaur's contact handler as data: one row per branch, tested in this order on the same
// object, each with the tag it compares exactly, a guard, and the steps it runs in order. Branches that act
// alike (props, vehicles, animals) share plain steps; what only one branch does is a step of its own.
#include <span>
#include <string_view>

namespace game {

enum class ContactGuard {
    Always,
    Free,                  // the object has no rigid body
    CheckerOnLayer15Free,  // the checking collider's object is on layer 15, and the object is free
    CheckerNotOnLayer15,   // the checking collider's object is not on layer 15
};

enum class ContactSound { Blast1, Blast2, Human };

enum class ContactStep {
    Points,           // value: added to the checking collider's score
    Marker,           // a floating reward marker at the object
    Push,             // value: knock-away speed; 0 destroys in place
    PushFlat,         // value: knock-away speed, vertical position frozen
    PushIfFree,       // value: knock-away speed, only while the object has no rigid body
    ChildOn,          // value: index of the child switched on, if the object has it
    ChildOff,         // value: index of the child switched off, if the object has it
    Sound,            // value: the ContactSound the level plays
    TagSecondHit,     // retag the object "SecondHit"
    MoveToLayer15,    // the layer of knocked objects
    StopMover,        // stop its waypoint mover, if any
    StopNavigation,   // switch off its navigation agent and wanderer (when it has an agent) and its animator
    AnimalDies,       // RoamAnim1.CallDied()
    Heal,             // value: health given, up to full health; the pick-up is switched off
    BurstBarrel,      // BarrelBlast.MakeBlast()
    BarrelHurtsDino,  // BarrelBlast.ShotDino()
    CountSoldier,     // the static soldier counter
    DamageSoldier,    // value: SoldierController.RecieveDamage(value)
    SoldierRow,       // the soldier mission row step
    PersonDies,       // walker and agent off, death animation, blood; knocked away and switched off
};
inline constexpr int kContactStepCount = static_cast<int>(ContactStep::PersonDies) + 1;

struct ContactAction {
    ContactStep step;
    int value = 0;
    bool unlessCheckerOnLayer15 = false;  // skipped when the checking collider's object is on layer 15
};

struct ContactBranch {
    int number;  // 1-based, the order in which branches are tested
    std::string_view tag;
    ContactGuard guard;
    std::span<const ContactAction> actions;
};

// Every branch, in the order they are tested.
std::span<const ContactBranch> ContactBranches();

}  // namespace game
