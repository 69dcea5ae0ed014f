#include "game/camera/CameraSmoothFollowWithRotation.h"

#include <array>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/math/quat.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/time/time.h"

namespace game {

using rexo::Input;
using rexo::Quat;
using rexo::Time;
using rexo::Touch;
using rexo::TouchPhase;
using rexo::Vec3;
namespace mathf = rexo::mathf;

rexo::Ref<CameraSmoothFollowWithRotation> CameraSmoothFollowWithRotation::Instance;

void CameraSmoothFollowWithRotation::Start() {
    _arrInitialViewList = {};
    ApplyLayerCulling();
    SetDragRegion();
    invoke("makeCamMove", 0.1f, [this] { makeCamMove(); });
    ApplyFollowParameters();
}

void CameraSmoothFollowWithRotation::ApplyLayerCulling() {
    auto* camera = getComponent<rexo::Camera>();
    if (!camera) return;
    std::array<float, rexo::Camera::kLayers> distances{};
    for (int layer = 8; layer <= 11; ++layer) distances[layer] = LayerCullDistance;
    camera->setLayerCullDistances(distances);
}

// Pixel bounds in whole pixels where the rule divides.
void CameraSmoothFollowWithRotation::SetDragRegion() {
    const rexo::Screen& screen = world().subsystem<rexo::Screen>();
    const int w = screen.width(), h = screen.height();
    XTouchSwipeLowerLimit = static_cast<float>(w / 10);
    XTouchSwipeHighrLimit = static_cast<float>(w - w / 9);
    YTouchSwipeLowerLimit = h * 0.125f;
    YTouchSwipeHigherLimit = static_cast<float>(h - h / 10);
}

void CameraSmoothFollowWithRotation::makeCamMove() {
    startView = false;
    rexo::log::info("camera", "can move now.....");
    invoke("shownful", 0.2f, [this] { shownful(); });
}

void CameraSmoothFollowWithRotation::shownful() {
    ShownFull = true;
    ApplyFollowParameters();
}

void CameraSmoothFollowWithRotation::ApplyFollowParameters() {
    target = _tFreeHandView;
    distance = 15;
    height = 5.5f;
    rotationOffSet = {0, 10, 0};
    rotationDamping = 3;
    heightDamping = 2;
}

void CameraSmoothFollowWithRotation::FixedUpdate() {
    if (startView || !target || !ShownFull) return;
    OnFreeHandModeTouch();
    FollowStep();
}

void CameraSmoothFollowWithRotation::Update() {
    // A frame can run no physics step (the frame rate is above the step rate): keep its edges.
    if (lastStepFrame_ == Time::frameCount()) return;
    if (const Touch* t = PrimaryTouch()) {
        pendingDown_ = pendingDown_ || t->phase == TouchPhase::Began;
        pendingUp_ = pendingUp_ || t->phase == TouchPhase::Ended;
    }
}

// The first finger that is not on an interface element (the joystick's finger steers, it does not orbit).
const Touch* CameraSmoothFollowWithRotation::PrimaryTouch() {
    const Input& input = Input::current();
    for (const Touch& t : input.touches())
        if (!input.isPointerOverInterface(t.fingerId)) return &t;
    return nullptr;
}

CameraSmoothFollowWithRotation::StepPointer CameraSmoothFollowWithRotation::TakeStepPointer() {
    const bool firstStepOfFrame = lastStepFrame_ != Time::frameCount();
    lastStepFrame_ = Time::frameCount();
    StepPointer p;
    p.down = pendingDown_;
    p.up = pendingUp_;
    pendingDown_ = pendingUp_ = false;
    if (const Touch* t = PrimaryTouch()) {
        p.present = true;
        p.position = {t->position.x, t->position.y, 0};
        p.down = p.down || (firstStepOfFrame && t->phase == TouchPhase::Began);
        p.up = p.up || (firstStepOfFrame && t->phase == TouchPhase::Ended);
    }
    return p;
}

bool CameraSmoothFollowWithRotation::InsideDragRegion(Vec3 p) const {
    return p.x > XTouchSwipeLowerLimit && p.x < XTouchSwipeHighrLimit && p.y > YTouchSwipeLowerLimit &&
           p.y < YTouchSwipeHigherLimit;
}

void CameraSmoothFollowWithRotation::OnFreeHandModeTouch() {
    const StepPointer pointer = TakeStepPointer();
    if (!pointer.present || !InsideDragRegion(pointer.position)) {
        isSingleTouch = false;
        GlideStep();
        return;
    }
    if (pointer.down) {
        rexo::log::info("camera", "....click....!");
        isSingleTouch = true;
        mv_InitialPos = pointer.position;
    } else if (pointer.up) {
        isSingleTouch = false;
        GlideStep();
        return;
    }
    if (isSingleTouch) {
        xDiff = pointer.position.x - mv_InitialPos.x;
        yDiff = pointer.position.y - mv_InitialPos.y;
        mv_InitialPos = pointer.position;
        // Smaller movements keep the previous velocity, which keeps gliding.
        if (std::fabs(xDiff) > 0.001f) xOffset = xDiff * mf_FreeHandResponse;
        if (std::fabs(yDiff) > 0.001f) yOffset = yDiff * mf_FreeHandResponse;
    }
    GlideStep();
}

void CameraSmoothFollowWithRotation::GlideStep() {
    xOffset *= Glide;
    yOffset *= Glide;
    rotationOffSet.y -= xOffset;
    rotationOffSet.x = 0;
    height = mathf::clamp(height - yOffset, MinHeight, MaxHeight);
}

void CameraSmoothFollowWithRotation::FollowStep() {
    const float dt = Time::fixedDeltaTime();
    rexo::Transform& cam = transform();
    const Vec3 targetPosition = target->position();

    const float wantedHeading = target->eulerAngles().y - rotationOffSet.y;
    const float wantedHeight = targetPosition.y + height;
    const float newHeight = mathf::lerp(cam.position().y, wantedHeight, heightDamping * dt);
    const float newHeading = mathf::lerpAngle(cam.eulerAngles().y, wantedHeading, rotationDamping * dt);

    Vec3 position = targetPosition + Quat::euler(0, newHeading, 0) * Vec3(0, 0, -distance);
    position = Vec3::lerp(position, targetPosition + Vec3(0, distance, 0), mathf::clamp01(dt * 0.5f));
    position.y = newHeight;
    cam.setPosition(position);
    cam.lookAt(targetPosition);
}

}  // namespace game
