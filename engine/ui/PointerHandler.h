#pragma once
// Implemented by components (widgets and game code) that react to pointers routed by the
// UiEventSystem. A pointer is a touch or the mouse's left button.
//
// Everything a pointer does until it lifts belongs to the raycast-target graphic it pressed on.
// From that graphic's entity up through its ancestors, each kind of event goes to the nearest
// enabled component whose HandledPointerEvents() lists it: down, up and click separately, and
// the three drag events together (to the nearest that lists any of them). Enter and exit follow
// the graphic the pointer is over in the same way.
//   down  - the press.
//   up    - the release, or a cancel.
//   click - the release, when the click handler under the release is the one under the press
//           and no drag by another handler has begun; never on a cancel.
//   begin drag / drag / end drag - once the pointer has moved the drag threshold from its
//           press (at once for handlers that want an immediate drag); end on release or cancel.
#include "engine/core/math/Vector2.h"

namespace fp {

struct PointerEventData {
    int pointerId = 0;        // a touch's finger id, or UiEventSystem::kMousePointerId
    Vector2 position{};       // screen pixels, origin bottom-left
    Vector2 delta{};          // movement since this pointer's previous event
    Vector2 pressPosition{};  // where it went down
};

enum PointerEventKind : unsigned {
    kPointerDown = 1u << 0,
    kPointerUp = 1u << 1,
    kPointerClick = 1u << 2,
    kPointerEnter = 1u << 3,
    kPointerExit = 1u << 4,
    kBeginDrag = 1u << 5,
    kDrag = 1u << 6,
    kEndDrag = 1u << 7,
};
using PointerEventMask = unsigned;
inline constexpr PointerEventMask kDragEvents = kBeginDrag | kDrag | kEndDrag;

class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    // The kinds this handler takes; the others pass on to its ancestors.
    virtual PointerEventMask HandledPointerEvents() const = 0;
    // Drag from the press on instead of after the threshold (sticks, sliders).
    virtual bool WantsImmediateDrag() const { return false; }

    virtual void OnPointerDown(const PointerEventData& /*event*/) {}
    virtual void OnPointerUp(const PointerEventData& /*event*/) {}
    virtual void OnPointerClick(const PointerEventData& /*event*/) {}
    virtual void OnPointerEnter(const PointerEventData& /*event*/) {}
    virtual void OnPointerExit(const PointerEventData& /*event*/) {}
    virtual void OnBeginDrag(const PointerEventData& /*event*/) {}
    virtual void OnDrag(const PointerEventData& /*event*/) {}
    virtual void OnEndDrag(const PointerEventData& /*event*/) {}
};

}  // namespace fp
