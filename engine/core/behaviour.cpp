/*
 * Connects a scripted component to its world's updater lists, timed calls and routines. The
 * schedules live in the world and are given this behaviour's slot and generation, not a pointer.
 * Timed calls start counting from the clock's scaled time.
 */
#include "engine/core/behaviour.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace rexo {

Behaviour::~Behaviour() = default;

// Reached only when a class does not override the call, so the behaviour leaves that phase's list.
void Behaviour::FixedUpdate() {
    world().dropUpdater(*this, kFixedUpdate);
}
void Behaviour::Update() {
    world().dropUpdater(*this, kUpdate);
}
void Behaviour::LateUpdate() {
    world().dropUpdater(*this, kLateUpdate);
}

void Behaviour::invoke(std::string name, float delay, std::function<void()> fn) {
    world().timedCalls().add({slot(), generation()}, std::move(name), world().clock().time(), delay, -1.0f,
                             std::move(fn));
}

void Behaviour::invokeRepeating(std::string name, float delay, float rate, std::function<void()> fn) {
    // Clamping keeps a negative rate from looking like the −1 that invoke() passes for a single
    // call.
    world().timedCalls().add({slot(), generation()}, std::move(name), world().clock().time(), delay,
                             rate < 0 ? 0 : rate, std::move(fn));
}

void Behaviour::cancelInvoke(std::string_view name) {
    world().timedCalls().cancel({slot(), generation()}, name);
}
void Behaviour::cancelInvoke() {
    world().timedCalls().cancelAll({slot(), generation()});
}
bool Behaviour::isInvoking(std::string_view name) const {
    return world().timedCalls().has({slot(), generation()}, name);
}

RoutineHandle Behaviour::startRoutine(Routine routine) {
    // An inactive object runs no routines.
    if (!gameObject().activeInHierarchy()) return {};
    // The routine is tied to two slot and generation pairs, the behaviour's and its object's,
    // since deactivating the object stops it too.
    return world().routines().start(std::move(routine), slot(), generation(), gameObject().slot(),
                                    gameObject().generation());
}

void Behaviour::stopRoutine(RoutineHandle& handle) {
    handle.stop();
}
void Behaviour::stopAllRoutines() {
    world().routines().stopOwner(slot());
}

}  // namespace rexo
