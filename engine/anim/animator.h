#pragma once
// Runs an AnimatorController on a model: float, integer, bool and trigger parameters pick the state, a speed
// scales playback, and the component's enabled flag freezes the pose where it stands. With root motion on,
// the clips' root displacement moves the object; events of the leading state call named operations on the
// object. Parameters come into being when first set; unset ones read 0 / false.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_system.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/clip_mixer.h"

namespace rexo {

class Animator final : public AnimationComponent {
  public:
    // Replaces the states and enters the first one.
    void setController(ControllerPtr controller);

    void setFloat(std::string_view name, float v);
    void setInteger(std::string_view name, int v);
    void setBool(std::string_view name, bool v);
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    float getFloat(std::string_view name) const;
    int getInteger(std::string_view name) const;
    bool getBool(std::string_view name) const;
    bool isTriggerSet(std::string_view name) const { return getBool(name); }

    float speed() const { return speed_; }
    void setSpeed(float s) { speed_ = s < 0 ? 0 : s; }
    bool applyRootMotion() const { return rootMotion_; }
    void setApplyRootMotion(bool on) { rootMotion_ = on; }

    std::string_view currentState() const;
    bool isInState(std::string_view state) const { return currentState() == state; }
    // Jumps or fades to a state directly, outside the transitions.
    void play(std::string_view state);
    void crossFade(std::string_view state, float seconds);
    float weight(std::string_view state) const;

  protected:
    void advance(float dt, std::vector<std::string>& events) override;

  private:
    struct Parameter {
        std::string name{};
        double number = 0;    // float and integer parameters
        bool flag = false;    // bool and trigger parameters
        bool tested = false;  // by a condition of the controller's transitions
    };
    // A transition's condition with its parameter looked up.
    struct Test {
        Condition::Test test = Condition::Test::Equals;
        float value = 0;
        uint32_t parameter = 0;  // index in parameters_
    };
    // A transition with its state and parameter names looked up once, when the controller is set; its
    // conditions are tests_[first, first + count).
    struct Resolved {
        const Transition* transition = nullptr;
        int from = 0, to = 0;  // state ids (see stateId)
        bool byTrigger = false, atEnd = false;
        uint32_t first = 0, count = 0;
    };
    const Parameter* find(std::string_view name) const;
    uint32_t slot(std::string_view name);
    void setNumber(std::string_view name, double v);
    void setFlag(std::string_view name, bool v);
    // Equal ids for equal names among the states' names and the leader's name ("" while none leads).
    int stateId(std::string_view name) const;
    int leaderId() const;
    void resolve();
    static bool holds(const Test& t, double number, bool flag);
    // Whether parameter i taking these values turns one of the conditions on it from holding to failing or
    // back; a change that turns none leaves what the transitions decide as it was.
    bool turnsATest(uint32_t i, double number, bool flag) const;
    const Transition* pickTransition() const;
    void take(const Transition& t);

    ControllerPtr controller_;
    // A few per animator, so a scan beats hashing; the order they were first set in.
    std::vector<Parameter> parameters_;
    std::vector<Resolved> transitions_;
    std::vector<Test> tests_;
    int noLeaderId_ = 0;
    // No transition held at the last look, and neither a condition's outcome nor the leading state has
    // changed since: none holds now either. Transitions at a state's end depend on time, so a controller with
    // one never settles.
    bool settled_ = false;
    bool timed_ = false;
    float speed_ = 1.0f;
    bool rootMotion_ = false;
};

}  // namespace rexo
