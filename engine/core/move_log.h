#pragma once
// The transforms of a world that moved since a system last asked, so that it visits those, not every one it
// keeps in step (the physics world watches the transforms of its colliders and bodies). A watched transform
// is logged once when its world pose changes, its own or through an ancestor, until the log is taken.
#include <vector>

#include "engine/core/object.h"

namespace rexo {

class Transform;

class MoveLog {
  public:
    // The transforms logged since the last take, each once; a destroyed one reads null.
    std::vector<Ref<Transform>> take();
    size_t size() const { return moved_.size(); }

  private:
    friend class Transform;
    std::vector<Ref<Transform>> moved_;
};

}  // namespace rexo
