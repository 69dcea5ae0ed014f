#include "engine/core/prefab.h"

#include <map>

#include "engine/core/world.h"
#include "engine/platform/log.h"

namespace rexo {
namespace {
std::map<std::string, TemplateBuilder, std::less<>>& registry() {
    static std::map<std::string, TemplateBuilder, std::less<>> r;
    return r;
}
}  // namespace

void Templates::add(std::string name, TemplateBuilder builder) {
    registry()[std::move(name)] = std::move(builder);
}

bool Templates::has(std::string_view name) {
    return registry().find(name) != registry().end();
}

namespace {
// Builds the template inside a build scope so that Awake runs after placing; place() runs before that.
template <class Place>
GameObject* build(std::string_view name, Transform* parent, Place&& place) {
    auto it = registry().find(name);
    if (it == registry().end()) {
        log::warn("templates", "no template named '" + std::string(name) + "'");
        return nullptr;
    }
    World& world = World::current();
    World::BuildScope scope(world);
    GameObject& root = it->second(world);
    if (parent) root.transform().setParent(parent, false);
    place(root.transform());
    return &root;
}
}  // namespace

GameObject* Templates::instantiate(std::string_view name, Vec3 position, Quat rotation, Transform* parent) {
    return build(name, parent, [&](Transform& t) { t.setPositionAndRotation(position, rotation); });
}

GameObject* Templates::instantiate(std::string_view name, Transform* parent) {
    return build(name, parent, [](Transform&) {});
}

}  // namespace rexo
