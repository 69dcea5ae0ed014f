#pragma once
// A mission target's radar: an arrow round the dinosaur (on the minimap) that points at the target's mission
// icon while the target is more than 60 units away. The icon and the arrow are detached at start; they
// follow the target, hide with it and die with it. The arrow goes once the target is down (retagged
// "SecondHit" or "Finish") or its kind's mission count is met. Of the targets of one kind only the nearest
// shows its arrow, so that the minimap holds one arrow per kind still wanted.
#include <optional>

#include <array>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/subsystem.h"
#include "engine/math/vec.h"
#include "game/data/LevelTable.h"

namespace rexo {
class GameObject;
class Transform;
}  // namespace rexo

namespace game {

class RadarHandler : public rexo::Behaviour {
  public:
    static constexpr float ArrowDistance = 60;  // the arrow shows beyond this
    static constexpr float RadarHeight = 2;

    rexo::Ref<rexo::GameObject> MissionIcon;  // the target's map icon
    rexo::Ref<rexo::GameObject> RadarRef;     // the arrow; its first child's first child carries the picture
    bool NeedRadarIcon = false;
    bool MainIconMoveOut = true;
    float ScaleVal = 10;
    // The mission kind the target counts for; without one the arrow shows whatever the mission.
    std::optional<MissionKind> Kind;

    // The arrow picture (RadarRef's first child's first child), or null.
    rexo::GameObject* ArrowSprite() const;

  protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnEnable() override { ShowDetached(true); }
    void OnDisable() override { ShowDetached(false); }
    void OnDestroy() override;

  private:
    bool StillWanted() const;
    bool wantsArrow_ = false;
    // What LateUpdate last set the arrow to: only this handler shows and hides it.
    std::optional<bool> arrowShown_;
    void ShowDetached(bool on);
    bool detached_ = false;
    struct Pose {
        rexo::Vec3 at, icon;
    };
    void PoseRadar(rexo::Transform& radar, rexo::Vec3 at, rexo::Vec3 icon);
    std::optional<Pose> posed_;  // the points the radar was last posed from
};

// The nearest target of each mission kind that wants its arrow this frame.
class RadarPicks final : public rexo::Subsystem {
  public:
    explicit RadarPicks(rexo::World&) {}
    void afterUpdate(rexo::World&) override;

    void offer(MissionKind kind, RadarHandler& target, float distance);
    bool picked(MissionKind kind, const RadarHandler& target) const;

  private:
    struct Pick {
        const RadarHandler* target = nullptr;
        float distance = 0;
    };
    static constexpr size_t kKinds = static_cast<size_t>(MissionKind::Statue) + 1;
    std::array<Pick, kKinds> offers_{}, picks_{};
};

}  // namespace game
