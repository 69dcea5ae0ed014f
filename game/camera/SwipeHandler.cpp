/*
 * Pans the big map by dragging and zooms it by buttons. A press stores the rig's position in
 * offset and clears curScreenPoint, which then gathers movement while DragBegin holds; the rig
 * stands at their sum. SwipeSpeed is derived from the orthographic size, so a wider view pans
 * faster.
 */
#include "game/camera/SwipeHandler.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/camera/LevelLink.h"

namespace game {

using rexo::Input;

void SwipeHandler::Awake() {
    if (bigMapView) SwipeSpeed = 0.02f * bigMapView->orthographicSize();
}

// The pointer's movement reads as the mouse axes do (a mouse drag and a touch drag alike).
void SwipeHandler::Update() {
    if (!bigMapView) return;
    const Input& input = Input::current();
    if (input.touches().empty()) return;
    const rexo::Touch& pointer = input.touches().front();
    rexo::Transform& rig = bigMapView->transform();
    if (pointer.phase == rexo::TouchPhase::Began) {
        currentStartPosition = offset = rig.position();
        curScreenPoint = {};
    }
    if (!LevelLink::DragBegin()) return;
    // Subtracted so that the rig moves against the pointer and the map seems to follow it. Screen
    // y drives world z.
    curScreenPoint.x -= pointer.deltaPosition.x * Input::kMouseAxisPerPixel * SwipeSpeed;
    curScreenPoint.z -= pointer.deltaPosition.y * Input::kMouseAxisPerPixel * SwipeSpeed;
    rig.setPosition(curScreenPoint + offset);
}

void SwipeHandler::Resize(float by) {
    for (rexo::Camera* cam : {bigMapView.get(), bigMap2View.get()})
        if (cam) cam->setOrthographicSize(cam->orthographicSize() + by);
}

void SwipeHandler::ButtonClick(rexo::GameObject& obj) {
    if (!bigMapView) return;
    const float size = bigMapView->orthographicSize();
    // The limit is checked on bigMapView alone, before the step; Resize gives both cameras the
    // same step.
    if (obj.name() == "ZoomIn" && size > MinSize) Resize(-ZoomStep);
    if (obj.name() == "ZoomOut" && size < MaxSize) Resize(ZoomStep);
    if (obj.name() == "ZoomIn" || obj.name() == "ZoomOut")
        SwipeSpeed = 0.03f * bigMapView->orthographicSize();
}

}  // namespace game
