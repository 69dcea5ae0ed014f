#pragma once
// Engine modules (input, physics, animation, tweens, rendering ...) plug into the frame through a Subsystem.
// The World calls the hooks in its one fixed frame order; see World::frame.
namespace rexo {

class World;

class Subsystem {
  public:
    virtual ~Subsystem() = default;
    // Lower runs first within each hook.
    virtual int order() const { return 0; }
    virtual void beginFrame(World&) {}
    virtual void fixedStep(World&, float /*dt*/) {}
    virtual void afterUpdate(World&) {}
    virtual void afterLateUpdate(World&) {}
    virtual void render(World&) {}
    // After the frame's destructions (the scene manager switches scenes here).
    virtual void endFrame(World&) {}
    virtual void beforeSceneChange(World&) {}
};

}  // namespace rexo
