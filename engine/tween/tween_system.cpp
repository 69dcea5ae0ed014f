/*
 * Steps the tweens in the order they were added and erases finished ones in one sweep after the
 * pass. Until then a cancelled tween stays in the vector, so the queries skip finished entries.
 */
#include "engine/tween/tween_system.h"

#include <algorithm>

#include "engine/core/world.h"

namespace rexo {

Tween& TweenSystem::add(GameObject& owner, std::unique_ptr<Tween> tween) {
    tween->attach(owner, world_.clock());
    tweens_.push_back(std::move(tween));
    return *tweens_.back();
}

void TweenSystem::cancel(const GameObject& owner) {
    for (auto& t : tweens_)
        if (t->owner() == &owner) t->cancel();
}

bool TweenSystem::isTweening(const GameObject& owner) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const auto& t) { return !t->finished() && t->owner() == &owner; });
}

size_t TweenSystem::count() const {
    return std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->finished(); });
}

void TweenSystem::afterLateUpdate(World& world) {
    // Callbacks may add tweens (they join this pass) or cancel them; nothing is erased until the pass is
    // over.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        // Growth of the vector moves the unique_ptr, not the tween, so t stays valid when a
        // callback adds one.
        Tween* t = tweens_[i].get();
        if (!t->step(world.clock())) t->cancel();
    }
    std::erase_if(tweens_, [](const auto& t) { return t->finished(); });
}

}  // namespace rexo
