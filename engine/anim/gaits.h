#pragma once
// Ready-made clips for the procedural rigs of dinosaurs, soldiers, robots, animals and people, parameterised
// by the names of the rig's limbs. Limbs hang along −y and the model faces +z; a limb the rig lacks is
// skipped.
//
//   gait::Limbs rex{.leftArm = "ClawL", .rightArm = "ClawR", .tail = {"Tail1", "Tail2", "Tail3"}, .size = 4};
//   player.addClip("WalkNew", share(gait::biped(rex, gait::walk())));
#include <string>
#include <vector>

#include "engine/anim/clip.h"

namespace rexo::gait {

struct Limbs {
    std::string body = "Body";  // the torso: bobs, leans and falls
    std::string head = "Head";
    std::string jaw = "Jaw";
    std::string leftLeg = "LegL", rightLeg = "LegR";  // a biped's legs, a quadruped's hind legs
    std::string leftArm = "ArmL", rightArm = "ArmR";  // a biped's arms, a quadruped's front legs
    std::vector<std::string> tail = {"Tail"};         // segments from the root outwards
    float size = 1.0f;                                // hip height in units; scales lifts and drops
};

struct Stride {
    float length = 1.0f;    // seconds per cycle of two steps
    float legSwing = 25;    // degrees each way
    float armSwing = 12;    // degrees each way (bipeds)
    float bob = 0.04f;      // body lift per step, in sizes
    float lean = 0;         // forward lean of the body, degrees
    float sway = 8;         // tail sway, degrees
    bool trot = false;      // quadrupeds: diagonal pairs instead of the four-beat walk
    std::string step = "";  // operation called at every footfall ("" for none)
};

Stride walk();
Stride run();

// Looping gaits.
Clip biped(const Limbs& limbs, const Stride& stride = walk());
Clip quadruped(const Limbs& limbs, const Stride& stride = walk());
// Slow breathing with a glance around; loops.
Clip idle(const Limbs& limbs, float length = 3.0f);
// Rears up with the jaw open, snaps forward and shuts it; loops, calling `event` at the snap.
Clip bite(const Limbs& limbs, float length = 0.8f, std::string event = "");
// Arms held forward, kicking back at each shot; loops, calling `event` as the shot goes off.
Clip shoot(const Limbs& limbs, float length = 0.5f, std::string event = "");
// Topples onto its side (side +1 to the right, −1 to the left) and stays down; one-shot. `slide` is a root
// displacement in the object's own frame, applied when root motion is on.
Clip deathFall(const Limbs& limbs, float length = 1.2f, float side = 1.0f, Vec3 slide = {});
// A gun barrel kicks back along −z and returns; one-shot, calling `event` as it fires.
Clip recoil(std::string bone, float distance, float length = 0.3f, std::string event = "");

ClipPtr share(Clip clip);

}  // namespace rexo::gait
