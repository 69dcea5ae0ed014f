#pragma once
// A scripted component: per-frame calls, contact events, timed calls and routines.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace rexo {

class Collider;
struct Collision;

class Behaviour : public Component {
  public:
    ~Behaviour() override;

    // Timed calls by name, in scaled time. Starting a repetition again adds a second schedule.
    void invoke(std::string name, float delay, std::function<void()> fn);
    void invokeRepeating(std::string name, float delay, float rate, std::function<void()> fn);
    void cancelInvoke(std::string_view name);
    void cancelInvoke();
    bool isInvoking(std::string_view name) const;

    // Routines run until their first wait at once; they stop when the object is deactivated or destroyed.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(RoutineHandle& handle);
    void stopAllRoutines();

    // Contact and trigger events (sent by the physics world to both objects).
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    // A named operation called by name (animation events, messages). Returns whether it was handled.
    virtual bool OnMessage(std::string_view) { return false; }

  protected:
    virtual void Start() {}

  private:
    friend class World;
    // The per-frame calls. The World visits only behaviours that override them: a default, called once,
    // takes its behaviour off that call's list for good (they are private so that no override calls one).
    virtual void Update();
    virtual void FixedUpdate();
    virtual void LateUpdate();

    enum Phase { kFixedUpdate, kUpdate, kLateUpdate, kPhases };
    bool started_ = false;
    bool startQueued_ = false;
    uint8_t defaultPhases_ = 0;  // bit per Phase whose default ran
    int updateIndex_[kPhases] = {-1, -1, -1};
};

}  // namespace rexo
