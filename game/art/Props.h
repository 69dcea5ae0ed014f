#pragma once
// The models of everything small in the city: street furniture, trees, yard things, fences, pick-ups and the
// school's playground. A model is a mesh on the prop's own object plus child parts in a fixed order, because
// the contact handler switches children by position (a dumpster's child 0 is its broken look and child 1
// its intact one; a fan's child 1 is its rotor). Sizes are in world units; models face +z, feet at y = 0.
#include "engine/math/vec.h"
#include "game/art/Rig.h"
#include "game/common/Kinds.h"

namespace game::art {

struct PropModel {
    std::shared_ptr<rexo::Mesh> mesh;  // on the prop's own object; may be null
    Rig children;                      // child 0, 1, ... of the prop
    rexo::Vec3 colliderSize{1, 1, 1};
    rexo::Vec3 colliderCenter{0, 0.5f, 0};
    bool shadow = false;
};

// Models come in a few variants (colours, shapes); any variant number is folded into them.
const PropModel& PropModelOf(PropKind kind, int variant = 0);

// Names of the parts that other code looks for.
inline constexpr const char* kPartBroken = "Broken";
inline constexpr const char* kPartIntact = "Intact";
inline constexpr const char* kPartRotor = "Rotor";
inline constexpr const char* kPartArrow = "BlastArrow";  // the marker over an explosive
inline constexpr const char* kPartBlast = "Blast";       // the explosion effect of an explosive
inline constexpr const char* kPartBody = "Body";
inline constexpr const char* kPartCrown = "Crown";  // a tree's leaves (child 0), apart from its trunk

// The red marker arrow that hangs over an explosive.
std::shared_ptr<rexo::Mesh> BlastArrowMesh();
// Pick-ups (they stand on their root, about a unit up) and the heavy crate with the boxes it throws.
std::shared_ptr<rexo::Mesh> CoinPickupMesh();
std::shared_ptr<rexo::Mesh> EnergyPickupMesh();
std::shared_ptr<rexo::Mesh> BlastCrateMesh();  // 2.4 units a side, standing on y = 0
std::shared_ptr<rexo::Mesh> RdxBoxMesh();      // 1.1 units a side, centred

}  // namespace game::art
