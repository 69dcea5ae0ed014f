#pragma once
// Ease curves of tweens: progress t in 0..1 to a blend weight. Every curve is 0 at t = 0; all end at 1 except
// the punch, which shakes around the start and settles back on it (0 at both ends). Spring and punch
// overshoot.
namespace rexo {

enum class Ease { OutExpo, Linear, OutQuad, OutSine, Spring, Punch };

// t is clamped to 0..1.
float ease(Ease curve, float t);

}  // namespace rexo
