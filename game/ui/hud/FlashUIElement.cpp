/*
 * Drives one tween sequence over the alpha of a text or, failing that, an image, and hides the
 * entity at its end.
 */
#include "game/ui/hud/FlashUIElement.h"

#include "engine/core/Entity.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace fp {

void FlashUIElement::Flash(float duration, int loops, const std::string& text,
                           const Sprite& sprite) {
    if (!entity().activeSelf()) entity().SetActive(true);
    // Stops an earlier flash, whose completion would otherwise hide the entity during this one.
    seq_.Kill();
    Graphic* graphic = nullptr;
    if (auto* line = GetComponent<Text>()) {
        if (!text.empty()) line->text = text;
        graphic = line;
    } else if (auto* image = GetComponent<Image>()) {
        if (sprite.IsSet()) image->sprite = sprite;
        graphic = image;
    }
    if (!graphic) return;
    graphic->SetAlpha(1);
    auto get = [graphic] { return graphic->color; };
    auto set = [graphic](Color c) { graphic->color = c; };
    seq_ = NewSequence(*this);
    // A loop ends at full alpha; duration 0.25 with 4 loops takes 4 * 2 * 0.25 = 2 seconds.
    seq_.Append(TweenAlpha(*graphic, get, set, 0, duration))
        .Append(TweenAlpha(*graphic, get, set, 1, duration))
        .SetLoops(loops)
        .SetUpdate(isTimeScaleIndependent)
        .OnComplete([this] { entity().SetActive(false); });
}

}  // namespace fp
