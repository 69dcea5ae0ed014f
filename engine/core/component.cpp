/*
 * Forwards name and tag queries to the owning object and reports enable changes to the world;
 * owner_ and ownerWorld_ must have been set by the GameObject first.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace rexo {

Component::~Component() = default;

const std::string& Component::name() const {
    return owner_->name();
}
const std::string& Component::tag() const {
    return owner_->tag();
}
bool Component::compareTag(std::string_view t) const {
    return owner_->compareTag(t);
}

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    ownerWorld_->onEnabledChanged(*this);
}

}  // namespace rexo
