#include "engine/anim/animation_system.h"

#include "engine/core/world.h"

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
    // Handlers of events may enable, disable or destroy components; those enlisted meanwhile join this pass.
    for (size_t i = 0; i < components_.size(); ++i)
        if (AnimationComponent* c = components_[i].get(); c && c->isActiveAndEnabled()) c->animate(dt);
    std::erase_if(components_, [](const Ref<AnimationComponent>& r) {
        AnimationComponent* c = r.get();
        if (c && !c->isActiveAndEnabled()) c->listed_ = false;
        return !c || !c->listed_;
    });
}

}  // namespace rexo
