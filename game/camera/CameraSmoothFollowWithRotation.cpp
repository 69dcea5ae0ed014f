#include "game/camera/CameraSmoothFollowWithRotation.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/math/quat.h"
#include "engine/physics/collision_layers.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "game/camera/BodyClearance.h"
#include "game/camera/LevelLink.h"
#include "game/common/Layers.h"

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
    PadOrbit();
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

// A gamepad's right stick orbits as a steady drag does; released, it glides out like a drag.
void CameraSmoothFollowWithRotation::PadOrbit() {
    const Input& input = Input::current();
    const float x = input.axis("Camera X"), y = input.axis("Camera Y");
    if (x != 0) xOffset = x * PadPixelsPerStep * mf_FreeHandResponse;
    if (y != 0) yOffset = y * PadPixelsPerStep * mf_FreeHandResponse;
}

void CameraSmoothFollowWithRotation::GlideStep() {
    xOffset *= Glide;
    yOffset *= Glide;
    rotationOffSet.y -= xOffset;
    rotationOffSet.x = 0;
    height = mathf::clamp(height - yOffset, MinHeight, MaxHeight);
}

// What the camera keeps out of at any cost; the city's edge walls are invisible and stay out.
uint32_t CameraSmoothFollowWithRotation::SolidMask() {
    return rexo::layerBit(kLayerVehicles) | rexo::layerBit(kLayerTrees) | rexo::layerBit(kLayerHouses);
}

void CameraSmoothFollowWithRotation::FollowStep() {
    const float dt = Time::fixedDeltaTime();
    rexo::Transform& cam = transform();
    const Vec3 targetPosition = target->position();
    if (!posed_) {
        followPosition_ = cam.position();
        followHeading_ = cam.eulerAngles().y;
        posed_ = true;
    }

    const float wantedHeading = target->eulerAngles().y - rotationOffSet.y;
    const float wantedHeight = targetPosition.y + height;
    const float newHeight = mathf::lerp(followPosition_.y, wantedHeight, heightDamping * dt);
    const float newHeading = mathf::lerpAngle(followHeading_, wantedHeading, rotationDamping * dt);

    Vec3 position = targetPosition + Quat::euler(0, newHeading, 0) * Vec3(0, 0, -distance);
    position = Vec3::lerp(position, targetPosition + Vec3(0, distance, 0), mathf::clamp01(dt * 0.5f));
    position.y = newHeight;
    followPosition_ = position;
    // The heading the camera would have looking at the target from the follow's pose.
    const Vec3 look = targetPosition - position;
    if (look.x != 0 || look.z != 0) followHeading_ = std::atan2(look.x, look.z) * 57.2957795f;

    const Vec3 out = position - targetPosition;
    const float length = out.length();
    cam.setPosition(length > 0
                        ? targetPosition + out * (PulledDistance(targetPosition, position, dt) / length)
                        : position);
    cam.lookAt(targetPosition);
}

// How far out from `focus` along `out` (of length `full`) a sphere gets before something on `mask`.
float CameraSmoothFollowWithRotation::ClearDistance(Vec3 focus, Vec3 out, float full, uint32_t mask) {
    auto& physics = world().subsystem<rexo::PhysicsWorld>();
    rexo::RaycastHit hit;
    if (full <= MinPull) return full;
    if (!physics.checkSphere(focus, CameraRadius, mask)) {
        if (physics.sphereCast(focus, CameraRadius, out, full, hit, mask))
            return std::max(hit.distance - ClearGap, MinPull);
    } else if (physics.sphereCast(focus + out, CameraRadius, -out, full, hit, mask)) {
        // The target itself stands in something (a wall it presses against): the camera keeps to the
        // near side of the first surface between it and the target.
        return full - std::max(hit.distance - ClearGap, 0.0f);
    }
    return full;
}

// How far out the camera must stand to be clear of the dinosaur's own body.
float CameraSmoothFollowWithRotation::BodyClearance(Vec3 focus, Vec3 out, float full) const {
    const rexo::Transform* body = LevelLink::DinoBody();
    if (!body || full <= 0) return 0;
    return BodyBox::Of(*body).ClearAlong(focus, out / full, CameraRadius + ClearGap);
}

float CameraSmoothFollowWithRotation::PulledDistance(Vec3 focus, Vec3 wanted, float dt) {
    const Vec3 out = wanted - focus;
    const float full = out.length();
    // Houses, trees and vehicles pull the camera in as far as they must; knocked pieces (they tumble about
    // the dinosaur's feet) only as far as its body lets it come (the body is measured only when one is in
    // the way: it never reaches beyond `full`).
    const float solid = ClearDistance(focus, out, full, SolidMask());
    float knocked = ClearDistance(focus, out, full, rexo::layerBit(kLayerKnocked));
    if (knocked < full) knocked = std::max(knocked, std::min(BodyClearance(focus, out, full), full));
    const float clear = std::min(solid, knocked);
    // In quickly (at once where the camera would stand inside something), back out gently; never further
    // than the follow's own pose.
    if (pulled_ < 0) {
        pulled_ = clear;
    } else if (clear < pulled_) {
        const float step = std::max(clear, pulled_ - PullInSpeed * dt);
        const Vec3 at = focus + out * (step / std::max(full, 1e-4f));
        const bool inside =
            world().subsystem<rexo::PhysicsWorld>().checkSphere(at, CameraRadius, SolidMask());
        pulled_ = inside ? clear : step;
    } else {
        pulled_ += (clear - pulled_) * mathf::clamp01(PullOutRate * dt);
    }
    pulled_ = std::min(pulled_, full);
    return pulled_;
}

}  // namespace game
