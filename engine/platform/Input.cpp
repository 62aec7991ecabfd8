/*
 * Folds input events into a snapshot that holds still for a frame. BeginFrame clears the one-frame
 * flags, polls the source, replays events left from the last frame ahead of the new ones, then
 * works out touch phases and deltas. An Apply that returns false asks for its event to be kept in
 * deferred_, and later events of the same finger, key or button then queue behind it. The key,
 * button and touch getters read only this folded state, so their answers change in BeginFrame and
 * not when an event arrives.
 */
#include "engine/platform/Input.h"

#include <algorithm>
#include <type_traits>

#include "engine/core/Log.h"

namespace fp {
namespace {

// Index into the key table, or -1 for kNone and values outside the enum.
int KeyIndex(KeyCode key) {
    const int index = static_cast<int>(key);
    return index > 0 && index < kKeyCodeCount ? index : -1;
}

bool IsMouseButton(int button) {
    return button >= 0 && button < Input::kMouseButtonCount;
}

}  // namespace

// `held` is left out on purpose: it carries over between frames, while the other arrays describe
// one frame.
template <std::size_t N>
void Input::Buttons<N>::NewFrame() {
    down.fill(false);
    up.fill(false);
    changed.fill(false);
    deferring.fill(false);
}

template <std::size_t N>
bool Input::Buttons<N>::Apply(std::size_t index, bool press) {
    // Without this check a later event could overtake the one that waits, and the button could end
    // up in the wrong state.
    if (deferring[index]) return false;
    if (held[index] == press) return true;  // key repeat or a stray release
    // Down, up, down in one poll, starting from a released key: the first down applies, the up is
    // deferred here and the second down by the check above. The next frame applies the up and
    // defers the down again, so the three show on three consecutive frames.
    if (changed[index]) {
        deferring[index] = true;
        return false;
    }
    held[index] = press;
    changed[index] = true;
    (press ? down : up)[index] = true;
    return true;
}

void Input::SetSource(InputSource* source) {
    // Setting the same source again must not release what is held.
    if (source == source_) return;
    source_ = source;
    // What the old source still owed is dropped; what it left held is released.
    deferred_.clear();
    // The releases are queued as ordinary events, so the next BeginFrame replays them before it
    // applies anything from the new source. Until then the old state still reads as held. A touch
    // that already ended needs no cancel, since NewFrame removes it.
    for (const TrackedTouch& tracked : tracked_) {
        if (!tracked.endedThisFrame) {
            deferred_.push_back(TouchCancelEvent{tracked.touch.fingerId, tracked.touch.position});
        }
    }
    // Starts at 1 because KeyIndex rejects kNone, so slot 0 is never held.
    for (int key = 1; key < kKeyCodeCount; ++key) {
        if (keys_.held[static_cast<std::size_t>(key)]) {
            deferred_.push_back(KeyUpEvent{static_cast<KeyCode>(key)});
        }
    }
    for (int button = 0; button < kMouseButtonCount; ++button) {
        if (mouseButtons_.held[static_cast<std::size_t>(button)]) {
            deferred_.push_back(MouseButtonUpEvent{button});
        }
    }
}

void Input::BeginFrame(double unscaledTime, float unscaledDeltaTime) {
    // Must come before any event is applied: the deferring and changed flags of the last frame
    // would hold the waiting events back again.
    NewFrame();
    polled_.clear();
    if (source_ != nullptr) source_->Poll(unscaledTime, polled_);

    // The list is swapped out first because the loop below appends to deferred_ while it walks the
    // old events.
    std::vector<InputEvent> waiting;
    waiting.swap(deferred_);
    for (const InputEvent& event : waiting) {
        if (!Apply(event, unscaledTime)) deferred_.push_back(event);
    }
    for (InputEvent& event : polled_) {
        if (!Apply(event, unscaledTime)) deferred_.push_back(std::move(event));
    }

    // Runs after the last event, so several moves within a frame add up to one delta.
    FinishTouches(unscaledDeltaTime);
    mouseDelta_ = mousePosition_ - mouseFramePosition_;
}

void Input::NewFrame() {
    // An ended touch stays visible for the frame it ended in. Removing it here frees its finger id
    // for a new contact.
    tracked_.erase(std::remove_if(tracked_.begin(), tracked_.end(),
                                  [](const TrackedTouch& t) { return t.endedThisFrame; }),
                   tracked_.end());
    for (TrackedTouch& tracked : tracked_) {
        tracked.framePosition = tracked.touch.position;
        tracked.beganThisFrame = false;
    }
    deferringFingers_.clear();
    keys_.NewFrame();
    mouseButtons_.NewFrame();
    mouseFramePosition_ = mousePosition_;
    scrollDelta_ = Vector2{0, 0};
    typedText_.clear();
}

// Routes one event to the state it changes. True means the event is finished with, even if it had
// no effect; false means it has to be offered again next frame.
bool Input::Apply(const InputEvent& event, double time) {
    return std::visit(
        [&](const auto& e) -> bool {
            using E = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<E, TouchDownEvent>) {
                return ApplyTouch(e.fingerId, e.position, TouchChange::kDown, time);
            } else if constexpr (std::is_same_v<E, TouchMoveEvent>) {
                return ApplyTouch(e.fingerId, e.position, TouchChange::kMove, time);
            } else if constexpr (std::is_same_v<E, TouchUpEvent>) {
                return ApplyTouch(e.fingerId, e.position, TouchChange::kUp, time);
            } else if constexpr (std::is_same_v<E, TouchCancelEvent>) {
                return ApplyTouch(e.fingerId, e.position, TouchChange::kCancel, time);
            } else if constexpr (std::is_same_v<E, MouseMoveEvent>) {
                if (!mouseSeen_) mouseFramePosition_ = e.position;
                mouseSeen_ = true;
                mousePosition_ = e.position;
                return true;
            } else if constexpr (std::is_same_v<E, MouseButtonDownEvent> ||
                                 std::is_same_v<E, MouseButtonUpEvent>) {
                // An unknown button counts as handled. Returning false would defer the event again
                // on every frame.
                if (!IsMouseButton(e.button)) return true;
                return mouseButtons_.Apply(static_cast<std::size_t>(e.button),
                                           std::is_same_v<E, MouseButtonDownEvent>);
            } else if constexpr (std::is_same_v<E, MouseScrollEvent>) {
                scrollDelta_ += e.delta;
                return true;
            } else if constexpr (std::is_same_v<E, KeyDownEvent> || std::is_same_v<E, KeyUpEvent>) {
                const int index = KeyIndex(e.key);
                if (index < 0) return true;
                return keys_.Apply(static_cast<std::size_t>(index),
                                   std::is_same_v<E, KeyDownEvent>);
            } else {
                // A new event type without its own branch stops the build here instead of being
                // taken for text.
                static_assert(std::is_same_v<E, TextTypedEvent>);
                typedText_ += e.text();
                return true;
            }
        },
        event);
}

