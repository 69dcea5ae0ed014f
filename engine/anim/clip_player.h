#pragma once
// Plays clips by state name on a model, with cross-fades and a speed per state:
//
//   auto& player = body.addComponent<ClipPlayer>();
//   player.addClip("WalkNew", walk);
//   player.crossFade("WalkNew");          // every frame is fine: fading to the leading state does nothing
//
// Events of the leading state call named operations on the object. Unknown state names are ignored.
#include <string>
#include <string_view>

#include "engine/anim/animation_system.h"
#include "engine/anim/clip_mixer.h"

namespace rexo {

class ClipPlayer final : public AnimationComponent {
  public:
    static constexpr float kDefaultFade = 0.3f;

    void addClip(std::string state, ClipPtr clip);
    bool hasState(std::string_view state) const { return mixer_.state(state) != nullptr; }
    // The state played when the component is first enabled, if nothing plays by then.
    void setDefaultState(std::string state) { defaultState_ = std::move(state); }

    void play(std::string_view state);
    void crossFade(std::string_view state, float seconds = kDefaultFade);
    void stop() { mixer_.stop(); }
    bool isPlaying(std::string_view state) const;
    bool isPlaying() const;
    // The state last played or faded to ("" when stopped).
    std::string_view currentState() const;

    void setSpeed(std::string_view state, float speed);
    float speed(std::string_view state) const;
    float weight(std::string_view state) const;

  protected:
    void OnEnable() override;
    void advance(float dt, std::vector<std::string>& events) override;

  private:
    std::string defaultState_;
};

}  // namespace rexo
