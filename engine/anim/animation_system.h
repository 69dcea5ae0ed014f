#pragma once
// Evaluates every active and enabled animation component of a world after Update, on scaled time, so that the
// poses and animation events of a frame follow the parameters that behaviours set in that frame's Update.
// Poses of models far from the cameras are written less often, and not at all where no camera draws them
// (see pose_view.h); a model that a camera's move after LateUpdate brings into view gets its pose before the
// frame is drawn.
#include <string>
#include <vector>

#include "engine/anim/clip_mixer.h"
#include "engine/core/component.h"
#include "engine/core/subsystem.h"

namespace rexo {

class AnimationComponent : public Component {
  public:
    // Brings the bones up to the current times and weights where frames out of view left them behind. Code
    // that reads where a bone, or something carried by one, stands calls it first.
    void pose();

  protected:
    // Enlists the component with its world's animation system.
    void OnEnable() override;
    // One step of dt scaled seconds: transitions, times, fades and root motion; the events crossed go to
    // `events`. The bones are written apart from it.
    virtual void advance(float dt, std::vector<std::string>& events) = 0;

    ClipMixer mixer_;

  private:
    friend class AnimationSystem;
    // Advances, writes the pose when due or when there are events (their handlers may look at the bones),
    // and sends the events.
    void animate(float dt, bool due);
    void writePose();
    // Calls each event's operation on the object; stops once a handler disables or destroys the component.
    void sendEvents(const std::vector<std::string>& events);

    bool listed_ = false;
    bool stale_ = false;   // the bones lag behind the times
    bool unseen_ = false;  // ... because no camera drew the model when its pose was due
};

class AnimationSystem final : public Subsystem {
  public:
    explicit AnimationSystem(World&) {}
    void add(AnimationComponent& c);
    void afterUpdate(World& world) override;
    void afterLateUpdate(World& world) override;

  private:
    std::vector<Ref<AnimationComponent>> components_;
    std::vector<Ref<AnimationComponent>> unseen_;  // left behind in this frame's pass for want of a view
    uint32_t layers_ = 0;  // of the models animated so far: cameras drawing none of them are left out
    uint32_t frame_ = 0;
};

}  // namespace rexo
