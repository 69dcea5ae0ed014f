#pragma once
// How often an animation writes its pose, by where its object stands from the cameras that draw it: every
// frame when near a perspective camera, every second or fourth frame farther away or seen only by a map
// (orthographic) camera, and not at all where no camera draws it: out of every view, beyond its layer's
// culling distance, or on a layer no camera draws. Times, fades, events and root motion advance every frame
// regardless, so a pose written again is exact. Without any camera every pose is written every frame.
#include <cstdint>
#include <vector>

#include "engine/math/vec.h"
#include "engine/render/camera_view.h"

namespace rexo {

class Camera;
class World;

class PoseView {
  public:
    static constexpr float kNear = 60.0f;         // full rate within this distance
    static constexpr float kMiddle = 150.0f;      // every second frame up to here, every fourth beyond
    static constexpr float kModelRadius = 12.0f;  // the largest model's reach around its origin
    static constexpr int kMapInterval = 4;        // a map camera draws models a few pixels wide

    // The views of the world's live cameras that draw any of `layers` (a mask of layer bits).
    static PoseView of(World& world, uint32_t layers = ~0u);
    static PoseView of(const std::vector<Camera*>& cameras, uint32_t layers = ~0u);

    // Frames from one write of the pose to the next for a model on `layer` with its origin at p: 1, 2 or 4;
    // 0 when no camera draws it.
    int interval(int layer, Vec3 p) const;
    // Whether a model written every `interval` frames is due in this frame; `turn` spreads models over the
    // frames.
    static bool due(int interval, uint32_t frame, uint32_t turn) {
        return interval > 0 && (frame + turn) % static_cast<uint32_t>(interval) == 0;
    }

  private:
    bool everything_ = true;
    std::vector<CameraView> views_;
};

}  // namespace rexo
