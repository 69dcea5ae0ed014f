#pragma once
// A rig built into a scene: its part objects, found by part name.
#include <string_view>
#include <vector>

#include "game/art/Rig.h"
#include "game/scenes/PartRefs.h"

namespace game {

class BuiltRig {
  public:
    BuiltRig(const art::Rig& rig, rexo::GameObject& root, bool blobShadows = false)
        : rig_(rig), parts_(rig.build(root, blobShadows)) {}
    // The object of the named part, or null.
    ObjectRef operator[](std::string_view name) const {
        int i = rig_.find(name);
        return i >= 0 ? ObjectRef(parts_[static_cast<size_t>(i)]) : ObjectRef();
    }
    const std::vector<rexo::GameObject*>& objects() const { return parts_; }
    // Every part whose name starts with prefix, in part order.
    std::vector<ObjectRef> startingWith(std::string_view prefix) const;

  private:
    const art::Rig& rig_;
    std::vector<rexo::GameObject*> parts_;
};

}  // namespace game
