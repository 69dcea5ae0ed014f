#pragma once
// Plays named states of clips on one model: per-state time and speed, linear cross-fades of the weights, the
// events of the leading state, root motion, and the blended pose written to the bones. The clip player and
// the animator both run on it.
//
// The leading state is the one last played or faded to. A cross-fade moves every weight linearly from where
// it stands to 1 (the leader) or 0 (the others); a bone's missing weight goes to its rest pose. A state that
// fades in from weight 0 starts from its beginning; one still playing keeps its time.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/clip.h"
#include "engine/core/transform.h"

namespace rexo {

class ClipMixer {
  public:
    struct State {
        std::string name{};
        ClipPtr clip{};
        float speed = 1.0f;
        double time = 0;  // seconds into the state, counting every pass
        float weight = 0;
        float fadeFrom = 0;
        std::vector<int> bones{};  // per channel of the clip
    };

    // Adds a state, or gives an existing one a new clip.
    void setState(std::string name, ClipPtr clip, float speed = 1.0f);
    State* state(std::string_view name);
    const State* state(std::string_view name) const;
    const State* leader() const { return leader_ < 0 ? nullptr : &states_[leader_]; }
    // A state's place in the order it was added; -1 for an unknown name or while none leads.
    int indexOf(std::string_view name) const;
    int leaderIndex() const { return leader_; }

    // Switches to the state at once, from its start. False for an unknown name.
    bool play(std::string_view name);
    // Fades to the state over `seconds`; nothing happens while it already leads. False for an unknown name.
    bool crossFade(std::string_view name, float seconds);
    void stop();
    // A state that is fading in, leading or fading out, and not a one-shot at its end.
    bool isPlaying(const State& s) const;
    static bool finished(const State& s);

    // Advances fades and times by dt (state times also by their speed); collects the leader's events crossed
    // and adds the weighted root motion to *rootMotion when given.
    void advance(float dt, std::vector<std::string>& events, Vec3* rootMotion);
    // Writes the blended pose to the bones under root.
    void apply(Transform& root);
    // Whether every bone has been looked up under the root (and its rest pose taken) by an apply.
    bool bound() const { return !unbound_; }

  private:
    struct Bone {
        std::string name{};
        Ref<Transform> transform{};
        Vec3 restPosition{};
        Quat restRotation{};
        bool looked = false, moved = false, turned = false;
    };
    struct Accumulator {
        Vec3 position{};
        Quat rotation{0, 0, 0, 0};
        float weight = 0;
    };
    int boneIndex(const std::string& name);
    void bind(Bone& b, Transform& root);
    void accumulate(const State& s);

    std::vector<State> states_;
    std::vector<Bone> bones_;
    std::unordered_map<std::string, int> boneByName_;
    std::vector<Accumulator> blend_, scratch_;
    int leader_ = -1;
    float fadeLength_ = 0, fadeElapsed_ = 0;
    bool fading_ = false;
    bool unbound_ = false;
};

}  // namespace rexo
