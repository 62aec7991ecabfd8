/*
 * Turns a held pointer into a shaped two-axis value. OnStart measures the background and the
 * knob's rest point, and the later steps depend on those numbers. A press only raises thumbDrag;
 * on each frame while it is up, OnFrame reads the pointer, clamps it, moves the knob and derives
 * rawAxis first and axis from it. Release goes through Reset, which centres the knob and clears
 * both values.
 */
#include "game/controls/TouchJoystick.h"

#include <cmath>

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "engine/platform/InputSystem.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace fp {

namespace {
constexpr float kExpNormaliser = 1.7182817f;  // e - 1, so that a full push stays 1
}

void TouchJoystick::OnStart() {
    axis = Vector2::Zero();
    rawAxis = Vector2::Zero();
    canvasScale_ = 1;
    size = Vector2::Zero();
    if (RectTransform* background = back.Get()) {
        const Entity& root = background->transform().root().entity();
        if (const Canvas* canvas = root.GetComponentInChildren<Canvas>()) {
            if (canvas->scaleFactor() > 0) canvasScale_ = canvas->scaleFactor();
        }
        // The scale has to be known by now: a background 100 units wide on a canvas of scale 2
        // gives a size of 200 and a radius of 100 pixels.
        size = background->size() * canvasScale_;
    }
    radius = size.x * 0.5f;
    if (RectTransform* knob = thumb.Get()) {
        const Vector2 pivot = knob->ScreenPivot();
        thumbStartPoisition = {pivot.x, pivot.y, 0};
        thumbRestAnchoredPosition_ = knob->anchoredPosition;
    }
    // Must precede Reset, because PlaceThumb does nothing until this is set.
    measured_ = true;
    Reset();
}

void TouchJoystick::OnFrame() {
    if (!thumbDrag) return;
    Vector2 pointer;
    // Without a pointer the knob and both axes keep their last values until the release.
    if (!ReadPointer(pointer)) return;
    const Vector3 clamped = ClampThumbPosition({pointer.x, pointer.y, 0}, thumbStartPoisition, radius);
    PlaceThumb(clamped);
    // A stick without a measured background has nowhere to go; zero beats dividing by zero.
    if (radius > 0) {
        rawAxis = {(clamped.x - thumbStartPoisition.x) / radius,
                   (clamped.y - thumbStartPoisition.y) / radius};
    } else {
        rawAxis = Vector2::Zero();
    }
    const float angle = GetAngleRad();
    const float m = Shape(rawAxis.Magnitude());
    // The angle counts from straight up, so sine gives x and cosine gives y. A raw push of (0.6,
    // 0) under Cubic has length 0.36 and comes out as (0.36, 0).
    axis = {m * std::sin(angle), m * std::cos(angle)};
}

float TouchJoystick::GetAngleRad() const {
    if (rawAxis.x == 0 && rawAxis.y == 0) return 0;
    return std::atan2(rawAxis.x, rawAxis.y);
}

void TouchJoystick::Reset() {
    thumbDrag = false;
    PlaceThumb(thumbStartPoisition);
    axis = Vector2::Zero();
    rawAxis = Vector2::Zero();
}

Vector3 TouchJoystick::ClampThumbPosition(Vector3 inputPoint, Vector3 centerPoint, float localRadius) {
    localClickPoint = {inputPoint.x - centerPoint.x, inputPoint.y - centerPoint.y};
    // With a radius of 50 round the origin, (30, 40) is returned as it is, while (60, 80) is
    // pulled back to (30, 40).
    if (localClickPoint.Magnitude() <= localRadius) return inputPoint;
    localClickPoint = localClickPoint.Normalized() * localRadius;
    return {centerPoint.x + localClickPoint.x, centerPoint.y + localClickPoint.y, 0};
}

void TouchJoystick::OnPointerDown(const PointerEventData& /*event*/) { OnThumbPress(); }

void TouchJoystick::OnPointerUp(const PointerEventData& /*event*/) { OnThumbRelease(); }

bool TouchJoystick::ReadPointer(Vector2& pointer) {
    const Input& input = InputSystem::Of(scene());
    if (input.TouchCount() > 0) {
        pointer = input.GetTouch(0).position;
        return true;
    }
    // A touch screen reports its fingers as a mouse too; without a finger there is no pointer.
    if (Platform::IsMobile() || input.TouchSupported()) return false;
    pointer = input.MousePosition();
    return true;
}

void TouchJoystick::PlaceThumb(Vector3 screenPoint) {
    RectTransform* knob = thumb.Get();
    // Before the start hook the rest point is unknown; the knob stays where it was authored.
    if (knob == nullptr || !measured_) return;
    const Vector2 offset{screenPoint.x - thumbStartPoisition.x, screenPoint.y - thumbStartPoisition.y};
    knob->anchoredPosition = thumbRestAnchoredPosition_ + offset / canvasScale_;
}

float TouchJoystick::Shape(float length) const {
    // Each curve maps 0 to 0 and 1 to 1 and differs between: half a push gives 0.25 with Cubic,
    // about 0.38 with Exp and 0.5 with Linear.
    switch (forceType) {
        case ForceType::Cubic: return length * length;
        case ForceType::Exp: return (std::exp(length) - 1) / kExpNormaliser;
        case ForceType::Linear: break;
    }
    return length;
}

}  // namespace fp
