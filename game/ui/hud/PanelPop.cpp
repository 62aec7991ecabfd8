/*
 * Restarts a short scale tween on a panel each time it is asked to appear.
 */
#include "game/ui/hud/PanelPop.h"

#include "engine/core/Entity.h"
#include "engine/tween/Tweens.h"

namespace fp {

void PopIn(Entity* panel) {
    if (!panel) return;
    constexpr float kStartScale = 0.86f;
    constexpr float kSeconds = 0.18f;
    Transform& t = panel->transform();
    // A pop still running would keep writing the scale against the new one.
    Tweens::Kill(t);
    t.SetLocalScale({kStartScale, kStartScale, 1});
    TweenScale(t, {1, 1, 1}, kSeconds).SetEase(Ease::kOutBack).SetUpdate(true);
}

}  // namespace fp
