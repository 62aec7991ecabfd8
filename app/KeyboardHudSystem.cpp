/*
 * Turns key changes into HUD button calls at the start of a frame. A key that went neither down
 * nor up costs no scene lookup, and one whose widget is absent is skipped.
 */
#include "app/KeyboardHudSystem.h"

#include "app/HudKeys.h"
#include "engine/core/Scene.h"
#include "engine/platform/InputSystem.h"
#include "engine/ui/HoldButton.h"

namespace fp::app {

void KeyboardHudSystem::Run(FramePhase phase, Scene& scene, float /*deltaTime*/) {
    if (phase != FramePhase::kFrameBegin) return;
    const Input& input = InputSystem::Of(scene);
    for (const HudKey& key : HudKeys()) {
        const KeyCode bound = HudKeyMap::KeyFor(key);
        const bool down = input.GetKeyDown(bound), up = input.GetKeyUp(bound);
        if (!down && !up) continue;
        // Looked up only when its key changes: widgets come and go with the scene.
        Entity* widget = scene.Find(key.widget);
        if (!widget) continue;
        // Both edges may fall in one frame; pressing before releasing leaves the button up.
        if (auto* hold = widget->GetComponent<HoldButton>()) {
            if (down) hold->Press();
            if (up) hold->Release();
        } else if (auto* button = widget->GetComponent<Button>(); button && down) {
            button->Click();
        }
    }
}

}  // namespace fp::app