bool Input::ApplyTouch(int fingerId, Vector2 position, TouchChange change, double time) {
    if (std::find(deferringFingers_.begin(), deferringFingers_.end(), fingerId) !=
        deferringFingers_.end()) {
        return false;
    }
    TrackedTouch* tracked = FindTouch(fingerId);
    // A contact that ended this frame takes nothing more: a new contact of that finger begins
    // next frame. One that began this frame still follows moves but ends next frame.
    const bool mustWait =
        tracked != nullptr &&
        (tracked->endedThisFrame || (tracked->beganThisFrame && (change == TouchChange::kUp ||
                                                                 change == TouchChange::kCancel)));
    if (mustWait) {
        // When finger 3 goes down and up in one poll, the touch reads kBegan this frame; the up
        // waits here and reads kEnded in the next.
        deferringFingers_.push_back(fingerId);
        return false;
    }

    if (tracked == nullptr) {
        if (change != TouchChange::kDown) return true;  // no contact to move or end
        TrackedTouch fresh;
        fresh.touch.fingerId = fingerId;
        fresh.touch.position = position;
        fresh.touch.phase = TouchPhase::kBegan;
        // `time` is that of the frame, not of the event. After a lift at 1.00 s with tapCount 1, a
        // down at 1.25 s within 40 pixels gets tapCount 2, and one at 1.35 s gets 1. hasLastTap_
        // keeps the initial zero time and position from counting as a tap.
        const bool repeatsTap = hasLastTap_ && time - lastTapTime_ <= kMultiTapSeconds &&
                                Vector2::Distance(position, lastTapPosition_) <= kMultiTapRadius;
        fresh.touch.tapCount = repeatsTap ? lastTapCount_ + 1 : 1;
        fresh.framePosition = position;
        fresh.beganThisFrame = true;
        tracked_.push_back(fresh);
        return true;
    }

    // A repeated down without an up is treated as a move.
    tracked->touch.position = position;
    if (change == TouchChange::kUp || change == TouchChange::kCancel) {
        tracked->endedThisFrame = true;
        tracked->touch.phase =
            change == TouchChange::kUp ? TouchPhase::kEnded : TouchPhase::kCanceled;
        // A canceled touch is not recorded, so the next down is still compared with the last real
        // lift.
        if (change == TouchChange::kUp) {
            hasLastTap_ = true;
            lastTapTime_ = time;
            lastTapPosition_ = position;
            lastTapCount_ = tracked->touch.tapCount;
        }
    }
    return true;
}

