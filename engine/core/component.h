#pragma once
// Components live on a GameObject and get the life-cycle calls of the World:
//   Awake     once, when the object is first active in the hierarchy (after its builder has filled it in);
//   OnEnable  each time it becomes active and enabled;
//   Start     once, before its first Update (behaviours only);
//   OnDisable when it stops being active and enabled; OnDestroy when it is destroyed after having been
//   awoken.
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/object.h"

namespace rexo {

class GameObject;
class Transform;
class World;

class Component : public Object {
  public:
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    // Kept beside the owner: the hottest lookups of game code read one field of the component itself.
    Transform& transform() const { return *ownerTransform_; }
    World& world() const { return *ownerWorld_; }
    const std::string& name() const;
    const std::string& tag() const;
    bool compareTag(std::string_view tag) const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // True between OnEnable and OnDisable.
    bool isActiveAndEnabled() const { return live_; }

    template <class T>
    T* getComponent() const;

  protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

  private:
    friend class GameObject;
    friend class World;
    GameObject* owner_ = nullptr;
    Transform* ownerTransform_ = nullptr;
    World* ownerWorld_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;
};

// dynamic_cast for a (non-null) component: a final class is matched by its exact type, which is much cheaper.
template <class T>
T* componentCast(Component* c) {
    if constexpr (std::is_final_v<T>)
        return typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
    else
        return dynamic_cast<T*>(c);
}

}  // namespace rexo
