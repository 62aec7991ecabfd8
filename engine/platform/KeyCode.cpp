/*
 * Translates between key codes and their names through one table whose position is the enum value.
 * A forgotten name leaves the last entry empty, which the static_assert turns into a build error;
 * the order in between has to be kept by hand.
 */
#include "engine/platform/KeyCode.h"

#include <array>
#include <cctype>
#include <cstddef>

namespace fp {
namespace {

// Indexed by KeyCode; the static_assert keeps it in step with the enum.
// clang-format off
constexpr std::array<std::string_view, kKeyCodeCount> kNames = {
    "None",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4",
    "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "Space", "Return", "Escape", "Backspace", "Tab",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt",
    "UpArrow", "DownArrow", "LeftArrow", "RightArrow",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
};
// clang-format on
static_assert(kNames.back() == "F12");

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // tolower is undefined for negative values, which a plain char can hold for non-ASCII
        // bytes, hence the casts.
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace

KeyCode KeyCodeFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        // "None" matches entry 0, so the result alone does not tell it from an unknown name.
        if (EqualsIgnoringCase(name, kNames[i])) return static_cast<KeyCode>(i);
    }
    return KeyCode::kNone;
}

std::string_view KeyCodeName(KeyCode key) {
    const int index = static_cast<int>(key);
    if (index < 0 || index >= kKeyCodeCount) return {};
    return kNames[static_cast<std::size_t>(index)];
}

}  // namespace fp
