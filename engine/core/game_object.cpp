/*
 * Builds and tears down a scene object around its component list, whose first entry is the
 * Transform. The static creation and lookup calls go to the current world, while changes of tag,
 * active state and components are reported to the object's own world after the change has been
 * stored.
 */
#include "engine/core/game_object.h"

#include <utility>

#include "engine/core/behaviour.h"
#include "engine/core/world.h"

namespace rexo {

GameObject::GameObject(World& world, std::string name) : world_(world), name_(std::move(name)) {
    // Wired by hand rather than through attach(), so the world gets no attachment notice for the
    // Transform.
    auto t = std::make_unique<Transform>();
    t->owner_ = this;
    t->ownerTransform_ = t.get();
    t->ownerWorld_ = &world;
    transform_ = t.get();
    components_.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Children are deleted by the World before their parent; drop any links that remain.
    for (Transform* c : transform_->children()) c->parent_ = nullptr;
    if (transform_->parent_) std::erase(transform_->parent_->children_, transform_);
    // The Transform is destroyed here, so the links through it must be undone first.
    components_.clear();
}

GameObject& GameObject::create(std::string name, Transform* parent, bool active) {
    return World::current().createObject(std::move(name), parent, active);
}
GameObject* GameObject::find(std::string_view name) {
    return World::current().find(name);
}
GameObject* GameObject::findWithTag(std::string_view tag) {
    return World::current().findWithTag(tag);
}
std::vector<GameObject*> GameObject::findAllWithTag(std::string_view tag) {
    return World::current().findAllWithTag(tag);
}

void GameObject::setTag(std::string t) {
    if (t == tag_) return;
    // The old tag is kept because the object already carries the new one when the world is told.
    std::string old = std::exchange(tag_, std::move(t));
    world_.onTagChanged(*this, old);
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = transform_; t; t = t->parent())
        if (!t->gameObject().active_) return false;
    return true;
}

void GameObject::setActive(bool on) {
    if (active_ == on) return;
    active_ = on;
    world_.onActiveChanged(*this);
}

void GameObject::setLayerRecursively(int layer) {
    setLayer(layer);
    for (Transform* c : transform_->children()) c->gameObject().setLayerRecursively(layer);
}

void GameObject::attach(std::unique_ptr<Component> c) {
    c->owner_ = this;
    c->ownerTransform_ = transform_;
    c->ownerWorld_ = &world_;
    Component& ref = *c;
    components_.push_back(std::move(c));
    world_.onComponentAttached(ref);
}

bool GameObject::sendMessage(std::string_view name) {
    bool handled = false;
    // Indexing and rereading size() keeps the loop valid if a handler adds a component and the
    // vector reallocates. A handled message still goes to the remaining behaviours.
    for (size_t i = 0; i < components_.size(); ++i)
        if (auto* b = dynamic_cast<Behaviour*>(components_[i].get())) handled |= b->OnMessage(name);
    return handled;
}

}  // namespace rexo
