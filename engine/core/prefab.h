#pragma once
// Named templates: builders that make a fresh object tree. Copying a template builds it inside a BuildScope,
// places it, and awakes it once the builder has filled in every field.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"

namespace rexo {

using TemplateBuilder = std::function<GameObject&(World&)>;

class Templates {
  public:
    static void add(std::string name, TemplateBuilder builder);
    static bool has(std::string_view name);
    // Null (with a log line) when no template has that name.
    static GameObject* instantiate(std::string_view name, Vec3 position, Quat rotation,
                                   Transform* parent = nullptr);
    static GameObject* instantiate(std::string_view name, Transform* parent = nullptr);
};

// A field that names a template, as components hold references to the templates they copy.
struct Prefab {
    std::string name;
    explicit operator bool() const { return !name.empty() && Templates::has(name); }
    GameObject* instantiate(Vec3 position, Quat rotation, Transform* parent = nullptr) const {
        return Templates::instantiate(name, position, rotation, parent);
    }
};

}  // namespace rexo
