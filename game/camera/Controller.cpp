/*
 * Copies four named axes from the current input into public fields on each Update, replacing the
 * previous values.
 */
#include "game/camera/Controller.h"

#include "engine/input/input.h"

namespace game {

void Controller::Update() {
    const rexo::Input& input = rexo::Input::current();
    Horizontal2 = input.axis("Horizontal2");
    Vertical2 = input.axis("Vertical2");
    CameraX = input.axis("Camera X");
    CameraY = input.axis("Camera Y");
}

}  // namespace game
