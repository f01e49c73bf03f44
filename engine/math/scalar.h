#pragma once
// Scalar interpolation and stepping helpers. Angles are in degrees.

namespace engine {

// Unlike std::clamp, a reversed range (min > max) is not undefined: it gives one of the bounds.
float Clamp(float value, float min, float max);
float Clamp01(float value);

// t is clamped to [0, 1], so the result stays between a and b.
float Lerp(float a, float b, float t);
float LerpUnclamped(float a, float b, float t);
// Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
float InverseLerp(float a, float b, float value);
// Like Lerp with t eased in and out (3t^2 - 2t^3), for soft starts and stops.
float SmoothStep(float from, float to, float t);

// Steps current toward target by at most maxDelta and never overshoots; a negative maxDelta
// steps away from target.
float MoveTowards(float current, float target, float maxDelta);
// Shortest signed difference from current to target, in (-180, 180].
float DeltaAngle(float current, float target);
// MoveTowards along the shortest way around the circle. The result is not wrapped (it may leave
// [0, 360)), except that once within maxDelta it is target itself.
float MoveTowardsAngle(float current, float target, float maxDelta);

// Equal up to a relative error of one in a million, so large values compare by their leading
// digits; near zero only values within a few denormals of each other are equal.
bool ApproxEqual(float a, float b);

}  // namespace engine
