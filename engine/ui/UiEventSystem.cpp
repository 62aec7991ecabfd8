/*
 * Turns each frame's touches, mouse and keyboard input into calls on UI components. At frame
 * begin, Run sends the touches, then the mouse, then pointers that have vanished through Route,
 * which finds the graphic under the position and drives the press, hold, release and hover steps.
 * The handlers for a press are looked up once, in Press, and kept in the pointer's entry in
 * pointers_, so later events go to them wherever the pointer moves. Keyboard input goes last, to
 * the component holding the focus.
 */
#include "engine/ui/UiEventSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/InputSystem.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/FocusHandler.h"
#include "engine/ui/Graphic.h"

namespace fp {
namespace {

// The entity itself counts as inside; a null entity is inside nothing.
bool IsInside(const Entity* entity, const Entity& ancestor) {
    for (; entity != nullptr; entity = entity->parent()) {
        if (entity == &ancestor) return true;
    }
    return false;
}

}  // namespace

// Checks the target again at delivery, since a handler captured at the press may have been
// disabled or destroyed before the event comes. The mask is tested per kind, so a handler found
// for kDrag that does not list kEndDrag is not sent one.
template <typename Call>
void UiEventSystem::Send(const Ref<Component>& target, PointerEventKind kind, Call call) {
    Component* component = target.Get();
    if (component == nullptr || !component->isActiveAndEnabled()) return;
    auto* handler = dynamic_cast<PointerHandler*>(component);
    if (handler != nullptr && (handler->HandledPointerEvents() & kind) != 0) call(*handler);
}

UiEventSystem& UiEventSystem::Of(Scene& scene) {
    if (scene.GetSystem<UiEventSystem>() != nullptr && scene.GetSystem<InputSystem>() == nullptr) {
        Log::Warning("UiEventSystem: added before the input system; pointers lag a frame");
    }
    // The input system has to exist first, since this system reads what it gathered for the frame.
    InputSystem::Of(scene);
    UiEventSystem& system = scene.EnsureSystem<UiEventSystem>();
    system.scene_ = &scene;
    return system;
}

void UiEventSystem::Run(FramePhase phase, Scene& scene, float /*deltaTime*/) {
    if (phase != FramePhase::kFrameBegin) return;
    scene_ = &scene;
    Input& input = InputSystem::Of(scene);
    pointersOverWidget_.clear();

    // Ids seen this frame; a tracked pointer missing from this list is treated as gone below.
    std::vector<int> present;
    // A copy: handlers run in between and may read the input.
    const std::vector<Touch> touches = input.Touches();
    for (const Touch& touch : touches) {
        present.push_back(touch.fingerId);
        switch (touch.phase) {
            case TouchPhase::kBegan: Route(touch.fingerId, touch.position, Change::kPress); break;
            case TouchPhase::kMoved:
            case TouchPhase::kStationary:
                Route(touch.fingerId, touch.position, Change::kHold);
                break;
            case TouchPhase::kEnded: Route(touch.fingerId, touch.position, Change::kRelease); break;
            case TouchPhase::kCanceled:
                Route(touch.fingerId, touch.position, Change::kCancel);
                break;
        }
    }
    RouteMouse(input, present);

    // A pointer that vanished without a release (routing switched off, a source swap) is
    // canceled, so nothing stays pressed.
    std::vector<int> gone;
    // Collected first because Route erases from pointers_, which must not happen while iterating
    // over it.
    for (const auto& [id, pointer] : pointers_) {
        if (std::find(present.begin(), present.end(), id) == present.end()) gone.push_back(id);
    }
    for (int id : gone) Route(id, pointers_[id].lastPosition, Change::kGone);

    // Comes after the pointers, so a press that moves the focus already decides who gets this
    // frame's keys.
    DeliverKeyboard(input);
}

void UiEventSystem::RouteMouse(const Input& input, std::vector<int>& present) {
    const bool routed =
        mouseRouting_ == MouseRouting::kAlways ||
        (mouseRouting_ == MouseRouting::kWhenNoTouchSupport && !input.TouchSupported());
    if (!routed) return;
    present.push_back(kMousePointerId);
    Change change = Change::kHover;
    if (input.GetMouseButtonDown(0)) {
        change = Change::kPress;
    } else if (input.GetMouseButtonUp(0)) {
        change = Change::kRelease;
    } else if (input.GetMouseButton(0)) {
        change = Change::kHold;
    }
    const Vector2 position = input.MousePosition();
    if (change == Change::kHover && MouseRests(position)) {
        // The list is rebuilt each frame, so a mouse skipped here must be entered again.
        if (pointers_[kMousePointerId].overWidget) pointersOverWidget_.push_back(kMousePointerId);
        return;
    }
    Route(kMousePointerId, position, change);
}

// A mouse at the same spot needs no new hit test unless the handler it hovered was destroyed or
// disabled. The hovering flag tells a destroyed handler from a mouse that had none, as both leave
// the reference null.
bool UiEventSystem::MouseRests(Vector2 position) const {
    auto it = pointers_.find(kMousePointerId);
    if (it == pointers_.end() || it->second.routedAt != position) return false;
    const Pointer& mouse = it->second;
    if (!mouse.hovering) return true;
    const Component* hovered = mouse.hover.Get();
    return hovered != nullptr && hovered->isActiveAndEnabled();
}

void UiEventSystem::Route(int id, Vector2 position, Change change) {
    Pointer& pointer = pointers_[id];
    Entity* hit = change == Change::kGone ? nullptr : HitAt(position);
    if (hit != nullptr) pointersOverWidget_.push_back(id);
    pointer.routedAt = position;
    pointer.overWidget = hit != nullptr;
    // A touch that lifts leaves the widget; the mouse stays over whatever is under it.
    const bool leaves = change == Change::kCancel || change == Change::kGone ||
                        (change == Change::kRelease && id != kMousePointerId);

    switch (change) {
        case Change::kPress:
            // A press without a release in between ends the old one as a cancel, so its handlers
            // get their up but no click.
            if (pointer.pressed) Release(id, pointer, position, hit, true);
            // Done before Press, so a widget that takes the focus in OnPointerDown keeps it.
            DropFocusUnlessInside(hit);
            UpdateHover(id, pointer, position, hit);
            Press(id, pointer, position, hit);
            break;
        case Change::kHold:
            if (pointer.pressed) Hold(id, pointer, position);
            UpdateHover(id, pointer, position, hit);
            break;
        case Change::kRelease:
        case Change::kCancel:
        case Change::kGone:
            // Runs before the hover update, so a lifting touch delivers up and click before exit.
            if (pointer.pressed) Release(id, pointer, position, hit, change != Change::kRelease);
            UpdateHover(id, pointer, position, leaves ? nullptr : hit);
            break;
        case Change::kHover: UpdateHover(id, pointer, position, hit); break;
    }
    pointer.hovering = pointer.hover.Get() != nullptr;
    // The mouse's entry outlives its release, keeping the hover and position that MouseRests
    // compares against.
    if (leaves) pointers_.erase(id);
}

void UiEventSystem::Press(int id, Pointer& pointer, Vector2 position, Entity* hit) {
    pointer.pressed = true;
    pointer.dragging = false;
    pointer.clickEligible = true;
    pointer.pressPosition = position;
    // Set before Data is called, so the press reports a delta of zero.
    pointer.lastPosition = position;
    pointer.down = FindHandler(hit, kPointerDown);
    pointer.up = FindHandler(hit, kPointerUp);
    pointer.click = FindHandler(hit, kPointerClick);
    pointer.drag = FindHandler(hit, kDragEvents);

    const PointerEventData data = Data(id, pointer, position);
    Send(pointer.down, kPointerDown, [&](PointerHandler& h) { h.OnPointerDown(data); });
    if (auto* dragger = dynamic_cast<PointerHandler*>(pointer.drag.Get())) {
        if (dragger->WantsImmediateDrag()) BeginDrag(id, pointer, position);
    }
}

void UiEventSystem::Hold(int id, Pointer& pointer, Vector2 position) {
    if (position == pointer.lastPosition) return;
    // With a threshold of 10, a press at (100, 100) held at (106, 108) has moved exactly 10, so
    // begin drag and drag both go out this frame.
    if (!pointer.dragging && pointer.drag &&
        Vector2::Distance(position, pointer.pressPosition) >= dragThreshold_) {
        BeginDrag(id, pointer, position);
    }
    if (pointer.dragging) {
        const PointerEventData data = Data(id, pointer, position);
        Send(pointer.drag, kDrag, [&](PointerHandler& h) { h.OnDrag(data); });
    }
    // Updated below the threshold too, so the first drag's delta covers the latest step, not the
    // whole way from the press.
    pointer.lastPosition = position;
}

void UiEventSystem::BeginDrag(int id, Pointer& pointer, Vector2 position) {
    pointer.dragging = true;
    // Dragging a panel that holds a button must not click the button.
    if (pointer.click.Get() != pointer.drag.Get()) pointer.clickEligible = false;
    const PointerEventData data = Data(id, pointer, position);
    Send(pointer.drag, kBeginDrag, [&](PointerHandler& h) { h.OnBeginDrag(data); });
}

void UiEventSystem::Release(int id, Pointer& pointer, Vector2 position, Entity* hit,
                            bool canceled) {
    // The last stretch of movement may arrive with the release itself; the drag handler hears of
    // it before up and end drag.
    if (pointer.dragging && position != pointer.lastPosition) {
        const PointerEventData moved = Data(id, pointer, position);
        Send(pointer.drag, kDrag, [&](PointerHandler& h) { h.OnDrag(moved); });
        pointer.lastPosition = position;
    }
    const PointerEventData data = Data(id, pointer, position);
    Send(pointer.up, kPointerUp, [&](PointerHandler& h) { h.OnPointerUp(data); });
    // The click handler is looked up again under the release: sliding between children of one
    // button can still click it, sliding onto another button does not.
    if (!canceled && pointer.clickEligible && pointer.click &&
        pointer.click.Get() == FindHandler(hit, kPointerClick)) {
        Send(pointer.click, kPointerClick, [&](PointerHandler& h) { h.OnPointerClick(data); });
    }
    if (pointer.dragging) {
        Send(pointer.drag, kEndDrag, [&](PointerHandler& h) { h.OnEndDrag(data); });
    }
    pointer.pressed = false;
    pointer.dragging = false;
    pointer.clickEligible = false;
    pointer.down.Reset();
    pointer.up.Reset();
    pointer.click.Reset();
    pointer.drag.Reset();
}

void UiEventSystem::UpdateHover(int id, Pointer& pointer, Vector2 position, Entity* over) {
    // Hover follows the handler, not the graphic, so moving between children of one widget sends
    // nothing.
    Component* now = FindHandler(over, kPointerEnter | kPointerExit);
    if (now == pointer.hover.Get()) return;
    const Ref<Component> old = pointer.hover;
    pointer.hover = now;
    const PointerEventData data = Data(id, pointer, position);
    Send(old, kPointerExit, [&](PointerHandler& h) { h.OnPointerExit(data); });
    Send(pointer.hover, kPointerEnter, [&](PointerHandler& h) { h.OnPointerEnter(data); });
}

void UiEventSystem::DropFocusUnlessInside(Entity* hit) {
    const Component* holder = focused_.Get();
    if (holder != nullptr && !IsInside(hit, holder->entity())) SetFocus(nullptr);
}

void UiEventSystem::SetFocus(Component* target) {
    auto* next = dynamic_cast<FocusHandler*>(target);
    // A component that is no FocusHandler counts as null, and so clears the focus.
    Component* nextComponent = next != nullptr ? target : nullptr;
    Component* current = focused_.Get();
    if (current == nextComponent) return;
    // Cleared before the callback, so a nested SetFocus(nullptr) from OnFocusLost finds no holder
    // and returns.
    focused_.Reset();
    if (auto* old = dynamic_cast<FocusHandler*>(current)) old->OnFocusLost();
    if (next != nullptr) {
        focused_ = nextComponent;
        next->OnFocusGained();
    }
}

void UiEventSystem::DeliverKeyboard(const Input& input) {
    Component* holder = focused_.Get();
    if (holder == nullptr) return;
    if (!holder->isActiveAndEnabled()) {
        SetFocus(nullptr);
        return;
    }
    if (auto* handler = dynamic_cast<FocusHandler*>(holder)) handler->OnKeyboard(input);
}

// A touch that lifted this frame still counts, as Route records the hit before erasing the
// pointer.
bool UiEventSystem::IsPointerOverWidget(int pointerId) const {
    return std::find(pointersOverWidget_.begin(), pointersOverWidget_.end(), pointerId) !=
           pointersOverWidget_.end();
}

// Drops the state without sending up, exit or focus-lost calls.
void UiEventSystem::OnSceneCleared(Scene& /*scene*/) {
    pointers_.clear();
    pointersOverWidget_.clear();
    focused_.Reset();
}

Entity* UiEventSystem::HitAt(Vector2 position) const {
    if (scene_ == nullptr) return nullptr;
    Graphic* graphic = FindTopmostRaycastTarget(*scene_, position);
    return graphic != nullptr ? &graphic->entity() : nullptr;
}

Component* UiEventSystem::FindHandler(Entity* from, PointerEventMask kinds) {
    for (Entity* entity = from; entity != nullptr; entity = entity->parent()) {
        for (const auto& component : entity->components()) {
            // A disabled or dying component does not block the search, which goes on to its
            // siblings and ancestors.
            if (!component->isActiveAndEnabled() || component->IsDestroyRequested()) continue;
            const auto* handler = dynamic_cast<const PointerHandler*>(component.get());
            if (handler != nullptr && (handler->HandledPointerEvents() & kinds) != 0) {
                return component.get();
            }
        }
    }
    return nullptr;
}

PointerEventData UiEventSystem::Data(int id, const Pointer& pointer, Vector2 position) {
    PointerEventData data;
    data.pointerId = id;
    data.position = position;
    data.delta = position - pointer.lastPosition;
    data.pressPosition = pointer.pressPosition;
    return data;
}

}  // namespace fp
