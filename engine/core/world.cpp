/*
 * Keeps the tree of game objects from creation to removal and drives it once per frame. Objects
 * sit in objects_, where a removal leaves a null until compact closes the gaps, and worldIndex_
 * gives both an object's slot and its place in the tag lists. Changes of activity, parent, enabled
 * state or components lead to refreshComponent, which runs Awake once and passes changes of
 * liveness to setLive; that fills the updater lists and the start queue which frame works through.
 * While a build scope is open, changes are only noted, and endBuild settles them. Callbacks can
 * create or destroy objects in the middle of a walk, hence the Ref checks and copied child lists.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <ctime>
#include <type_traits>

#include "engine/core/behaviour.h"

namespace rexo {
namespace {
World* gCurrent = nullptr;
}

World::World() {
    makeCurrent();
}

World::~World() {
    // Set before anything is removed: refreshSubtree then returns at once, so a change of
    // hierarchy during the removals wakes nothing.
    tearingDown_ = true;
    // OnDisable and OnDestroy callbacks below may use World::current(), which has to mean this
    // world even if another was made current since.
    makeCurrent();
    for (GameObject* root : rootObjects()) destroyObject(*root);
    objects_.clear();
    routines_.clear();
    // The objects are gone by now. Subsystems go in reverse, so one with a higher order() is
    // destroyed before those with a lower one.
    for (auto it = subsystems_.rbegin(); it != subsystems_.rend(); ++it) it->reset();
    subsystems_.clear();
    if (gCurrent == this) gCurrent = nullptr;
}

World& World::current() {
    assert(gCurrent && "no world");
    return *gCurrent;
}
World* World::currentOrNull() {
    return gCurrent;
}
void World::makeCurrent() {
    gCurrent = this;
    // The scheduler and clock change together with the world, so a routine started through the
    // static helpers lands in the world that current() returns.
    RoutineScheduler::setCurrent(&routines_, &clock_);
}

void World::addSubsystem(std::type_index type, std::unique_ptr<Subsystem> s) {
    // The raw pointer stays good when the sort below moves the unique_ptrs, as the subsystem
    // itself does not move. Subsystems of equal order() keep the order in which they were added.
    subsystemIndex_[type] = s.get();
    subsystems_.push_back(std::move(s));
    std::stable_sort(subsystems_.begin(), subsystems_.end(),
                     [](const auto& a, const auto& b) { return a->order() < b->order(); });
}

GameObject& World::createObject(std::string name, Transform* parent, bool active) {
    auto go = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& ref = *go;
    ref.active_ = active;
    ref.sceneId_ = sceneId_;
    // The slot the object is about to take, so it must be read before the push_back. New objects
    // go to the back, which keeps worldIndex_ rising along objects_.
    ref.worldIndex_ = objects_.size();
    objects_.push_back(std::move(go));
    if (parent) ref.transform().setParent(parent, false);
    // Wakes the object now, or queues it when a build scope is open.
    refreshSubtree(ref);
    return ref;
}

// Returns a snapshot in the order of objects_, so callers can destroy objects without disturbing
// the vector they walk. Null entries are slots of removed objects.
std::vector<GameObject*> World::rootObjects() const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (o && !o->transform().parent()) out.push_back(o.get());
    return out;
}

GameObject* World::find(std::string_view name) const {
    for (const auto& o : objects_)
        if (o && o->name() == name && o->activeInHierarchy()) return o.get();
    return nullptr;
}

// Where an object sits (or would sit) in a list kept in the order of objects_.
std::vector<GameObject*>::iterator World::placeIn(std::vector<GameObject*>& list, const GameObject& go) {
    // Needs the list sorted by worldIndex_. With objects at 2, 5 and 9 listed, the one at 5 gives
    // position 1 and an unlisted one at 6 gives position 2, in front of 9.
    return std::lower_bound(list.begin(), list.end(), go.worldIndex_,
                            [](const GameObject* o, size_t i) { return o->worldIndex_ < i; });
}

// Calls fn for each object with the tag in the order of objects_ until it returns true.
template <class Fn>
void World::forEachTagged(std::string_view tag, Fn&& fn) const {
    // Objects with the default tag are not kept in tagged_, so they are found by a scan of all
    // objects.
    if (tag == GameObject::kUntagged) {
        for (const auto& o : objects_)
            if (o && o->tag() == tag && fn(*o)) return;
        return;
    }
    auto it = tagged_.find(tag);
    if (it == tagged_.end()) return;
    // The list is walked in place, so fn must not retag or remove objects.
    for (GameObject* o : it->second)
        if (fn(*o)) return;
}

GameObject* World::findWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    forEachTagged(tag, [&](GameObject& o) {
        if (o.activeInHierarchy()) found = &o;
        return found != nullptr;
    });
    return found;
}

std::vector<GameObject*> World::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    forEachTagged(tag, [&](GameObject& o) {
        if (o.activeInHierarchy()) out.push_back(&o);
        return false;
    });
    return out;
}

// Expects go.tag() to return the new tag already; old is needed to find the list to leave. An
// object tagged late still goes in by its age: the one at slot 3 lands between those at 1 and 7.
void World::onTagChanged(GameObject& go, std::string_view old) {
    untag(go, old);
    if (go.tag() == GameObject::kUntagged) return;
    auto it = tagged_.find(go.tag());
    if (it == tagged_.end()) it = tagged_.emplace(go.tag(), std::vector<GameObject*>{}).first;
    auto& list = it->second;
    list.insert(placeIn(list, go), &go);
}

void World::untag(GameObject& go, std::string_view tag) {
    if (tag == GameObject::kUntagged) return;
    auto it = tagged_.find(tag);
    if (it == tagged_.end()) return;
    auto& list = it->second;
    auto at = placeIn(list, go);
    // For an object that is not listed, placeIn returns its would-be neighbour, so the pointer is
    // compared before erasing.
    if (at != list.end() && *at == &go) list.erase(at);
}

// ---- life cycle -------------------------------------------------------------------------------------------

void World::endBuild() {
    // With two nested scopes the depth goes from 2 to 1 and nothing happens; the step to 0 settles
    // the queue. The depth is 0 from here on, so refreshes run directly instead of queueing again.
    if (--buildDepth_ > 0) return;
    // Refreshing may create more objects (Awake builds children); those join the list. A refresh reaches the
    // object's whole subtree, so most later objects are settled by their turn: only what changed since (in a
    // build an Awake ran) is refreshed again, in the same order.
    for (size_t i = 0; i < pendingBuild_.size(); ++i)
        if (GameObject* go = pendingBuild_[i].get()) {
            // Cleared before settling, so that a build inside one of its Awakes can queue the
            // object again.
            go->buildQueued_ = false;
            settleSubtree(*go);
        }
    // If an Awake ends a build of its own during the loop, that inner call works through the whole
    // list and empties it, and the outer loop then stops on the size.
    pendingBuild_.clear();
}

void World::queueForBuild(GameObject& go) {
    // Marks are renewed even for an object already queued: it may have moved under another parent,
    // and the way down must start at its present root.
    markUnsettled(go);
    if (go.buildQueued_) return;
    go.buildQueued_ = true;
    pendingBuild_.emplace_back(go);
}

// unsettled_ asks for a refresh of the whole subtree, unsettledBelow_ only for a visit to the
// children. The loop begins at the object itself and runs to the root, so settling can start from
// any ancestor.
void World::markUnsettled(GameObject& go) {
    go.unsettled_ = true;
    for (Transform* t = &go.transform(); t; t = t->parent()) t->gameObject().unsettledBelow_ = true;
}

void World::settleSubtree(GameObject& go) {
    if (go.refreshing_) {
        // A refresh of it further up the stack was cut into (an Awake's nested build ended): catch up on what
        // that refresh would reach, its components and the children it has not reached yet.
        if (refreshObject(go)) settleChildren(go);
        return;
    }
    if (go.unsettled_) {
        refreshSubtree(go);
        return;
    }
    // Without either mark there is nothing to do below, which spares a large build one full walk
    // for each queued object.
    if (!go.unsettledBelow_) return;
    Ref<GameObject> self(go);
    settleChildren(go);
    if (self) go.unsettledBelow_ = false;
}

// The children are copied as Refs first, since an Awake may reparent or destroy siblings still to
// come.
void World::settleChildren(GameObject& go) {
    std::vector<Ref<GameObject>> kids;
    for (Transform* t : go.transform().children()) kids.emplace_back(t->gameObject());
    for (auto& k : kids)
        if (GameObject* g = k.get()) settleSubtree(*g);
}

void World::onComponentAttached(Component& c) {
    GameObject& go = c.gameObject();
    if (buildDepth_ > 0) {
        queueForBuild(go);
        return;
    }
    Ref<GameObject> self(go);
    // Refreshes just the new component, but marks the object as under way so that a build ending
    // inside its Awake catches up on it.
    const bool underWay = beginRefresh(go);
    refreshComponent(c);
    // Puts back the earlier value: when Awake attaches a component, the outer refresh of the same
    // object must stay marked.
    if (self) go.refreshing_ = underWay;
}

void World::onEnabledChanged(Component& c) {
    if (buildDepth_ > 0) {  // settled when the build ends
        markUnsettled(c.gameObject());
        return;
    }
    refreshComponent(c);
}

void World::refreshSubtree(GameObject& go) {
    if (tearingDown_) return;
    if (buildDepth_ > 0) {
        queueForBuild(go);
        return;
    }
    Ref<GameObject> self(go);
    const bool underWay = beginRefresh(go);
    for (Transform* t : go.transform().children()) t->gameObject().unsettled_ = true;  // not reached yet
    if (!refreshObject(go)) return;
    // Collected after the object's own components were refreshed, so children made by their Awakes
    // are included.
    std::vector<Ref<GameObject>> kids;
    for (Transform* t : go.transform().children()) kids.emplace_back(t->gameObject());
    for (auto& k : kids)
        if (GameObject* g = k.get()) refreshSubtree(*g);
    if (!self) return;
    go.refreshing_ = underWay;
    go.unsettled_ = go.unsettledBelow_ = false;
}

// Walking a chain of root, child and grandchild climbs to the top for the first at most; the
// others find their parent refreshing and skip the climb.
bool World::beginRefresh(GameObject& go) {
    if (go.refreshing_) return true;
    go.refreshing_ = true;
    Transform* parent = go.transform().parent();
    if (!parent || !parent->gameObject().refreshing_)  // else the parent's own marks lead here
        for (Transform* t = parent; t; t = t->parent()) t->gameObject().unsettledBelow_ = true;
    return false;
}

bool World::refreshObject(GameObject& go) {
    Ref<GameObject> self(go);
    // Routines are stopped when the object is inactive. Disabling a single component does not stop
    // them here.
    if (!go.activeInHierarchy()) routines_.stopObject(go.slot());
    for (size_t i = 0; i < go.components_.size() && self; ++i) refreshComponent(*go.components_[i]);
    return static_cast<bool>(self);
}

void World::refreshComponent(Component& c) {
    GameObject& go = c.gameObject();
    // An object waiting for destruction wakes nothing new, while a component that is already live
    // can still be switched off.
    if (go.destroyQueued_ && !c.live_) return;
    if (go.activeInHierarchy() && !c.awoken_) {
        // Set before the call, so a refresh caused by Awake itself does not run it a second time.
        c.awoken_ = true;
        Ref<Component> alive(c);
        c.Awake();
        if (!alive) return;
    }
    // Worked out after Awake, which may have changed its inputs. Awake runs on a disabled
    // component too, as long as the object is active; if it clears enabled_, want is false and
    // OnEnable is not called.
    bool want = go.activeInHierarchy() && c.enabled_ && c.awoken_;
    if (want != c.live_) setLive(c, want);
}

void World::setLive(Component& c, bool live) {
    // Set before the callbacks, so a refresh from within OnEnable or OnDisable sees the new state
    // and does not repeat them.
    c.live_ = live;
    auto* b = dynamic_cast<Behaviour*>(&c);
    if (live) {
        if (b) {
            for (int p = 0; p < Behaviour::kPhases; ++p) {
                // A set bit means dropUpdater has taken the behaviour off this phase, and coming
                // live again does not put it back. Phase 2 is tested with the mask 4.
                if (b->defaultPhases_ & (1 << p)) continue;
                b->updateIndex_[p] = static_cast<int>(updaters_[p].list.size());
                updaters_[p].list.push_back(b);
            }
            // startQueued_ keeps a behaviour that goes off and on again before its Start from
            // being queued twice.
            if (!b->started_ && !b->startQueued_) {
                b->startQueued_ = true;
                startQueue_.emplace_back(b);
            }
        }
        // Called last: an OnEnable that disables its component must find the indexes set above for
        // unlist to clear.
        c.OnEnable();
    } else {
        if (b)
            for (int p = 0; p < Behaviour::kPhases; ++p) unlist(*b, p);
        c.OnDisable();
    }
}

// Leaves a null instead of erasing, because forEachUpdater may be walking this list and the other
// behaviours' indexes must stay right. An index of -1 means not listed, so a second call does
// nothing.
void World::unlist(Behaviour& b, int phase) {
    int& index = b.updateIndex_[phase];
    if (index < 0) return;
    updaters_[phase].list[index] = nullptr;
    index = -1;
    ++updaters_[phase].holes;
}

void World::dropUpdater(Behaviour& b, int phase) {
    b.defaultPhases_ |= 1 << phase;
    unlist(b, phase);
}

void World::runStarts() {
    // The size is read again at each step: behaviours that a Start brings to life are appended and
    // started in the same pass.
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        Behaviour* b = startQueue_[i].get();
        if (!b) continue;
        // Cleared even if the behaviour is not live now. It then loses its place, and setLive
        // queues it anew when it comes back.
        b->startQueued_ = false;
        if (b->live_ && !b->started_) {
            b->started_ = true;
            b->Start();
        }
    }
    startQueue_.clear();
}

template <class Fn>
void World::forEachUpdater(int phase, Fn&& fn) {
    const std::vector<Behaviour*>& list = updaters_[phase].list;
    // The length is fixed on entry, so behaviours added during the pass are not visited in it.
    // Access is by index because adding may reallocate the list. One created in Update is listed
    // for LateUpdate at once, but is skipped until runStarts has started it.
    for (size_t i = 0, n = list.size(); i < n; ++i) {
        Behaviour* b = list[i];
        if (b && b->started_) fn(*b);
    }
}

// ---- frame ------------------------------------------------------------------------------------------------

namespace {
double threadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    // 2 s and 500000 ns give 2000.5.
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}
}  // namespace

void World::frame(float realDt) {
    using Ms = std::chrono::duration<double, std::milli>;
    auto start = std::chrono::steady_clock::now();
    double cpuStart = threadCpuMs();
    makeCurrent();
    clock_.beginFrame(realDt);
    for (auto& s : subsystems_) s->beginFrame(*this);
    // Starts what the last frame left waiting before its first FixedUpdate; the second call below
    // does the same before Update for what the fixed steps created.
    runStarts();
    while (clock_.takeFixedStep()) {
        forEachUpdater(Behaviour::kFixedUpdate, [](Behaviour& b) { b.FixedUpdate(); });
        // Indexed, because a hook that asks for a subsystem not made yet lengthens the vector.
        for (size_t i = 0; i < subsystems_.size(); ++i)
            subsystems_[i]->fixedStep(*this, clock_.fixedDeltaTime());
    }
    runStarts();
    forEachUpdater(Behaviour::kUpdate, [](Behaviour& b) { b.Update(); });
    for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->afterUpdate(*this);
    timedCalls_.run(clock_.time());
    routines_.run(clock_);
    forEachUpdater(Behaviour::kLateUpdate, [](Behaviour& b) { b.LateUpdate(); });
    for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->afterLateUpdate(*this);
    auto drawStart = std::chrono::steady_clock::now();
    double cpuDrawStart = threadCpuMs();
    if (drawing_)
        for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->render(*this);
    auto drawEnd = std::chrono::steady_clock::now();
    double cpuDrawEnd = threadCpuMs();
    // After rendering, so an object destroyed during this frame is still drawn in it.
    flushDestroys();
    // A scene switch may add subsystems: the hook runs over those there were before it.
    std::vector<Subsystem*> ending;
    for (auto& s : subsystems_) ending.push_back(s.get());
    for (Subsystem* s : ending) s->endFrame(*this);
    // Moves entries and renumbers them, so it belongs here, where no walk over the updater lists
    // is under way.
    compact();
    clock_.endFrame();
    frameTimes_.drawingMs = Ms(drawEnd - drawStart).count();
    // Time before and after drawing is added up: with drawing from 6 to 10 ms and the end at 11
    // ms, drawing takes 4 and simulation 7.
    frameTimes_.simulationMs = Ms(drawStart - start + (std::chrono::steady_clock::now() - drawEnd)).count();
    frameTimes_.simulationCpuMs = cpuDrawStart - cpuStart + (threadCpuMs() - cpuDrawEnd);
}

// Counts unscaled time and needs a dt above zero to finish. The small tolerance keeps a sum that
// rounds to just under the goal from costing one more frame.
void World::runFor(float seconds, float dt) {
    double start = clock_.unscaledTime();
    while (clock_.unscaledTime() - start < seconds - 1e-6) frame(dt);
}

// ---- destruction ------------------------------------------------------------------------------------------

void World::destroy(Object& object, float delay) {
    // Without a delay the object is marked at once, so none of its sleeping components wakes
    // before the flush; live ones run on until then.
    if (auto* go = dynamic_cast<GameObject*>(&object); go && delay <= 0) go->destroyQueued_ = true;
    // Stores slot and generation instead of a pointer, so an object that goes earlier by another
    // way simply fails to resolve. A negative delay counts as zero.
    destroyQueue_.push_back({object.slot(), object.generation(), clock_.time() + std::max(0.0f, delay)});
}

void World::destroyImmediate(Object& object) {
    if (auto* go = dynamic_cast<GameObject*>(&object))
        destroyObject(*go);
    else if (auto* c = dynamic_cast<Component*>(&object))
        destroyComponent(*c);
}

void World::flushDestroys() {
    double now = clock_.time();
    for (size_t i = 0; i < destroyQueue_.size(); ++i) {
        // Copied, since an OnDestroy may queue more and reallocate the vector. Such additions are
        // handled in this same pass if they are due.
        PendingDestroy p = destroyQueue_[i];
        if (p.due > now + 1e-9) continue;
        if (Object* o = Object::resolve(p.slot, p.generation)) destroyImmediate(*o);
    }
    // Drops the entries just handled, and delayed ones whose object has already gone.
    std::erase_if(destroyQueue_, [&](const PendingDestroy& p) {
        return p.due <= now + 1e-9 || !Object::resolve(p.slot, p.generation);
    });
}

// Switches the whole subtree off before notifyDestroyed begins. The mark comes first, so a refresh
// caused by an OnDisable wakes nothing in this object.
void World::disableSubtree(GameObject& go) {
    go.destroyQueued_ = true;
    routines_.stopObject(go.slot());
    for (auto& c : go.components_)
        if (c->live_) setLive(*c, false);
    for (Transform* t : go.transform().children()) disableSubtree(t->gameObject());
}

void World::notifyDestroyed(GameObject& go) {
    for (auto& c : go.components_) {
        timedCalls_.cancelAll({c->slot(), c->generation()});
        routines_.stopOwner(c->slot());
        // A component that never woke gets no OnDestroy.
        if (c->awoken_) c->OnDestroy();
    }
    for (Transform* t : go.transform().children()) notifyDestroyed(t->gameObject());
}

// Children go before their parent, from a copy of the list that does not depend on the parent
// while they are removed.
void World::eraseSubtree(GameObject& go) {
    std::vector<Transform*> kids = go.transform().children();
    for (Transform* t : kids) eraseSubtree(t->gameObject());
    // Must come before the object is freed, as the tag list is searched by its worldIndex_.
    untag(go, go.tag());
    size_t index = go.worldIndex_;
    // Emptying the slot before the destructor runs lets a scan of objects_ made meanwhile see a
    // null, not a half-destroyed object.
    std::unique_ptr<GameObject> owned = std::move(objects_[index]);
    ++holes_;
    owned.reset();
}

void World::destroyObject(GameObject& go) {
    Ref<GameObject> self(go);
    disableSubtree(go);
    // An OnDisable, or an OnDestroy in the next step, may itself destroy this object immediately;
    // the rest is then already done.
    if (!self) return;
    notifyDestroyed(go);
    if (!self) return;
    go.transform().setParent(nullptr, true);
    eraseSubtree(go);
}

void World::destroyComponent(Component& c) {
    if (dynamic_cast<Transform*>(&c)) return;  // a transform goes with its object
    if (c.live_) setLive(c, false);
    timedCalls_.cancelAll({c.slot(), c.generation()});
    routines_.stopOwner(c.slot());
    if (c.awoken_) c.OnDestroy();
    auto& list = c.gameObject().components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    if (it != list.end()) list.erase(it);
}

void World::compact() {
    // The array size is written as a number in the header; this ties it to the phase count.
    static_assert(std::extent_v<decltype(updaters_)> == Behaviour::kPhases);
    for (int p = 0; p < Behaviour::kPhases; ++p) {
        Updaters& u = updaters_[p];
        // Compacts only when holes pass both 64 and a quarter of the list: 65 holes in 200 entries
        // do (260 > 200), 70 in 300 do not (280).
        if (u.holes <= 64 || u.holes * 4 <= u.list.size()) continue;
        std::erase(u.list, nullptr);
        for (size_t i = 0; i < u.list.size(); ++i) u.list[i]->updateIndex_[p] = static_cast<int>(i);
        u.holes = 0;
    }
    if (holes_ > 64 && holes_ * 4 > objects_.size()) {
        std::erase(objects_, nullptr);
        // Erasing keeps the order, so the new numbers rise as the old ones did and the tag lists
        // stay sorted without being rebuilt.
        for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->worldIndex_ = i;
        holes_ = 0;
    }
}

void World::clearScene() {
    // Subsystems hear of the change while the old objects still exist.
    for (auto& s : subsystems_) s->beforeSceneChange(*this);
    // Only roots are asked; children stay or go with their root.
    for (GameObject* root : rootObjects())
        if (!root->survivesSceneChange()) destroyObject(*root);
    // Raised after the removals, so objects created from now on carry the new id while survivors
    // keep theirs.
    ++sceneId_;
}

}  // namespace rexo
