/*
 * Matches an image's visibility and alpha to a text line on every late frame.
 */
#include "game/ui/hud/TextBacking.h"

#include "engine/core/Entity.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace fp {

void TextBacking::OnLateFrame() {
    Image* plate = GetComponent<Image>();
    if (!plate) return;
    const Text* words = line.Get();
    const bool shown = words && words->isActiveAndEnabled() && !words->text.empty();
    plate->SetEnabled(shown);
    // At the default opacity, a line at alpha 0.5 gives 0.275.
    if (shown) plate->color.a = opacity * words->color.a;
}

}  // namespace fp
