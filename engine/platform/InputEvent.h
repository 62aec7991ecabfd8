#pragma once
// What an input backend reports, one event per change, and the interface backends implement.
// Positions are screen pixels, origin bottom-left, y up. Mouse buttons: 0 left, 1 right, 2 middle.
#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/math/Vector2.h"
#include "engine/platform/KeyCode.h"

namespace fp {

struct TouchDownEvent {
    int fingerId = 0;
    Vector2 position{};
};
struct TouchMoveEvent {
    int fingerId = 0;
    Vector2 position{};
};
struct TouchUpEvent {
    int fingerId = 0;
    Vector2 position{};
};
// The system took the touch away (a call, a gesture); the game should undo, not confirm.
struct TouchCancelEvent {
    int fingerId = 0;
    Vector2 position{};
};
struct MouseMoveEvent {
    Vector2 position{};
};
struct MouseButtonDownEvent {
    int button = 0;
};
struct MouseButtonUpEvent {
    int button = 0;
};
struct MouseScrollEvent {
    Vector2 delta{};
};
struct KeyDownEvent {
    KeyCode key = KeyCode::kNone;
};
struct KeyUpEvent {
    KeyCode key = KeyCode::kNone;
};
// UTF-8 text for input fields, after the keyboard layout and any composition are applied.
// The bytes live in the event itself so every event stays trivially copyable: a string member
// would make each copy and move of the variant allocate and branch. Longer text is handed out
// as several events (see Pieces); Input joins them again within the frame.
class TextTypedEvent {
public:
    static constexpr std::size_t kCapacity = 16;

    TextTypedEvent() = default;
    // Keeps the longest start of `utf8` that fits without cutting a character; Pieces keeps all.
    explicit TextTypedEvent(std::string_view utf8);
    // `utf8` split into events in order, never inside a character.
    static std::vector<TextTypedEvent> Pieces(std::string_view utf8);

    std::string_view text() const { return {bytes_.data(), size_}; }

private:
    std::array<char, kCapacity> bytes_{};
    std::size_t size_ = 0;
};

using InputEvent = std::variant<TouchDownEvent, TouchMoveEvent, TouchUpEvent, TouchCancelEvent,
                                MouseMoveEvent, MouseButtonDownEvent, MouseButtonUpEvent,
                                MouseScrollEvent, KeyDownEvent, KeyUpEvent, TextTypedEvent>;
static_assert(std::is_trivially_copyable_v<InputEvent>);

class InputSource {
public:
    virtual ~InputSource() = default;
    // Appends, oldest first, every event that happened up to `unscaledTime` and was not yet
    // handed out.
    virtual void Poll(double unscaledTime, std::vector<InputEvent>& out) = 0;
};

}  // namespace fp
