/*
 * Keeps builders under names and runs one to make a new object tree. Both instantiate overloads
 * end in the shared build and differ only in how they place the root.
 */
#include "engine/core/prefab.h"

#include "engine/core/world.h"
#include "engine/platform/log.h"

namespace rexo {

void Templates::add(std::string name, TemplateBuilder builder) {
    // Adding a name again replaces its earlier builder.
    builders_[std::move(name)] = std::move(builder);
}

bool Templates::has(std::string_view name) const {
    return builders_.find(name) != builders_.end();
}

// Builds the template inside a build scope so that Awake runs after placing; place() runs before that.
template <class Place>
GameObject* Templates::build(std::string_view name, Transform* parent, Place&& place) {
    auto it = builders_.find(name);
    if (it == builders_.end()) {
        log::warn("templates", "no template named '" + std::string(name) + "'");
        return nullptr;
    }
    World::BuildScope scope(world_);
    GameObject& root = it->second(world_);
    // False keeps the local values the builder set. Parenting comes before place, so a given
    // position and rotation hold in world space.
    if (parent) root.transform().setParent(parent, false);
    place(root.transform());
    return &root;
}

GameObject* Templates::instantiate(std::string_view name, Vec3 position, Quat rotation, Transform* parent) {
    return build(name, parent, [&](Transform& t) { t.setPositionAndRotation(position, rotation); });
}

GameObject* Templates::instantiate(std::string_view name, Transform* parent) {
    return build(name, parent, [](Transform&) {});
}

GameObject* Prefab::instantiate(World& world, Vec3 position, Quat rotation, Transform* parent) const {
    Templates& templates = world.subsystem<Templates>();
    // Asking first keeps a missing name from reaching the warning in build.
    return templates.has(name) ? templates.instantiate(name, position, rotation, parent) : nullptr;
}

}  // namespace rexo
