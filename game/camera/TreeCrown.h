#pragma once
// A tree's leaves, which the level camera may see through (SightLineFade): the crown keeps how far it has
// faded out and hands the fade to its renderer. TreeCrowns keeps the live crowns of a world.
#include <cstdint>
#include <vector>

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
    void SetInTheWay(bool on);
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

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class TreeCrowns;
    rexo::Ref<rexo::MeshRenderer> renderer_;
    bool inTheWay_ = false;
    float fadedOut_ = 0;
    int sight_ = -1;  // its entry in TreeCrowns::sights() while it is live
};

// What the sight line reads of a live crown every frame, kept side by side with the others so that a pass
// over all of them touches little memory: the crown's bounds as they were when it last moved (the leaves'
// mesh is set once, when the tree is built) and whether it is in the way.
struct CrownSight {
    TreeCrown* crown = nullptr;
    const rexo::Transform* at = nullptr;  // the crown's transform, which lives as long as the crown
    uint64_t stamp = 0;                   // at's change stamp when the bounds were taken
    bool hasBounds = false;
    bool inTheWay = false;  // the crown's own
    rexo::Vec3 centre, half;

    // Takes the bounds again if the crown moved since. A renderer lost after the last move still reads as
    // there: confirm with TreeCrown::Bounds before acting on the answer.
    bool KeptBounds();
};

class TreeCrowns final : public rexo::Subsystem {
  public:
    explicit TreeCrowns(rexo::World&) {}
    rexo::LiveList<TreeCrown>& live() { return live_; }
    std::vector<CrownSight>& sights() { return sights_; }
    void add(TreeCrown& crown);
    void remove(TreeCrown& crown);

  private:
    rexo::LiveList<TreeCrown> live_;
    std::vector<CrownSight> sights_;
};

}  // namespace game
