#pragma once
// The rules for the name a player types: what is kept of the typed text and when a name counts
// as blank. The store applies them, so every way a name comes in obeys the same rules.
#include <string>
#include <string_view>

namespace fp {

class PlayerName {
public:
    // Characters (code points), not bytes.
    static constexpr int kMaxLength = 16;

    // Without control characters (C0, DEL, C1) and broken UTF-8, with the blanks at both ends
    // trimmed, cut to kMaxLength characters.
    static std::string Clean(std::string_view typed);
    // Empty, or nothing but Unicode white space (and the invisible zero-width blanks).
    static bool IsBlank(std::string_view name);
};

}  // namespace fp
