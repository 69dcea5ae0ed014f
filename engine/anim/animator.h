#pragma once
// Runs an AnimatorController on a model: float, integer, bool and trigger parameters pick the state, a speed
// scales playback, and the component's enabled flag freezes the pose where it stands. With root motion on,
// the clips' root displacement moves the object; events of the leading state call named operations on the
// object. Parameters come into being when first set; unset ones read 0 / false.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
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
        double number = 0;  // float and integer parameters
        bool flag = false;  // bool and trigger parameters
    };
    const Parameter* find(std::string_view name) const;
    Parameter& slot(std::string_view name);
    void setNumber(std::string_view name, double v);
    void setFlag(std::string_view name, bool v);
    // A transition with its state and parameter names looked up once, when the controller is set.
    struct Resolved {
        const Transition* transition = nullptr;
        int from = 0, to = 0;  // state ids (see stateId)
        bool byTrigger = false;
        std::vector<const Parameter*> parameters{};  // one per condition
    };
    // Equal ids for equal names among the states' names and the leader's name ("" while none leads).
    int stateId(std::string_view name) const;
    int leaderId() const;
    void resolve();
    static bool holds(const Condition& c, const Parameter& p);
    const Transition* pickTransition() const;
    void take(const Transition& t);

    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    ControllerPtr controller_;
    // Node-based: the resolved transitions keep pointers to its parameters, which are never erased.
    std::unordered_map<std::string, Parameter, NameHash, std::equal_to<>> parameters_;
    std::vector<Resolved> transitions_;
    int noLeaderId_ = 0;
    // No transition held at the last look, and no parameter or leading state has changed since: none holds
    // now either. Transitions at a state's end depend on time, so a controller with one never settles.
    bool settled_ = false;
    bool timed_ = false;
    float speed_ = 1.0f;
    bool rootMotion_ = false;
};

}  // namespace rexo
