#pragma once
// Routes the scene's touches and mouse to the UI (see PointerHandler.h for who gets what) and
// holds the keyboard focus. It runs at frame begin, right after the input is read, so buttons
// and sticks have reacted before any component's frame tick; widgets that report every frame
// (the movement stick) do so from their late tick.
//
// Every touch is a pointer of its own, so a finger on the stick and another on a button each
// go their own way. The mouse's left button is one more pointer (kMousePointerId), by default
// only where the platform has no touch screen, because touch platforms also report their touches
// as a mouse. The back key is the game's business.
//
// A mouse that rests with no button change is not routed again: it keeps what it hovers and
// whether it is over a widget until it moves, a button changes, or the hovered handler goes away.
// A widget that appears under a resting mouse is noticed when the mouse next moves.
#include <map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneSystem.h"
#include "engine/core/math/Vector2.h"
#include "engine/ui/PointerHandler.h"

namespace fp {

class Component;
class Entity;
class Input;
class Scene;

class UiEventSystem final : public SceneSystem {
public:
    enum class MouseRouting { kWhenNoTouchSupport, kAlways, kNever };
    static constexpr int kMousePointerId = -1;
    static constexpr float kDefaultDragThreshold = 5;  // pixels

    // The scene's event system. Use this rather than EnsureSystem: it registers the input system
    // first, so the input is read before it is routed in the same phase.
    static UiEventSystem& Of(Scene& scene);

    void Run(FramePhase phase, Scene& scene, float deltaTime) override;
    void OnSceneCleared(Scene& scene) override;

    MouseRouting mouseRouting() const { return mouseRouting_; }
    void SetMouseRouting(MouseRouting routing) { mouseRouting_ = routing; }
    float dragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels >= 0 ? pixels : 0; }

    // Whether that pointer is over a raycast-target widget this frame (false when it is not
    // present this frame).
    bool IsPointerOverWidget(int pointerId) const;
    bool IsAnyPointerOverWidget() const { return !pointersOverWidget_.empty(); }

    // The component holding keyboard focus (a FocusHandler), or null.
    Component* focused() const { return focused_.Get(); }
    // Moves the focus; the old holder hears OnFocusLost before the new one OnFocusGained.
    // Null, or a component that is no FocusHandler, clears it.
    void SetFocus(Component* target);

private:
    struct Pointer {
        bool pressed = false;
        bool dragging = false;
        bool clickEligible = false;
        Vector2 pressPosition;
        Vector2 lastPosition;
        Ref<Component> down, up, click, drag, hover;
        // What the last routing saw: where, whether over a widget, whether hovering a handler.
        Vector2 routedAt;
        bool overWidget = false;
        bool hovering = false;
    };
    enum class Change { kPress, kHold, kRelease, kCancel, kHover, kGone };

    void RouteMouse(const Input& input, std::vector<int>& present);
    bool MouseRests(Vector2 position) const;
    void Route(int id, Vector2 position, Change change);
    void Press(int id, Pointer& pointer, Vector2 position, Entity* hit);
    void Hold(int id, Pointer& pointer, Vector2 position);
    void Release(int id, Pointer& pointer, Vector2 position, Entity* hit, bool canceled);
    void BeginDrag(int id, Pointer& pointer, Vector2 position);
    void UpdateHover(int id, Pointer& pointer, Vector2 position, Entity* over);
    void DropFocusUnlessInside(Entity* hit);
    void DeliverKeyboard(const Input& input);

    Entity* HitAt(Vector2 position) const;
    static Component* FindHandler(Entity* from, PointerEventMask kinds);
    static PointerEventData Data(int id, const Pointer& pointer, Vector2 position);
    template <typename Call>
    static void Send(const Ref<Component>& target, PointerEventKind kind, Call call);

    Scene* scene_ = nullptr;
    MouseRouting mouseRouting_ = MouseRouting::kWhenNoTouchSupport;
    float dragThreshold_ = kDefaultDragThreshold;
    std::map<int, Pointer> pointers_;
    std::vector<int> pointersOverWidget_;
    Ref<Component> focused_;
};

}  // namespace fp
