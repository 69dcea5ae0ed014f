/*
 * Picks out built objects by the start of their part name; names and objects are parallel lists
 * matched by index.
 */
#include "game/scenes/BuiltRig.h"

namespace game {

std::vector<ObjectRef> BuiltRig::startingWith(std::string_view prefix) const {
    std::vector<ObjectRef> out;
    const auto& parts = rig_.parts();
    for (size_t i = 0; i < parts.size(); ++i)
        if (std::string_view(parts[i].name).substr(0, prefix.size()) == prefix) out.emplace_back(parts_[i]);
    return out;
}

}  // namespace game
