#pragma once
// Keeps the dinosaur in sight through the trees: each frame the tree crowns that a thin capsule from the
// camera to `focus` passes through fade out over FadeSeconds, and the ones it has left fade back in. A
// faded crown comes back only once the capsule is LeaveMargin clear of it, so that a sight line along its
// edge does not make it flicker. A crown counts as the ellipsoid inside its box. The camera shows fades
// while this is enabled. Knocked pieces (a tumbling house, a fallen wall panel) that stand between the
// camera and `focus`, or round the camera, fade the same way; other solid things are the follow camera's
// (it pulls in before them).
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/math/vec.h"

namespace rexo {
class GameObject;
class Transform;
}  // namespace rexo

namespace game {

class TreeCrown;

class SightLineFade : public rexo::Behaviour {
  public:
    static constexpr float FadeSeconds = 0.2f;   // from whole to faded, and back
    static constexpr float FadeDepth = 0.75f;    // share of a crown in the way that goes
    static constexpr float SightRadius = 0.5f;   // of the capsule
    static constexpr float LeaveMargin = 0.75f;  // further clearance before a faded crown comes back

    rexo::Ref<rexo::Transform> focus;  // what is kept in sight (the dinosaur's camera anchor)

    // Whether the segment a-b comes within `radius` of the ellipsoid inside the box (centre, half extents).
    static bool Crosses(rexo::Vec3 a, rexo::Vec3 b, rexo::Vec3 centre, rexo::Vec3 half, float radius);

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

  private:
    // A knocked piece in the way or not yet whole again.
    struct Piece {
        rexo::Ref<rexo::GameObject> object;
        bool inTheWay = false;
        float fadedOut = 0;  // 0 whole to 1 as faded as it gets
    };

    void ShowFades(bool on);
    void FadeCrowns(rexo::Vec3 eye, rexo::Vec3 seen, float step);
    void FadePieces(rexo::Vec3 eye, rexo::Vec3 seen, float step);
    static void Show(rexo::GameObject& piece, float amount);

    std::vector<rexo::Ref<TreeCrown>> fading_;  // crowns in the way or not yet whole again
    std::vector<Piece> pieces_;
};

}  // namespace game
