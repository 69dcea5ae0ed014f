#pragma once
// The World owns every scene object and runs the frame. One place decides the life-cycle order:
//
//   fixed steps (FixedUpdate, then each subsystem's fixedStep: physics and its contact events)
//   -> Start of new behaviours -> Update -> subsystems' afterUpdate (animation)
//   -> due timed calls, then due routines -> LateUpdate -> subsystems' afterLateUpdate (tweens)
//   -> subsystems' render (skipped while drawing is off) -> due destructions -> subsystems' endFrame (a
//   pending scene change).
//
// Objects made inside a BuildScope (scene builders, templates) are awoken when the outermost scope ends, so
// that builders can fill in fields before Awake runs.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/move_log.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/subsystem.h"
#include "engine/core/timed_calls.h"

namespace rexo {

class Behaviour;
class SceneManager;

class World {
  public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world running its frame (made current by frame() and on creation). Only the static helpers of game
    // code (Time, GameObject::Find, Input::current() ...) use it; everything else reaches its own world.
    static World& current();
    static World* currentOrNull();
    void makeCurrent();

    GameObject& createObject(std::string name, Transform* parent = nullptr, bool active = true);
    // Queues a GameObject or Component for removal at the end of the frame once delay (scaled) has passed.
    void destroy(Object& object, float delay = 0.0f);
    void destroyImmediate(Object& object);

    GameObject* find(std::string_view name) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const {
        for (const auto& o : objects_)
            if (o && (includeInactive || o->activeInHierarchy()))
                if (T* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const auto& o : objects_)
            if (o && (includeInactive || o->activeInHierarchy()))
                for (T* t : o->getComponents<T>()) out.push_back(t);
        return out;
    }
    std::vector<GameObject*> rootObjects() const;
    size_t objectCount() const { return objects_.size() - holes_; }

    class BuildScope {
      public:
        explicit BuildScope(World& w) : world_(w) { ++world_.buildDepth_; }
        ~BuildScope() { world_.endBuild(); }
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

      private:
        World& world_;
    };

    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    TimedCalls& timedCalls() { return timedCalls_; }
    MoveLog& moveLog() { return moveLog_; }
    RoutineScheduler& routines() { return routines_; }
    // The scene manager subsystem (engine/scene, which defines this accessor).
    SceneManager& scenes();

    // Runs one frame of realDt seconds (capped by the clock).
    void frame(float realDt);
    void frames(int count, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) frame(dt);
    }
    // Drawing off skips the render hooks: the game runs the same, only no picture is made. Headless runs
    // switch it on just for the frames whose picture is wanted.
    void setDrawing(bool on) { drawing_ = on; }
    bool drawing() const { return drawing_; }
    // Wall time of the last frame, split into the render hooks and everything else, and the calling thread's
    // CPU time outside the render hooks (which a busy machine's waits for a core do not inflate).
    struct FrameTimes {
        double simulationMs = 0, drawingMs = 0, simulationCpuMs = 0;
    };
    const FrameTimes& lastFrameTimes() const { return frameTimes_; }
    // Runs frames of dt until at least the given scaled or unscaled seconds have passed.
    void runFor(float seconds, float dt = 1.0f / 60.0f);

    template <class T>
    T& subsystem() {
        auto it = subsystemIndex_.find(typeid(T));
        if (it != subsystemIndex_.end()) return static_cast<T&>(*it->second);
        auto s = std::make_unique<T>(*this);
        T& ref = *s;
        addSubsystem(typeid(T), std::move(s));
        return ref;
    }
    template <class T>
    T* findSubsystem() const {
        auto it = subsystemIndex_.find(typeid(T));
        return it == subsystemIndex_.end() ? nullptr : static_cast<T*>(it->second);
    }

    // Called by GameObject, Transform and Component; everything else goes through the calls above.
    void onComponentAttached(Component& c);
    void onActiveChanged(GameObject& go) { refreshSubtree(go); }
    void onHierarchyChanged(GameObject& go) { refreshSubtree(go); }
    void onEnabledChanged(Component& c);
    void onTagChanged(GameObject& go, std::string_view old);
    // Called by a behaviour's default per-frame call (phase is a Behaviour::Phase): it is not visited again.
    void dropUpdater(Behaviour& b, int phase);
    // Removes every object that does not survive scene changes, and moves to a new scene id.
    void clearScene();

  private:
    struct PendingDestroy {
        uint32_t slot, generation;
        double due;
    };

    void addSubsystem(std::type_index type, std::unique_ptr<Subsystem> s);
    void endBuild();
    // Each object waits at most once for the build to end.
    void queueForBuild(GameObject& go);
    // Marks what a build's end must refresh: the object's subtree, and the way down to it from its root.
    void markUnsettled(GameObject& go);
    void refreshSubtree(GameObject& go);
    // Marks a refresh of the object under way, and the way down to it, so that the end of a build nested in
    // it (an Awake that builds) reaches it and catches up. True when one was under way already.
    bool beginRefresh(GameObject& go);
    // The object's components; false when that destroyed it.
    bool refreshObject(GameObject& go);
    // Refreshes the parts of the subtree changed since they were last refreshed (the rest would refresh to no
    // effect), and catches up on refreshes under way.
    void settleSubtree(GameObject& go);
    void settleChildren(GameObject& go);
    void refreshComponent(Component& c);
    void setLive(Component& c, bool live);
    void runStarts();
    void flushDestroys();
    void destroyObject(GameObject& go);
    void destroyComponent(Component& c);
    void disableSubtree(GameObject& go);
    void notifyDestroyed(GameObject& go);
    void eraseSubtree(GameObject& go);
    void untag(GameObject& go, std::string_view tag);
    static std::vector<GameObject*>::iterator placeIn(std::vector<GameObject*>& list, const GameObject& go);
    template <class Fn>
    void forEachTagged(std::string_view tag, Fn&& fn) const;
    void compact();
    template <class Fn>
    void forEachUpdater(int phase, Fn&& fn);
    void unlist(Behaviour& b, int phase);

    Clock clock_;
    MoveLog moveLog_;  // before the objects: a transform may log its last move while it is destroyed
    TimedCalls timedCalls_;
    RoutineScheduler routines_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    size_t holes_ = 0;
    // The objects of each tag but the default one, in the order of objects_ (by worldIndex_).
    struct TagHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::vector<GameObject*>, TagHash, std::equal_to<>> tagged_;
    // Live behaviours in the order they became live, one list per per-frame call; holes are nulls.
    struct Updaters {
        std::vector<Behaviour*> list;
        size_t holes = 0;
    };
    Updaters updaters_[3];  // one per Behaviour::Phase
    std::vector<Ref<Behaviour>> startQueue_;
    std::vector<PendingDestroy> destroyQueue_;
    std::vector<Ref<GameObject>> pendingBuild_;
    int buildDepth_ = 0;
    int sceneId_ = 1;
    bool tearingDown_ = false;
    bool drawing_ = true;
    FrameTimes frameTimes_;
    std::vector<std::unique_ptr<Subsystem>> subsystems_;
    std::unordered_map<std::type_index, Subsystem*> subsystemIndex_;
};

}  // namespace rexo
