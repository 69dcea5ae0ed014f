#pragma once
// The steps every scene builder takes most: a new object at a local position under its parent, on a layer,
// and a box collider on it.
#include <string>

#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "game/common/Layers.h"

namespace game {

// parent null makes a root object.
inline rexo::GameObject& ObjectAt(rexo::World& w, std::string name, rexo::Transform* parent, rexo::Vec3 at,
                                  int layer = kLayerDefault) {
    rexo::GameObject& go = w.createObject(std::move(name), parent);
    go.transform().setLocalPosition(at);
    go.setLayer(layer);
    return go;
}

inline void AddBox(rexo::GameObject& go, rexo::Vec3 size, rexo::Vec3 center) {
    auto& box = go.addComponent<rexo::BoxCollider>();
    box.setSize(size);
    box.setCenter(center);
}

}  // namespace game
