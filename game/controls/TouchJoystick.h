#pragma once
// A self-contained on-screen stick for the virtual axes: while held, the knob follows the
// pointer inside a circle of half the background's width, and the output is the knob's offset
// with its length shaped by `forceType`. Everything is in screen pixels; the knob is placed by
// its anchored position, so it suits screen-space canvases.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/ui/PointerHandler.h"
#include "game/controls/ForceType.h"

namespace fp {

class RectTransform;

class TouchJoystick : public Component, public PointerHandler {
public:
    // --- Authored ---
    Ref<RectTransform> back;
    Ref<RectTransform> thumb;
    ForceType forceType = ForceType::Linear;

    // Radians from straight up towards the right; 0 while the knob is centred.
    float GetAngleRad() const;
    // Length of the shaped output.
    float GetForce() const { return axis.Magnitude(); }
    Vector2 Axis() const { return axis; }
    Vector2 RawAxis() const { return rawAxis; }

    // Released: knob at rest, values zero.
    void Reset();
    // For widget event triggers; values follow the pointer from the next frame tick.
    void OnThumbPress() { thumbDrag = true; }
    void OnThumbRelease() { Reset(); }

    // The input point when within localRadius of the centre (z kept), else the point on the
    // circle towards it with z = 0.
    Vector3 ClampThumbPosition(Vector3 inputPoint, Vector3 centerPoint, float localRadius);

    PointerEventMask HandledPointerEvents() const override { return kPointerDown | kPointerUp; }
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;

    // --- Run time ---
    Vector2 axis{0, 0};
    Vector2 rawAxis{0, 0};
    Vector2 size{0, 0};  // of `back`, screen pixels
    bool thumbDrag = false;
    float radius = 0;  // screen pixels
    Vector3 thumbStartPoisition{0, 0, 0};  // the knob's rest point, screen pixels
    Vector2 localClickPoint{0, 0};

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    bool ReadPointer(Vector2& pointer);
    void PlaceThumb(Vector3 screenPoint);
    float Shape(float length) const;

    Vector2 thumbRestAnchoredPosition_{0, 0};
    float canvasScale_ = 1;  // screen pixels per layout unit
    bool measured_ = false;
};

}  // namespace fp
