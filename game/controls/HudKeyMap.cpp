/*
 * Lists the HUD actions with their default keys and lets the player move them. Just the player's
 * changes are stored; KeyFor lays them over the table at each call, so a new binding holds from
 * the next lookup without any cache to refresh. Bind keeps the keys distinct by swapping.
 */
#include "game/controls/HudKeyMap.h"

#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Preferences.h"

namespace fp {

const std::vector<HudKey>& HudKeys() {
    static const std::vector<HudKey> keys = {
        {"attack", KeyCode::kF, "Canvas/GameHUD/AttackButton", "attack"},
        {"jump", KeyCode::kSpace, "Canvas/GameHUD/JumpButton", "jump"},
        {"fastRun", KeyCode::kLeftShift, "Canvas/GameHUD/FastRunButton", "run fast (hold)"},
        {"drink", KeyCode::kQ, "Canvas/GameHUD/DrinkButton", "drink (hold, at water)"},
        {"eat", KeyCode::kE, "Canvas/GameHUD/EatButton", "eat (hold, at food)"},
        {"mushroom", KeyCode::kT, "Canvas/GameHUD/MushroomButton", "throw a mushroom"},
        {"fireball", KeyCode::kAlpha1, "Canvas/GameHUD/FireballButton", "cast fireball"},
        {"iceBall", KeyCode::kAlpha2, "Canvas/GameHUD/IceBallButton", "cast ice ball"},
        {"electricity", KeyCode::kAlpha3, "Canvas/GameHUD/ElectricityButton", "cast electricity"},
        {"invincibility", KeyCode::kAlpha4, "Canvas/GameHUD/InvincibilityButton",
         "cast invincibility"},
        {"flyHigh", KeyCode::kH, "Canvas/GameHUD/HighFlyButton",
         "fly high (hold, bodies that can)"},
        {"port", KeyCode::kG, "Canvas/GameHUD/PortButton", "port to the next place"},
        {"pause", KeyCode::kP, "Canvas/GameHUD/PauseButton", "pause"},
        {"map", KeyCode::kM, "Canvas/GameHUD/MiniMap", "open the map (Escape closes it)"},
    };
    return keys;
}

bool HudKeyMap::IsReserved(KeyCode key) {
    switch (key) {
        // Counting kNone as reserved stops an action from being bound to no key and sends such a
        // stored value back to the default.
        case KeyCode::kNone:
        case KeyCode::kEscape:
        case KeyCode::kF11:
        case KeyCode::kW:
        case KeyCode::kA:
        case KeyCode::kS:
        case KeyCode::kD:
        case KeyCode::kUpArrow:
        case KeyCode::kDownArrow:
        case KeyCode::kLeftArrow:
        case KeyCode::kRightArrow: return true;
        default: return false;
    }
}

KeyCode HudKeyMap::KeyFor(const HudKey& entry) {
    PreferenceStore& store = Preferences::Shared();
    const std::string key = StoreKey(entry);
    if (!store.HasKey(key)) return entry.key;
    const KeyCode stored = KeyCodeFromName(store.GetString(key));
    // Checked on reading too, since the stored text may name a key that Bind would have refused.
    return IsReserved(stored) ? entry.key : stored;
}

bool HudKeyMap::Bind(const HudKey& entry, KeyCode key) {
    if (IsReserved(key)) return false;
    // Read before anything is written, as it is the key handed to the action that loses its own.
    const KeyCode old = KeyFor(entry);
    PreferenceStore& store = Preferences::Shared();
    for (const HudKey& other : HudKeys()) {
        // KeyFor also covers actions still on their defaults. Moving attack from F to Space finds
        // jump there and stores F for jump, so both stay reachable.
        if (&other != &entry && KeyFor(other) == key) {
            store.SetString(StoreKey(other), std::string(KeyCodeName(old)));
        }
    }
    store.SetString(StoreKey(entry), std::string(KeyCodeName(key)));
    store.Save();
    return true;
}

void HudKeyMap::ResetAll() {
    PreferenceStore& store = Preferences::Shared();
    // Deleting the entries is enough, because KeyFor answers the default when nothing is stored.
    for (const HudKey& entry : HudKeys()) store.DeleteKey(StoreKey(entry));
    store.Save();
}

}  // namespace fp
