/*
 * Keeps the static flag, the caption and the global volume in step by sending each change through
 * apply.
 */
#include "game/menu/Sound_RS.h"

#include "engine/audio/audio_system.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"

namespace game {

void Sound_RS::Start() {
    // With sound already on nothing is applied, so the caption keeps its built text.
    if (!Sound) apply(true);
}

void Sound_RS::BtnClick() {
    apply(!Sound);
}

void Sound_RS::apply(bool on) {
    Sound = on;
    if (mytxt) mytxt->text = on ? "Sound on" : "Sound off";
    world().subsystem<rexo::AudioSystem>().setGlobalVolume(on ? 1.0f : 0.0f);
}

}  // namespace game
