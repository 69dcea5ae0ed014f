#include "engine/anim/animation_system.h"

#include "engine/anim/pose_view.h"
#include "engine/core/world.h"

namespace rexo {
namespace {

// Out-of-range layers have no bit (and no camera draws them).
uint32_t layerBit(int layer) {
    return layer >= 0 && layer < 32 ? 1u << layer : 0u;
}

}  // namespace

void AnimationComponent::OnEnable() {
    if (!listed_) world().subsystem<AnimationSystem>().add(*this);
}

void AnimationComponent::pose() {
    if (stale_) writePose();
}

void AnimationComponent::animate(float dt, bool due) {
    std::vector<std::string> events;
    advance(dt, events);
    stale_ = true;
    // The first pass binds the bones and takes their rest pose, as the model stands when it starts.
    if (due || !events.empty() || !mixer_.bound()) writePose();
    sendEvents(events);
}

void AnimationComponent::writePose() {
    mixer_.apply(transform());
    stale_ = unseen_ = false;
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
    PoseView view = PoseView::of(world, layers_);
    ++frame_;
    unseen_.clear();
    // Handlers of events may enable, disable or destroy components; those enlisted meanwhile join this pass.
    for (size_t i = 0; i < components_.size(); ++i) {
        AnimationComponent* c = components_[i].get();
        if (!c || !c->isActiveAndEnabled()) continue;
        const int layer = c->gameObject().layer();
        if (uint32_t bit = layerBit(layer); (layers_ & bit) != bit) {
            layers_ |= bit;
            view = PoseView::of(world, layers_);
        }
        int every = view.interval(layer, c->transform().position());
        // A model seen again is posed at once, whatever its turn.
        c->animate(dt, every > 0 && (c->unseen_ || PoseView::due(every, frame_, static_cast<uint32_t>(i))));
        if (every == 0 && c->stale_) {
            c->unseen_ = true;
            unseen_.emplace_back(*c);
        }
    }
    // A component stops with the pose it has reached, so that it shows that pose when seen later.
    std::erase_if(components_, [](const Ref<AnimationComponent>& r) {
        AnimationComponent* c = r.get();
        if (c && !c->isActiveAndEnabled()) {
            c->pose();
            c->listed_ = false;
        }
        return !c || !c->listed_;
    });
}

// The cameras have moved in LateUpdate: models they now draw are posed before the frame is.
void AnimationSystem::afterLateUpdate(World& world) {
    if (unseen_.empty()) return;
    const PoseView view = PoseView::of(world, layers_);
    for (const Ref<AnimationComponent>& r : unseen_)
        if (AnimationComponent* c = r.get();
            c && c->unseen_ && view.interval(c->gameObject().layer(), c->transform().position()) > 0)
            c->writePose();
    unseen_.clear();
}

}  // namespace rexo
