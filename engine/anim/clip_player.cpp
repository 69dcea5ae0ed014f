/*
 * Gives a component access by state name to its mixer_, which holds all playback state. Calls for
 * an unknown name change nothing, and queries on one return false or 0.
 */
#include "engine/anim/clip_player.h"

#include "engine/core/game_object.h"

namespace rexo {

void ClipPlayer::addClip(std::string state, ClipPtr clip) {
    mixer_.setState(std::move(state), std::move(clip));
}

void ClipPlayer::play(std::string_view state) {
    mixer_.play(state);
}

void ClipPlayer::crossFade(std::string_view state, float seconds) {
    mixer_.crossFade(state, seconds);
}

bool ClipPlayer::isPlaying(std::string_view state) const {
    const ClipMixer::State* s = mixer_.state(state);
    return s && mixer_.isPlaying(*s);
}

bool ClipPlayer::isPlaying() const {
    const ClipMixer::State* s = mixer_.leader();
    // Turns false when a one-shot leader reaches its end, although currentState() still names it.
    return s && mixer_.isPlaying(*s);
}

std::string_view ClipPlayer::currentState() const {
    const ClipMixer::State* s = mixer_.leader();
    // The view points into the mixer's state, so it must not be kept across addClip.
    return s ? std::string_view(s->name) : std::string_view();
}

void ClipPlayer::setSpeed(std::string_view state, float speed) {
    if (ClipMixer::State* s = mixer_.state(state)) s->speed = speed;
}

float ClipPlayer::speed(std::string_view state) const {
    const ClipMixer::State* s = mixer_.state(state);
    return s ? s->speed : 0.0f;
}

float ClipPlayer::weight(std::string_view state) const {
    const ClipMixer::State* s = mixer_.state(state);
    return s ? s->weight : 0.0f;
}

void ClipPlayer::OnEnable() {
    AnimationComponent::OnEnable();
    // A state started before enabling keeps the lead; the default steps in when there is no
    // leader.
    if (!mixer_.leader() && !defaultState_.empty()) mixer_.play(defaultState_);
}

void ClipPlayer::advance(float dt, std::vector<std::string>& events) {
    // With no target given, the clips' root motion is not gathered here.
    mixer_.advance(dt, events, nullptr);
}

}  // namespace rexo
