#include "engine/anim/animation_system.h"

#include "engine/anim/pose_view.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"

namespace rexo {

void AnimationComponent::OnEnable() {
    if (!listed_) world().subsystem<AnimationSystem>().add(*this);
}

void AnimationComponent::sendEvents(const std::vector<std::string>& events) {
    Ref<AnimationComponent> self(this);
    for (const std::string& e : events) {
        if (!self || !isActiveAndEnabled()) return;
        gameObject().sendMessage(e);
    }
}

void AnimationSystem::add(AnimationComponent& c) {
    c.listed_ = true;
    components_.emplace_back(c);
}

void AnimationSystem::afterUpdate(World& world) {
    float dt = world.clock().deltaTime();
    const PoseView view = PoseView::of(Camera::main());
    ++frame_;
    // Handlers of events may enable, disable or destroy components; those enlisted meanwhile join this pass.
    for (size_t i = 0; i < components_.size(); ++i)
        if (AnimationComponent* c = components_[i].get(); c && c->isActiveAndEnabled())
            c->animate(dt, view.wants(c->transform().position(), frame_, static_cast<uint32_t>(i)));
    std::erase_if(components_, [](const Ref<AnimationComponent>& r) {
        AnimationComponent* c = r.get();
        if (c && !c->isActiveAndEnabled()) c->listed_ = false;
        return !c || !c->listed_;
    });
}

}  // namespace rexo
