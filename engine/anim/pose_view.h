#pragma once
// How often an animation writes its pose, by where its object stands from the main camera: every frame
// when near and in view, every second or fourth frame farther away, and not at all while out of view.
// Times, fades, events and root motion advance every frame regardless, so a pose written again is exact.
// Without a main camera every pose is written every frame.
#include <cstdint>

#include "engine/math/vec.h"

namespace rexo {

class Camera;

class PoseView {
  public:
    static constexpr float kNear = 60.0f;         // full rate within this distance
    static constexpr float kMiddle = 150.0f;      // every second frame up to here, every fourth beyond
    static constexpr float kModelRadius = 12.0f;  // the largest model's reach around its origin

    // The view of the camera (null: everything wanted every frame).
    static PoseView of(const Camera* camera);

    // Whether the pose of a model at p is written in this frame; `turn` spreads models over the frames.
    bool wants(Vec3 p, uint32_t frame, uint32_t turn) const;

  private:
    bool everything_ = true;
    Vec3 eye_{}, forward_{};
    float cosReach_ = -1;  // cosine of the view's half diagonal angle
    float sinReach_ = 0;
};

}  // namespace rexo
