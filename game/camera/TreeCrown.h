#pragma once
// A tree's leaves, which the level camera may see through (SightLineFade): the crown keeps how far it has
// faded out and hands the fade to its renderer. TreeCrowns keeps the live crowns of a world.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/subsystem.h"
#include "engine/math/vec.h"
#include "engine/render/live_list.h"

namespace rexo {
class MeshRenderer;
class Transform;
class World;
}  // namespace rexo

namespace game {

// What a see-through piece shows once it has faded out by `fadedOut` (0 to 1, eased in and out) to `depth`.
inline float FadedShown(float fadedOut, float depth) {
    return 1 - depth * fadedOut * fadedOut * (3 - 2 * fadedOut);
}

class TreeCrown : public rexo::Component, public rexo::LiveListEntry {
  public:
    // Whether it stands between the camera and the dinosaur now.
    bool InTheWay() const { return inTheWay_; }
    void SetInTheWay(bool on) { inTheWay_ = on; }
    // How far it has faded out, 0 (whole) to 1 (as faded as it gets).
    float FadedOut() const { return fadedOut_; }
    // Moves the fade towards its end by `step` and shows `1 - depth` of the crown at the end, eased.
    void FadeStep(float step, float depth);
    // The renderer's fade now (1 whole).
    float Shown() const;
    // Back to whole at once.
    void Restore();
    // Its renderer's box in the world (centre, half extents); false without one.
    bool Bounds(rexo::Vec3& centre, rexo::Vec3& half) const;
    // Bounds as they were when the crown last moved: cheap, it looks at the renderer only after a move.
    // The leaves' mesh is set once, when the tree is built; a renderer lost since the last move still
    // reads as there, so confirm with Bounds before acting on the answer.
    bool KeptBounds(rexo::Vec3& centre, rexo::Vec3& half);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    rexo::Ref<rexo::MeshRenderer> renderer_;
    const rexo::Transform* at_ = nullptr;  // its own transform, which lives as long as the crown
    uint64_t keptStamp_ = 0;               // at_'s change stamp when the kept bounds were taken
    bool kept_ = false;
    rexo::Vec3 keptCentre_, keptHalf_;
    bool inTheWay_ = false;
    float fadedOut_ = 0;
};

class TreeCrowns final : public rexo::Subsystem {
  public:
    explicit TreeCrowns(rexo::World&) {}
    rexo::LiveList<TreeCrown>& live() { return live_; }

  private:
    rexo::LiveList<TreeCrown> live_;
};

}  // namespace game
