#pragma once
// The desktop part of the settings page: the full-screen switch and the HUD keys. "Change" on a
// key's row waits for the next key press and moves the action to it (Escape cancels); the
// choice is stored by HudKeyMap, the full-screen switch under "fullScreenKey" (int, 1 on).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/platform/KeyCode.h"

namespace fp {

struct HudKey;
class Text;
class Toggle;

class DesktopSettingsUI : public Component {
public:
    static constexpr const char* kFullScreenKey = "fullScreenKey";

    struct KeyRow {
        const HudKey* entry = nullptr;
        Ref<Text> keyText;  // the bound key, or the prompt while waiting for one
    };

    // --- Authored ---
    Ref<Toggle> fullScreenToggle;
    std::vector<KeyRow> keyRows;
    Ref<Text> keyHint;  // what the rebinding is doing; optional

    // Asks the window for full screen (or windowed) at once and stores the choice.
    void SetFullScreen(bool on);
    // The stored full-screen choice becomes the window's wish (start-up).
    static void RestoreFullScreen();

    // Waits for a key for `row`; a second Change moves the wait to that row.
    void BeginChange(int row);
    bool IsWaiting() const { return waitingRow_ >= 0; }
    // The next key press while waiting: binds it, or cancels on Escape. Answers whether the key
    // was taken by the rebinding (so nothing else acts on it).
    bool OnKeyPressed(KeyCode key);
    void ResetKeys();
    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    int waitingRow_ = -1;
};

}  // namespace fp