// Rebuilds the public list from the tracked contacts and keeps their order. Ended contacts already
// have their phase from ApplyTouch, so only the live ones are classified here.
void Input::FinishTouches(float deltaTime) {
    touches_.clear();
    for (TrackedTouch& tracked : tracked_) {
        Touch& touch = tracked.touch;
        // Moves in the first frame do change the reported position but never show up as a delta,
        // because the next NewFrame takes the moved position as its baseline.
        if (tracked.beganThisFrame) {
            touch.phase = TouchPhase::kBegan;
            touch.deltaPosition = Vector2{0, 0};
            touch.deltaTime = 0;
        } else {
            touch.deltaPosition = touch.position - tracked.framePosition;
            touch.deltaTime = deltaTime;
            if (!tracked.endedThisFrame) {
                touch.phase = touch.position == tracked.framePosition ? TouchPhase::kStationary
                                                                      : TouchPhase::kMoved;
            }
        }
        touches_.push_back(touch);
    }
}

// Also finds contacts that ended this frame, which is how ApplyTouch knows to defer. The pointer
// goes into tracked_ and must not be kept across an insertion or removal.
Input::TrackedTouch* Input::FindTouch(int fingerId) {
    for (TrackedTouch& tracked : tracked_) {
        if (tracked.touch.fingerId == fingerId) return &tracked;
    }
    return nullptr;
}

Touch Input::GetTouch(int index) const {
    if (index < 0 || index >= TouchCount()) {
        Log::Warning("Input::GetTouch: index ", index, " out of range (", TouchCount(),
                     " touches)");
        Touch none;
        none.fingerId = -1;
        none.phase = TouchPhase::kCanceled;
        return none;
    }
    return touches_[static_cast<std::size_t>(index)];
}

bool Input::GetMouseButton(int button) const {
    return IsMouseButton(button) && mouseButtons_.held[static_cast<std::size_t>(button)];
}

bool Input::GetMouseButtonDown(int button) const {
    return IsMouseButton(button) && mouseButtons_.down[static_cast<std::size_t>(button)];
}

bool Input::GetMouseButtonUp(int button) const {
    return IsMouseButton(button) && mouseButtons_.up[static_cast<std::size_t>(button)];
}

float Input::GetAxis(const std::string& name) const {
    // A move of 20 pixels to the right gives 2. The names are case-sensitive.
    if (name == "Mouse X") return mouseDelta_.x * kMouseSensitivity;
    if (name == "Mouse Y") return mouseDelta_.y * kMouseSensitivity;
    return 0;
}

bool Input::GetKey(KeyCode key) const {
    const int index = KeyIndex(key);
    // The sign test has to come first: cast to size_t, -1 would become a huge index.
    return index >= 0 && keys_.held[static_cast<std::size_t>(index)];
}

bool Input::GetKeyDown(KeyCode key) const {
    const int index = KeyIndex(key);
    return index >= 0 && keys_.down[static_cast<std::size_t>(index)];
}

bool Input::GetKeyUp(KeyCode key) const {
    const int index = KeyIndex(key);
    return index >= 0 && keys_.up[static_cast<std::size_t>(index)];
}

bool Input::AnyKey() const {
    auto any = [](const auto& held) {
        return std::find(held.begin(), held.end(), true) != held.end();
    };
    return any(keys_.held) || any(mouseButtons_.held);
}

}  // namespace fp
