/*
 * Applies the full-screen choice and rebinds the HUD keys one row at a time. BeginChange records
 * the waiting row, OnFrame looks for a key while one waits, and OnKeyPressed binds it, refuses it
 * or cancels. They share waitingRow_, where -1 means no wait; Refresh puts the prompt on that row
 * and the bound keys on the others.
 */
#include "game/ui/menus/DesktopSettingsUI.h"

#include <string>

#include "engine/platform/Input.h"
#include "engine/platform/InputSystem.h"
#include "engine/platform/KeyCode.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/controls/HudKeyMap.h"

namespace fp {
namespace {

std::string KeyLabel(KeyCode key) {
    std::string name(KeyCodeName(key));
    // Only a match at the start counts: "Alpha7" loses five characters and reads "7".
    if (name.rfind("Alpha", 0) == 0) name.erase(0, 5);  // the digit keys read as their digit
    return name;
}

}  // namespace

void DesktopSettingsUI::SetFullScreen(bool on) {
    Screen::SetFullScreen(on);
    PreferenceStore& store = Preferences::Shared();
    store.SetInt(kFullScreenKey, on ? 1 : 0);
    store.Save();
    // Set without notifying, so matching the switch to the window does not raise its change event.
    if (fullScreenToggle) fullScreenToggle->SetIsOnWithoutNotify(on);
}

void DesktopSettingsUI::RestoreFullScreen() {
    PreferenceStore& store = Preferences::Shared();
    // With no stored choice the window keeps the mode it has.
    if (store.HasKey(kFullScreenKey)) Screen::SetFullScreen(store.GetInt(kFullScreenKey) == 1);
}

void DesktopSettingsUI::BeginChange(int row) {
    if (row < 0 || row >= static_cast<int>(keyRows.size())) return;
    waitingRow_ = row;
    Refresh();
}

bool DesktopSettingsUI::OnKeyPressed(KeyCode key) {
    if (!IsWaiting()) return false;
    const KeyRow& row = keyRows[waitingRow_];
    if (key == KeyCode::kEscape) {
        waitingRow_ = -1;
        if (keyHint) keyHint->text = "Change cancelled.";
    } else if (HudKeyMap::Bind(*row.entry, key)) {
        waitingRow_ = -1;
        if (keyHint) keyHint->text = KeyLabel(key) + " now does: " + row.entry->action + ".";
    } else {
        // A refused key leaves waitingRow_ set, so the next press is tried for the same row, yet
        // the key still counts as taken.
        if (keyHint) keyHint->text = KeyLabel(key) + " is kept for steering, back or full screen.";
        if (row.keyText) row.keyText->text = "press a key";
        return true;
    }
    Refresh();
    return true;
}

void DesktopSettingsUI::ResetKeys() {
    HudKeyMap::ResetAll();
    waitingRow_ = -1;
    if (keyHint) keyHint->text = "Keys back to their defaults.";
    Refresh();
}

void DesktopSettingsUI::Refresh() {
    if (fullScreenToggle) fullScreenToggle->SetIsOnWithoutNotify(Screen::FullScreen());
    for (int i = 0; i < static_cast<int>(keyRows.size()); ++i) {
        const KeyRow& row = keyRows[i];
        if (!row.keyText || !row.entry) continue;
        row.keyText->text =
            i == waitingRow_ ? "press a key" : KeyLabel(HudKeyMap::KeyFor(*row.entry));
    }
}

void DesktopSettingsUI::OnEnable() { Refresh(); }

// Leaving the page ends the wait, so no key is captured when it opens again.
void DesktopSettingsUI::OnDisable() { waitingRow_ = -1; }

void DesktopSettingsUI::OnFrame() {
    if (!IsWaiting()) return;
    const Input& input = InputSystem::Of(scene());
    // Escape cancels when it comes up: while it goes down the wait still stands, so the menu
    // does not take it as its back key.
    if (input.GetKeyUp(KeyCode::kEscape)) {
        OnKeyPressed(KeyCode::kEscape);
        return;
    }
    // Stops at the first key taken, so one frame binds at most one key even when several go down
    // together.
    for (int k = 1; k < kKeyCodeCount; ++k) {
        const auto key = static_cast<KeyCode>(k);
        if (key != KeyCode::kEscape && input.GetKeyDown(key) && OnKeyPressed(key)) return;
    }
}

}  // namespace fp
