#pragma once
// What the bot knows of one opponent, as a player reads it off the screen: its kind, where it stands,
// whether it still lives and whether it has woken (and so hurts the dinosaur, or soon will).
#include <string>

#include "engine/core/object.h"
#include "engine/math/vec.h"

namespace rexo {
class GameObject;
}

namespace game {

enum class FoeKind {
    Soldier,  // dies at a touch of the body
    Armour,   // tanks, rocket launchers, statues, mail boxes: shots only, low
    Robot,    // shots only, fires without looking once awake
    Drone,    // shots only, hovers low, fires without looking once awake and never stops
    Rival,    // shots only, bites within reach
};

struct Foe {
    rexo::Ref<rexo::GameObject> object;
    std::string tag;  // the tag it had when the level began; a kill retags it
    FoeKind kind = FoeKind::Soldier;
    double skipUntil = 0;  // left alone until then (given up)

    // The foe kind of a tag, or false for tags of no opponent.
    static bool KindOf(const std::string& tag, FoeKind& kind);

    bool alive() const;
    // Started: chasing, aiming or shooting; a rival that hunts.
    bool awake() const;
    // A rival in its attack: it bites on, wherever the dinosaur has gone, until the dinosaur comes back
    // within its reach (and it walks again) or kills it.
    bool biting() const;
    // A rocket launcher, which fires without looking.
    bool launcher() const;
    // How near the body may come before a sleeping robot, drone or rival wakes; 0 for the others.
    float wakeDistance() const;
    rexo::Vec3 position() const;
    // Health left, 0..1.
    float health() const;
};

}  // namespace game
