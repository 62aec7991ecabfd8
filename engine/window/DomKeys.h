#pragma once
// The browser's keyboard and touch identities as the engine's: a key event's physical `code`
// ("KeyW", "Digit1", "ShiftLeft") as a KeyCode, and touch identifiers, which a browser may number
// as it likes, as the small finger ids phones give (the lowest free one, reused once lifted).
#include <array>
#include <string_view>

#include "engine/platform/KeyCode.h"

namespace fp {

// kNone for keys the game does not know.
KeyCode KeyCodeFromDomCode(std::string_view code);

class FingerSlots {
public:
    static constexpr int kCapacity = 10;

    // The finger id of a new touch; -1 when all ten are down (the touch is ignored).
    int Press(long identifier);
    // The finger id of a touch that is down; -1 for one never pressed (or ignored).
    int Find(long identifier) const;
    // Frees the id of a lifted or cancelled touch; answers it (-1 when unknown).
    int Release(long identifier);

private:
    std::array<long, kCapacity> identifiers_{};
    std::array<bool, kCapacity> used_{};
};

}  // namespace fp
