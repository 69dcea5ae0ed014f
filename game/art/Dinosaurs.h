#pragma once
// The 15 dinosaur bodies (and, from the same generator, the park animals): body plans (stance, size,
// proportions, colours, crests, horns, plates, sails ...), the rigs built from them, their clips, and the
// places on each body that the game uses (chest, head, back, cannon mounts, camera places, collider boxes).
// Models face +z with their feet at y = 0.
#include <array>
#include <string_view>

#include "engine/anim/clip.h"
#include "engine/anim/gaits.h"
#include "engine/math/color.h"
#include "game/art/Rig.h"

namespace game::art {

enum class Stance { Biped, Quadruped };

// Features a body may carry (bits).
enum DinoFeature : unsigned {
    kStripes = 1 << 0,
    kCrest = 1 << 1,
    kDoubleCrest = 1 << 2,
    kTubeCrest = 1 << 3,
    kNoseHorn = 1 << 4,
    kBrowHorns = 1 << 5,
    kFrill = 1 << 6,
    kBigFrill = 1 << 7,
    kPlates = 1 << 8,
    kSail = 1 << 9,
    kDome = 1 << 10,
    kClub = 1 << 11,
    kSpikes = 1 << 12,
    kSpots = 1 << 13,
    kTeeth = 1 << 14,
    kTailSpikes = 1 << 15,
    kAntlers = 1 << 16,  // beasts of the parks share the body plans
    kWool = 1 << 17,
    kEars = 1 << 18,
};

struct DinoPlan {
    std::string_view key;
    Stance stance;
    float hip;              // hip height
    rexo::Vec3 body;        // torso width, height, length
    float neck, neckRaise;  // length and upward angle (degrees)
    float head;             // head length
    float tail;             // tail length
    float arm;              // biped arm length (quadrupeds use full front legs)
    rexo::Color main, belly, accent;
    unsigned features;
};

// Where things sit on a body, in the model's frame (+z forward).
struct DinoAnchors {
    rexo::Vec3 chest, head, mouth, backTop;
    std::array<rexo::Vec3, 3> cannons;
    rexo::Vec3 boundsMin, boundsMax;  // of the whole standing model
    rexo::Vec3 torsoCenter, torsoSize;
    rexo::Vec3 headSize;
    rexo::Vec3 tailCenter, tailSize;
};

struct DinoClips {
    rexo::ClipPtr idle, walk, run, bite, death;
};

constexpr int kDinoPlanCount = 15;
const std::array<DinoPlan, kDinoPlanCount>& DinoPlans();
// The plan with this key, or the first plan.
const DinoPlan& DinoPlanByKey(std::string_view key);

const Rig& DinoRig(const DinoPlan& plan);
// The rig's parts in their rest poses as one mesh (made afresh: the rig's shared meshes drop their vertices).
rexo::MeshData DinoModel(const DinoPlan& plan);
DinoAnchors DinoAnchorsOf(const DinoPlan& plan);
rexo::gait::Limbs DinoLimbs(const DinoPlan& plan);
// biteEvent: the operation called at the snap of the bite ("" for none).
DinoClips DinoClipsOf(const DinoPlan& plan, std::string_view biteEvent = "");

}  // namespace game::art
