#include "engine/audio/audio_system.h"

#include "engine/core/world.h"

namespace rexo {

bool AudioSystem::openDevice() {
    if (output_->audible()) return true;
    if (auto device = openSdlOutput(mixer_)) output_ = std::move(device);
    return output_->audible();
}

void AudioSystem::beginFrame(World& world) {
    output_->update(world.clock().unscaledDeltaTime());
}

void Audio::setVolume(float volume) {
    World::current().subsystem<AudioSystem>().setGlobalVolume(volume);
}
float Audio::volume() {
    return World::current().subsystem<AudioSystem>().globalVolume();
}

}  // namespace rexo
