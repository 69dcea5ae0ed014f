/*
 * Pans a map camera with the first touch in the list: a press stores the base position and clears
 * the running sum, and later frames add to that sum.
 */
#include "game/level/MoveMap.h"

#include "engine/core/transform.h"
#include "engine/input/input.h"

namespace game {

using rexo::Input;

void MoveMap::Start() {
    currentStartPosition = transform().position();
}

void MoveMap::Update() {
    const Input& input = Input::current();
    if (input.touches().empty()) {
        dragging_ = false;
        return;
    }
    const rexo::Touch& pointer = input.touches().front();
    if (pointer.phase == rexo::TouchPhase::Began) {
        offset = transform().position();
        curScreenPoint = {};
        dragging_ = true;
    }
    if (!dragging_) return;
    // The release frame still applies its last movement below; only the next frame finds the flag
    // cleared.
    if (pointer.phase == rexo::TouchPhase::Ended) dragging_ = false;
    curScreenPoint.x -= pointer.deltaPosition.x * Input::kMouseAxisPerPixel * DragFactor;
    curScreenPoint.z -= pointer.deltaPosition.y * Input::kMouseAxisPerPixel * DragFactor;
    if (bigMapView) bigMapView->setPosition(offset + curScreenPoint);
}

}  // namespace game
