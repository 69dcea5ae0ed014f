#pragma once
// A scene object: name, tag (compared exactly), layer 0..31, active flag, a Transform and components.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace rexo {

class World;

class GameObject final : public Object {
  public:
    static constexpr std::string_view kUntagged = "Untagged";

    GameObject(World& world, std::string name);
    ~GameObject() override;

    // Creates an object in the current world, under parent (local pose zero), optionally inactive.
    static GameObject& create(std::string name, Transform* parent = nullptr, bool active = true);
    // The first active object with this name / tag, or null.
    static GameObject* find(std::string_view name);
    static GameObject* findWithTag(std::string_view tag);
    static std::vector<GameObject*> findAllWithTag(std::string_view tag);

    World& world() const { return world_; }
    Transform& transform() const { return *transform_; }
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t);
    bool compareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void setLayer(int layer) {
        layer_ = layer < 0 ? 0 : (layer > 31 ? 31 : layer);
        ++layerChanges_;
    }
    // Counts every layer change of any object (queries use it to skip synchronising when nothing changed).
    static uint64_t layerChanges() { return layerChanges_; }
    void setLayerRecursively(int layer);

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void setActive(bool on);

    // Adds a component; it is awoken at once when the object is active (after a running build ends).
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    template <class T>
    T* getComponent() const {
        for (const auto& c : components_)
            if (auto* t = componentCast<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = componentCast<T>(c.get())) out.push_back(t);
        return out;
    }
    // Searches this object, then its descendants depth first.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = getComponent<T>()) return t;
        for (Transform* c : transform_->children())
            if (T* t = c->gameObject().getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    // Searches this object, then its ancestors.
    template <class T>
    T* getComponentInParent() const {
        for (Transform* t = transform_; t; t = t->parent())
            if (T* c = t->gameObject().getComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls OnMessage(name) on every behaviour of the object; true if one handled it.
    bool sendMessage(std::string_view name);

    // Keeps the object (and its children) across scene changes.
    void markSurvivesSceneChange() { survives_ = true; }
    bool survivesSceneChange() const { return survives_; }
    int sceneId() const { return sceneId_; }

  private:
    friend class World;
    friend class Component;
    void attach(std::unique_ptr<Component> c);
    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (const auto& c : components_)
            if (auto* t = componentCast<T>(c.get())) out.push_back(t);
        for (Transform* ch : transform_->children())
            ch->gameObject().collectInChildren<T>(out, includeInactive);
    }

    World& world_;
    std::string name_;
    std::string tag_{kUntagged};
    int layer_ = 0;
    static inline uint64_t layerChanges_ = 0;
    bool active_ = true;
    bool survives_ = false;
    bool destroyQueued_ = false;
    bool buildQueued_ = false;
    // Changed while a build ran, and not refreshed since: the object's subtree as a whole, or something in
    // it. A refresh marks the children it will reach, and clears the marks of the object when it ends.
    bool unsettled_ = false;
    bool unsettledBelow_ = false;
    bool refreshing_ = false;  // a refresh of its subtree is under way
    int sceneId_ = 0;
    size_t worldIndex_ = 0;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::getComponent() const {
    return owner_->getComponent<T>();
}

}  // namespace rexo
