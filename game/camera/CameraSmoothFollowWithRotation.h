#pragma once
// The level's follow camera: trails a target anchor at a fixed distance, turns with its heading and eases its
// height, on the physics step. Dragging a finger across the middle of the screen orbits the camera and raises
// or lowers it; the drag glides out after release (a gamepad's right stick orbits the same way). At start
// it limits how far layers 8 to 11 are drawn.
//
// The follow keeps its own pose (where the follow rule puts the camera). The camera itself stands on the
// line from the target to that pose, as far out as a sphere swept along the line gets before it meets a
// house, a tree, a vehicle or a knocked piece: it comes in quickly when something stands in the way (at
// once where it would otherwise stand inside it), and glides back out when the way clears. When the target
// itself stands in something, the camera keeps to its own side of the first surface towards the target.
// Knocked pieces never bring it into the dinosaur's own body (the box around the meshes it shows).
#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/math/vec.h"

namespace rexo {
class Transform;
struct Touch;
}  // namespace rexo

namespace game {

class CameraSmoothFollowWithRotation : public rexo::Behaviour {
  public:
    static constexpr float LayerCullDistance = 200;  // layers 8 to 11
    static constexpr float MinHeight = 0, MaxHeight = 10;
    static constexpr float Glide = 0.9f;           // share of the drag velocity kept per step
    static constexpr float CameraRadius = 0.6f;    // of the sphere swept from the target to the camera
    static constexpr float ClearGap = 0.15f;       // kept between that sphere and what it meets
    static constexpr float MinPull = 1.5f;         // the camera comes no closer to the target
    static constexpr float PadPixelsPerStep = 12;  // the drag a fully pushed right stick stands for
    static constexpr float PullInSpeed = 40;  // units a second the camera comes in by, unless it must jump
    static constexpr float PullOutRate = 3;   // share of the way back out per second
    // Houses, trees and vehicles: what the camera keeps out of at any cost.
    static uint32_t SolidMask();

    static rexo::Ref<CameraSmoothFollowWithRotation> Instance;

    std::vector<rexo::Ref<rexo::Transform>> _arrInitialViewList;
    rexo::Ref<rexo::Transform> _tFreeHandView;  // the anchor on the dinosaur
    rexo::Ref<rexo::Transform> target;          // empty until the camera is released
    float distance = 0;
    float height = 0;
    rexo::Vec3 rotationOffSet;  // y: degrees subtracted from the target's heading
    float rotationDamping = 0;
    float heightDamping = 0;
    // The drag region in screen pixels (y from the bottom); a pointer counts only strictly inside.
    float XTouchSwipeLowerLimit = 0, XTouchSwipeHighrLimit = 0, YTouchSwipeLowerLimit = 0,
          YTouchSwipeHigherLimit = 0;
    bool startView = true;   // held; cleared 0.1 s after start
    bool ShownFull = false;  // released; set 0.2 s after that
    bool isSingleTouch = false;
    rexo::Vec3 mv_InitialPos;
    float xDiff = 0, yDiff = 0;
    float xOffset = 0, yOffset = 0;  // orbit and height velocities
    float mf_FreeHandResponse = 0.1f;

    // How far the camera stands from its target now, pulled in or not (negative before it follows).
    float Reach() const { return pulled_; }

    void makeCamMove();
    void shownful();
    void OnFreeHandModeTouch();
    void FollowStep();

  protected:
    void Awake() override { Instance = this; }
    // After a rest (another view, the fly camera) the follow starts again from where the camera stands.
    void OnEnable() override {
        posed_ = false;
        pulled_ = -1;
    }
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

  private:
    // The primary pointer as one physics step sees it.
    struct StepPointer {
        bool present = false, down = false, up = false;
        rexo::Vec3 position;
    };

    void ApplyFollowParameters();
    // How far from `focus` towards `wanted` the camera may stand this step, smoothed.
    float PulledDistance(rexo::Vec3 focus, rexo::Vec3 wanted, float dt);
    float ClearDistance(rexo::Vec3 focus, rexo::Vec3 out, float full, uint32_t mask);
    float BodyClearance(rexo::Vec3 focus, rexo::Vec3 out, float full) const;
    void ApplyLayerCulling();
    void SetDragRegion();
    bool InsideDragRegion(rexo::Vec3 p) const;
    void GlideStep();
    void PadOrbit();
    StepPointer TakeStepPointer();
    static const rexo::Touch* PrimaryTouch();

    // Pointer presses and releases of frames that ran no physics step, kept for the next step.
    bool pendingDown_ = false, pendingUp_ = false;
    uint64_t lastStepFrame_ = UINT64_MAX;
    // The follow's own pose, taken from the camera at the first step.
    bool posed_ = false;
    rexo::Vec3 followPosition_;
    float followHeading_ = 0;
    float pulled_ = -1;  // the camera's distance from the target, < 0 before the first step
};

}  // namespace game
