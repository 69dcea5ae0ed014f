/*
 * Moves a world from its silent output to the sound device, either at once or through a future
 * polled in beginFrame. Until a device arrives the silent output stays in place, so output_ is
 * never null.
 */
#include "engine/audio/audio_system.h"

#include <chrono>

#include "engine/core/world.h"

namespace rexo {

bool AudioSystem::openDevice() {
    if (output_->audible()) return true;
    if (auto device = openSdlOutput(mixer_)) output_ = std::move(device);
    return output_->audible();
}

void AudioSystem::openDeviceInBackground() {
    if (output_->audible() || opening_.valid()) return;
    opening_ = std::async(std::launch::async, [this] { return openSdlOutput(mixer_); });
}

void AudioSystem::beginFrame(World& world) {
    // The zero wait only polls, and get() empties the future, so a result is taken once.
    if (opening_.valid() && opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        if (auto device = opening_.get()) output_ = std::move(device);
    output_->update(world.clock().unscaledDeltaTime());
}

void Audio::setVolume(float volume) {
    World::current().subsystem<AudioSystem>().setGlobalVolume(volume);
}
float Audio::volume() {
    return World::current().subsystem<AudioSystem>().globalVolume();
}

}  // namespace rexo
