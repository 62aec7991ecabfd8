#pragma once
// The keyboard's HUD keys, a desktop convenience beside touch, and the player's choice of them.
// Each entry names the HUD button it presses; the player may move an action to another key, and
// the choice is kept in the progress store under "hudKey_" + the entry's id, as the key's name.
// A missing, unknown or reserved stored key reads as the entry's default key.
#include <string>
#include <vector>

#include "engine/platform/KeyCode.h"

namespace fp {

struct HudKey {
    const char* id;      // stable, for the store
    KeyCode key;         // the default
    const char* widget;  // path of the button below the canvas
    const char* action;  // for --help, the README and the settings page
};

const std::vector<HudKey>& HudKeys();

class HudKeyMap {
public:
    // The key that presses `entry`'s button now.
    static KeyCode KeyFor(const HudKey& entry);
    // Moves `entry` to `key` and saves. An action that had `key` takes `entry`'s old key, so no
    // two actions share a key. Keys the game keeps for itself are refused (answers false).
    static bool Bind(const HudKey& entry, KeyCode key);
    // Every action back on its default key.
    static void ResetAll();
    // Escape is the back key, F11 full screen, the arrows and WASD steer.
    static bool IsReserved(KeyCode key);
    static std::string StoreKey(const HudKey& entry) { return std::string("hudKey_") + entry.id; }
};

}  // namespace fp
