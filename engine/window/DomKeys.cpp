/*
 * Translates the browser's physical key codes to engine keys, and maps its arbitrary touch
 * identifiers to small finger numbers. A slot belongs to one identifier from Press to Release, and
 * then is free for another.
 */
#include "engine/window/DomKeys.h"

namespace fp {

KeyCode KeyCodeFromDomCode(std::string_view code) {
    if (code.size() == 4 && code.substr(0, 3) == "Key" && code[3] >= 'A' && code[3] <= 'Z') {
        // Relies on the letters being consecutive in KeyCode: "KeyD" gives kA + 3. The digits
        // below work alike.
        return static_cast<KeyCode>(static_cast<int>(KeyCode::kA) + (code[3] - 'A'));
    }
    if (code.size() == 6 && code.substr(0, 5) == "Digit" && code[5] >= '0' && code[5] <= '9') {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::kAlpha0) + (code[5] - '0'));
    }
    if ((code.size() == 2 || code.size() == 3) && code[0] == 'F') {
        // The number is computed before its characters are checked, so it means nothing unless
        // digits is true. "F12" gives 1 * 10 + 2, hence kF1 + 11; "F13" gives kNone.
        const int number =
            code.size() == 2 ? code[1] - '0' : (code[1] - '0') * 10 + (code[2] - '0');
        const bool digits = code[1] >= '0' && code[1] <= '9' &&
                            (code.size() == 2 || (code[2] >= '0' && code[2] <= '9'));
        if (digits && number >= 1 && number <= 12) {
            return static_cast<KeyCode>(static_cast<int>(KeyCode::kF1) + number - 1);
        }
        return KeyCode::kNone;
    }
    struct Named {
        std::string_view code;
        KeyCode key;
    };
    static constexpr Named kNamed[] = {
        {"Space", KeyCode::kSpace},
        {"Enter", KeyCode::kReturn},
        {"NumpadEnter", KeyCode::kReturn},
        {"Escape", KeyCode::kEscape},
        {"Backspace", KeyCode::kBackspace},
        {"Tab", KeyCode::kTab},
        {"ShiftLeft", KeyCode::kLeftShift},
        {"ShiftRight", KeyCode::kRightShift},
        {"ControlLeft", KeyCode::kLeftControl},
        {"ControlRight", KeyCode::kRightControl},
        {"AltLeft", KeyCode::kLeftAlt},
        {"ArrowUp", KeyCode::kUpArrow},
        {"ArrowDown", KeyCode::kDownArrow},
        {"ArrowLeft", KeyCode::kLeftArrow},
        {"ArrowRight", KeyCode::kRightArrow},
    };
    for (const Named& named : kNamed) {
        if (named.code == code) return named.key;
    }
    return KeyCode::kNone;
}

int FingerSlots::Press(long identifier) {
    // A repeated press keeps its slot instead of taking a second one.
    if (Find(identifier) >= 0) return Find(identifier);
    // The lowest free slot wins: with fingers 0 and 1 down, lifting 0 makes the next touch 0
    // again.
    for (int slot = 0; slot < kCapacity; ++slot) {
        if (!used_[slot]) {
            used_[slot] = true;
            identifiers_[slot] = identifier;
            return slot;
        }
    }
    return -1;
}

int FingerSlots::Find(long identifier) const {
    for (int slot = 0; slot < kCapacity; ++slot) {
        // Release leaves the old identifier in place, so used_ must be checked as well.
        if (used_[slot] && identifiers_[slot] == identifier) return slot;
    }
    return -1;
}

int FingerSlots::Release(long identifier) {
    const int slot = Find(identifier);
    if (slot >= 0) used_[slot] = false;
    return slot;
}

}  // namespace fp
