/*
 * Copies the positions of a list of transforms into a line renderer, sizing the line in Start and
 * refilling it in Update.
 */
#include "game/level/LineDraw_Tevo.h"

#include "engine/core/transform.h"
#include "engine/render/line_renderer.h"
#include "game/level/DinoController.h"

namespace game {

void LineDraw_Tevo::Start() {
    if (const DinoController* dino = DinoController::myScript.get()) LineObj = dino->LineObjM;
    if (LineObj) LineObj->setPositionCount(static_cast<int>(pathobjects.size()));
}

void LineDraw_Tevo::Update() {
    rexo::LineRenderer* line = LineObj.get();
    if (!line) return;
    // A missing point is skipped, not closed up: the later points keep their own indices.
    for (size_t i = 0; i < pathobjects.size(); ++i)
        if (const rexo::Transform* point = pathobjects[i].get())
            line->setPosition(static_cast<int>(i), point->position());
}

}  // namespace game
