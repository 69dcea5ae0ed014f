#pragma once
// The park animals (stag, zebra, sheep, bear, cow) and the two young dinosaurs. Each is a living rig that the
// clips "WalkNew", "RunNew" and "DieNew" animate, and a dead body lying on its side: the animal's model holds
// the living body as child 0 and the dead one as child 1.
#include "game/art/Dinosaurs.h"
#include "game/common/Kinds.h"

namespace game::art {

struct AnimalLook {
    const DinoPlan* plan;  // the body plan the rig is built from
    float scale;           // the rig's size on the model
};

AnimalLook AnimalLookOf(AnimalKind kind);
// The clips of the model (by state name), scaled to the animal.
struct AnimalClips {
    rexo::ClipPtr walk, run, die;
};
AnimalClips AnimalClipsOf(AnimalKind kind);
// The dead body as one mesh, lying on its side in the model's frame, with a blood pool.
std::shared_ptr<rexo::Mesh> DeadAnimalMesh(AnimalKind kind);

}  // namespace game::art
