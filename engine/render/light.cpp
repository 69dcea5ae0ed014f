/*
 * Enters a light in the renderer's list on enabling and takes it out on disabling.
 */
#include "engine/render/light.h"

#include "engine/core/world.h"
#include "engine/render/renderer.h"

namespace rexo {

void Light::OnEnable() {
    world().subsystem<Renderer>().lights().add(*this);
}

void Light::OnDisable() {
    if (Renderer* r = world().findSubsystem<Renderer>()) r->lights().remove(*this);
}

}  // namespace rexo
