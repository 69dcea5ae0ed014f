/*
 * Holds a body plan and a scale for each animal kind and derives its look, its movement clips and
 * its dead body from them. The kind's number indexes both tables, so their rows must stay in the
 * order of AnimalKind. Clips and dead mesh are made at the plan's own size; the scale is handed
 * out separately by AnimalLookOf and has to be applied to the model.
 */
#include "game/art/Animals.h"

#include <cmath>
#include <string>

#include "engine/math/quat.h"
#include "game/art/MeshCache.h"
#include "game/art/Palette.h"

namespace game::art {
namespace {

using palette::rgb;
constexpr Stance Q = Stance::Quadruped, B = Stance::Biped;

// clang-format off
const DinoPlan kBeasts[] = {
    {"stag",  Q, 1.3f, {0.8f, 0.9f, 1.7f}, 0.8f, 60, 0.6f, 0.3f, 0, rgb(170, 112, 70), rgb(236, 214, 180), rgb(230, 214, 180), kEars | kAntlers},
    {"zebra", Q, 1.3f, {0.9f, 1.0f, 1.8f}, 0.8f, 50, 0.7f, 0.5f, 0, rgb(240, 240, 236), rgb(240, 240, 236), rgb(40, 40, 44),   kEars | kStripes},
    {"sheep", Q, 0.7f, {0.9f, 0.8f, 1.2f}, 0.3f, 30, 0.4f, 0.2f, 0, rgb(70, 64, 60),    rgb(246, 242, 232), rgb(250, 248, 240), kEars | kWool},
    {"bear",  Q, 1.1f, {1.4f, 1.3f, 2.2f}, 0.4f, 15, 0.7f, 0.2f, 0, rgb(120, 80, 52),   rgb(150, 104, 70),  rgb(60, 40, 30),    kEars},
    {"cow",   Q, 1.2f, {1.2f, 1.2f, 2.2f}, 0.5f, 20, 0.7f, 0.8f, 0, rgb(246, 244, 236), rgb(250, 200, 200), rgb(50, 44, 44),    kEars | kSpots | kBrowHorns},
    {"babyduck", B, 3.0f, {2.0f, 2.2f, 4.0f}, 1.6f, 35, 1.9f, 4.0f, 1.4f, rgb(236, 170, 80), rgb(250, 236, 200), rgb(120, 170, 220), kTubeCrest},
    {"babyneck", Q, 3.8f, {2.8f, 3.0f, 5.0f}, 5.0f, 50, 1.5f, 5.0f, 0, rgb(140, 180, 120), rgb(226, 236, 200), rgb(90, 130, 90), kSpots},
};
// clang-format on
constexpr float kScales[] = {1, 1, 1, 1, 1, 0.32f, 0.26f};
// A new kind does not compile until kBeasts has its row; kScales needs an entry at the same
// position.
static_assert(std::size(kBeasts) == static_cast<size_t>(AnimalKind::Count));

}  // namespace

// The kind is used as an index without a check, so Count must not be passed.
AnimalLook AnimalLookOf(AnimalKind kind) {
    auto i = static_cast<size_t>(kind);
    return {&kBeasts[i], kScales[i]};
}

AnimalClips AnimalClipsOf(AnimalKind kind) {
    AnimalLook look = AnimalLookOf(kind);
    DinoClips dino = DinoClipsOf(*look.plan);
    // The clips move parts by offsets sized to the plan; the model's scale shrinks them with the body.
    return {dino.walk, dino.run, dino.death};
}

std::shared_ptr<rexo::Mesh> DeadAnimalMesh(AnimalKind kind) {
    AnimalLook look = AnimalLookOf(kind);
    return CachedMesh("animal.dead." + std::string(look.plan->key), [look] {
        rexo::MeshData body = DinoModel(*look.plan);
        rexo::MeshData out;
        float halfWidth = look.plan->body.x * 0.5f;
        // The roll about z lays the body on its flank, and raising it by half its width brings
        // that flank to the ground: 0.4 for the stag, which is 0.8 wide.
        out.append(body, rexo::Mat4::trs({0, halfWidth, 0}, rexo::Quat::euler(0, 0, 90), rexo::Vec3::one()));
        rexo::MeshData pool = rexo::meshkit::cylinder(look.plan->body.z * 0.6f, 0.04f, rgb(140, 20, 24), 10);
        // The pool is 0.04 thick, so its centre at 0.02 puts its underside on the ground.
        out.append(pool, rexo::Mat4::trs({0, 0.02f, 0}, {}, {1, 1, 1.4f}));
        return out;
    });
}

}  // namespace game::art
