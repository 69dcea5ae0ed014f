/*
 * A plain colour value that starts as opaque white, with arithmetic done channel by channel, alpha
 * included. Results are not clamped, so scaling can leave 0..1. Bytes and hex text are only
 * divided by 255, with no gamma curve applied.
 */
#pragma once
// Linear RGBA colour, components 0..1.
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/math/mathf.h"

namespace rexo {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    // Maps 255 to exactly 1 and 128 to about 0.502.
    static constexpr Color rgb8(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // Parses "#RRGGBB" or "#RRGGBBAA" (the '#' is optional).
    static std::optional<Color> fromHex(std::string_view hex);

    static Color lerp(Color a, Color b, float t) {
        // Clamping t keeps the result between a and b.
        t = mathf::clamp01(t);
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    // Alpha is scaled as well; withAlpha can set it back.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    // Tints channel by channel: white changes nothing, and clear gives clear.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Compares floats exactly, without tolerance.
    constexpr bool operator==(const Color&) const = default;
};

}  // namespace rexo
