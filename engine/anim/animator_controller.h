#pragma once
// The state machine an animator runs: states with clips, and transitions chosen by parameters.
//
//   AnimatorController soldier;
//   soldier.states = {{"Idle", idle}, {"Walk", walk}, {"Shoot", shoot}, {"Dead", death}};
//   soldier.transitions = {
//       {.to = "Walk", .when = {equals("AnimCount", 5)}},
//       {.to = "Shoot", .when = {equals("AnimCount", 10)}},
//       {.to = "Dead", .when = {equals("AnimCount", 20)}, .fade = 0.1f},
//   };
//
// Rules, checked once per evaluation before time advances:
//   - transitions are tried in order and the first whose conditions all hold is taken;
//   - `from` empty means from any state; such a transition never re-enters the state that leads unless one of
//   its
//     conditions is a trigger (then the state restarts);
//   - `atEnd` waits until the state being left has played one full pass of its clip;
//   - taking a transition consumes the triggers it tests; a trigger nothing tests stays set.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/clip.h"

namespace rexo {

struct AnimatorState {
    std::string name{};
    ClipPtr clip{};
    float speed = 1.0f;
};

struct Condition {
    enum class Test { Equals, NotEquals, Greater, Less, True, False, Trigger };
    std::string parameter{};
    Test test = Test::Equals;
    float value = 0;
};

inline Condition equals(std::string parameter, float v) {
    return {std::move(parameter), Condition::Test::Equals, v};
}
inline Condition notEquals(std::string parameter, float v) {
    return {std::move(parameter), Condition::Test::NotEquals, v};
}
inline Condition greater(std::string parameter, float v) {
    return {std::move(parameter), Condition::Test::Greater, v};
}
inline Condition less(std::string parameter, float v) {
    return {std::move(parameter), Condition::Test::Less, v};
}
inline Condition isTrue(std::string parameter) {
    return {std::move(parameter), Condition::Test::True};
}
inline Condition isFalse(std::string parameter) {
    return {std::move(parameter), Condition::Test::False};
}
inline Condition trigger(std::string parameter) {
    return {std::move(parameter), Condition::Test::Trigger};
}

struct Transition {
    std::string from{};  // "" = any state
    std::string to{};
    std::vector<Condition> when{};
    float fade = 0.25f;
    bool atEnd = false;
};

struct AnimatorController {
    std::vector<AnimatorState> states{};  // the first is the entry state
    std::vector<Transition> transitions{};
};

using ControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace rexo
