/*
 * Eases a float, an angle or a vector towards a target, one time step per call. The public
 * functions end in one template, which relies on DotOf for lengths and the overshoot test.
 * velocity is the state carried between steps, so the caller keeps one per eased value and passes
 * it back in.
 */
#include <cmath>

#include "engine/core/math/Math.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace fp {
namespace {

// Has to stay above SmoothDampStep: argument-dependent lookup finds nothing for a float.
float DotOf(float a, float b) {
    return a * b;
}
float DotOf(Vector2 a, Vector2 b) {
    return Vector2::Dot(a, b);
}
float DotOf(Vector3 a, Vector3 b) {
    return Vector3::Dot(a, b);
}

// One step of a critically damped spring (omega = 2 / smoothTime) solved in closed form, so large
// steps stay stable.
template <typename V>
V SmoothDampStep(V current, V target, V& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    // Written as a negation so that NaN also returns here, with velocity untouched.
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = std::fmax(1e-4f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Cheap fit of exp(-x) that stays positive for any step.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    // Chasing a stand-in target at most maxSpeed * smoothTime away caps the speed near maxSpeed.
    V offset = current - target;
    const float maxOffset = maxSpeed * smoothTime;
    const float sqrOffset = DotOf(offset, offset);
    // With maxSpeed 5 and smoothTime 1, an offset of -10 becomes -5 and goal lies 5 ahead of
    // current.
    if (sqrOffset > maxOffset * maxOffset) offset = offset * (maxOffset / std::sqrt(sqrOffset));
    const V goal = current - offset;

    // From rest at 0 towards 10 with smoothTime 1, deltaTime 0.5 and no cap: decay = 0.368, kick =
    // -10, velocity = 7.37, result = 2.63.
    const V kick = (velocity + offset * omega) * deltaTime;
    velocity = (velocity - kick * omega) * decay;
    V result = goal + (offset + kick) * decay;

    const V toTarget = target - current;
    // A positive dot product means result lies beyond target.
    if (DotOf(toTarget, toTarget) == 0.0f || DotOf(toTarget, result - target) > 0.0f) {
        result = target;
        velocity = V{};
    }
    return result;
}

}  // namespace

float math::SmoothDamp(float current, float target, float& velocity, float smoothTime,
                       float maxSpeed, float deltaTime) {
    return SmoothDampStep(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

float math::SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    // The target is restated relative to current, so the result is not wrapped back into a fixed
    // range.
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime,
                      maxSpeed, deltaTime);
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    return SmoothDampStep(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    return SmoothDampStep(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

}  // namespace fp
