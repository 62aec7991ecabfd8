#pragma once
// The on-screen movement stick. A finger pressed in the handling area drags the handle; its
// offset from the area's centre, over half the area's width and height, is the raw axis (length
// at most 1). The output value is zero inside the dead zone and otherwise keeps the raw axis's
// direction with its length mapped through the output curve (identity by default).
//
// Events carry the output value: start when a drag begins, move in every late tick while held
// (also when the finger rests), end when it lets go. After release the raw axis springs back
// to the centre silently. The optional highlight image fades in while held and out after.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector2.h"
#include "engine/ui/PointerHandler.h"

namespace fp {

class Image;
class RectTransform;

class MovementJoystick : public Component, public PointerHandler {
public:
    static constexpr float kDefaultSpring = 25;
    static constexpr float kDefaultDeadZone = 0.1f;
    static constexpr float kHighlightFadeSeconds = 0.2f;

    // Share of the remaining raw axis removed per real second after release.
    float spring = kDefaultSpring;
    // Raw lengths up to this give a zero output.
    float deadZone = kDefaultDeadZone;
    // Raw length to output length; empty means identity.
    std::function<float(float)> outputCurve;

    Event<void(Vector2)> onMoveStart;
    Event<void(Vector2)> onMove;
    Event<void(Vector2)> onMoveEnd;

    // The area pressed in and measured against; the rect on the same entity unless set.
    RectTransform* handlingArea() const;
    void SetHandlingArea(RectTransform* area);
    // Drawn at raw axis times half the area's size: a child of the area, anchored at its centre.
    void SetHandle(RectTransform* handle);
    void SetHighlight(Image* highlight);

    Vector2 rawAxis() const { return raw_; }
    Vector2 value() const { return value_; }
    bool isDragging() const { return holder_ != Holder::kNone; }

    // A push from outside, as a finger holding the stick at that raw offset would give (the
    // keyboard's W/A/S/D). Call it every frame with the current push; zero lets go. A finger on
    // the stick takes precedence.
    void SetExternalAxis(Vector2 axis);

    PointerEventMask HandledPointerEvents() const override { return kDragEvents; }
    bool WantsImmediateDrag() const override { return true; }
    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;

protected:
    void OnLateFrame() override;
    // Live sticks are listed for whoever pushes an external axis into them every frame.
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class Holder { kNone, kPointer, kExternal };

    Vector2 AxisAt(Vector2 screenPosition) const;
    void SetAxis(Vector2 axis);
    float Curve(float length) const { return outputCurve ? outputCurve(length) : length; }
    void Release();
    void RefreshHandle();
    void FadeHighlight(float seconds);

    Ref<RectTransform> area_;
    bool areaChosen_ = false;
    Ref<RectTransform> handle_;
    Ref<Image> highlight_;
    Vector2 raw_;
    Vector2 value_;
    Holder holder_ = Holder::kNone;
    int pointerId_ = 0;
};

}  // namespace fp
