/*
 * Notes life-cycle calls in the order they arrive. The overrides hand their name to note, which
 * appends to a vector the caller owns, so several recorders can interleave in one log. That vector
 * must outlive them, as teardown can still write to it.
 */
#pragma once
// A behaviour that writes each life-cycle call into a shared log.
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

namespace rexo::testing {

class Recorder : public Behaviour {
  public:
    explicit Recorder(std::vector<std::string>* log, std::string id = "") : log_(log), id_(std::move(id)) {}
    int updates = 0;

  protected:
    void Awake() override { note("Awake"); }
    void OnEnable() override { note("OnEnable"); }
    void Start() override { note("Start"); }
    void FixedUpdate() override { note("FixedUpdate"); }
    void Update() override {
        ++updates;
        note("Update");
    }
    void LateUpdate() override { note("LateUpdate"); }
    void OnDisable() override { note("OnDisable"); }
    void OnDestroy() override { note("OnDestroy"); }

  private:
    // An id of "a" gives "a.Awake"; without one the entry is plain "Awake".
    void note(const char* what) { log_->push_back(id_.empty() ? what : id_ + "." + what); }
    std::vector<std::string>* log_;
    std::string id_;
};

}  // namespace rexo::testing
