#pragma once
// Evaluates every active and enabled animation component of a world after Update, on scaled time, so that the
// poses and animation events of a frame follow the parameters that behaviours set in that frame's Update.
// Poses of models far from the main camera are written less often, and not at all out of its view.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/subsystem.h"

namespace rexo {

class AnimationComponent : public Component {
  protected:
    // Enlists the component with its world's animation system.
    void OnEnable() override;
    // One evaluation of dt scaled seconds; the pose goes to the bones only when writePose (see pose_view.h).
    virtual void animate(float dt, bool writePose) = 0;
    // Calls each event's operation on the object; stops once a handler disables or destroys the component.
    void sendEvents(const std::vector<std::string>& events);

  private:
    friend class AnimationSystem;
    bool listed_ = false;
};

class AnimationSystem final : public Subsystem {
  public:
    explicit AnimationSystem(World&) {}
    void add(AnimationComponent& c);
    void afterUpdate(World& world) override;

  private:
    std::vector<Ref<AnimationComponent>> components_;
    uint32_t frame_ = 0;
};

}  // namespace rexo
