#pragma once
// Named templates of a World (world.subsystem<Templates>()): builders that make a fresh object tree.
// Copying a template builds it inside a BuildScope, places it, and awakes it once the builder has filled in
// every field.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/subsystem.h"

namespace rexo {

using TemplateBuilder = std::function<GameObject&(World&)>;

class Templates : public Subsystem {
  public:
    explicit Templates(World& world) : world_(world) {}

    void add(std::string name, TemplateBuilder builder);
    bool has(std::string_view name) const;
    // Null (with a log line) when no template has that name.
    GameObject* instantiate(std::string_view name, Vec3 position, Quat rotation, Transform* parent = nullptr);
    GameObject* instantiate(std::string_view name, Transform* parent = nullptr);

  private:
    template <class Place>
    GameObject* build(std::string_view name, Transform* parent, Place&& place);

    World& world_;
    std::map<std::string, TemplateBuilder, std::less<>> builders_;
};

// A field that names a template, as components hold references to the templates they copy.
struct Prefab {
    std::string name;
    // A copy in the given world; null, quietly, when the field is empty or the world has no such template.
    GameObject* instantiate(World& world, Vec3 position, Quat rotation, Transform* parent = nullptr) const;
};

}  // namespace rexo
