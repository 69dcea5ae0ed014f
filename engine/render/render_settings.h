#pragma once
// The look of a world's scene: hemisphere ambient light, the sky gradient, distance fog and blob shadows.
// Owned by the Renderer (renderer.settings()); scene builders set it.
#include "engine/math/color.h"
#include "engine/math/vec.h"

namespace rexo {

struct RenderSettings {
    // Ambient light from above and from below, blended by a surface's facing.
    Color ambientSky = Color::rgb8(150, 165, 190);
    Color ambientGround = Color::rgb8(95, 85, 75);
    // Sky gradient, from straight up through the horizon to straight down.
    Color skyTop = Color::rgb8(70, 130, 210);
    Color skyHorizon = Color::rgb8(205, 220, 230);
    Color skyBottom = Color::rgb8(150, 160, 160);
    // Linear fog by distance from the camera, reaching full fogColor at fogEnd.
    bool fog = true;
    Color fogColor = Color::rgb8(205, 220, 230);
    float fogStart = 80, fogEnd = 400;
    // Without a Light component the scene is lit from this direction (the way the light travels).
    Vec3 lightDirection = Vec3{-0.4f, -0.8f, 0.45f}.normalized();
    Color lightColor = Color::rgb8(255, 244, 225);
    // Blob shadows lie on this height and darken the ground by up to this much.
    float groundHeight = 0;
    float shadowStrength = 0.5f;
};

}  // namespace rexo
