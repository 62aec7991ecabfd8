/*
 * Swaps a label's text behind a two-part colour tween: the fade-out's completion callback writes
 * the new string and starts the fade-in.
 */
#include "game/ui/hud/FadingText.h"

#include "engine/core/Entity.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace fp {

void FadingText::Show(const std::string& msg) {
    Text* text = GetComponent<Text>();
    if (!text) return;
    // Otherwise a fade from an earlier call would compete with this one over the colour.
    Tweens::Kill(*text);
    auto get = [text] { return text->color; };
    auto set = [text](Color c) { text->color = c; };
    const float half = duration * 0.5f;
    const bool unscaled = isTimeScaleIndependent;
    TweenColor(*text, get, set, {0, 0, 0, 0}, half)
        .SetUpdate(unscaled)
        .OnComplete([text, msg, get, set, half, unscaled] {
            text->text = msg;
            TweenColor(*text, get, set, {1, 1, 1, 1}, half).SetUpdate(unscaled);
        });
}

}  // namespace fp
