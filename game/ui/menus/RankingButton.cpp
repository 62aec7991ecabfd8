/*
 * Runs once at start and changes the look only after finding an interactable button, so the
 * authored appearance of an already disabled one stays; the label and each image may be unset.
 */
#include "game/ui/menus/RankingButton.h"

#include "engine/core/Entity.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace fp {

void RankingButton::OnStart() {
    Button* button = GetComponent<Button>();
    if (!button || !button->interactable()) return;
    if (Text* text = mainText.Get()) {
        text->text = kComingSoon;
        text->bestFit = false;
        text->fontSize = 18;
        text->SetAlpha(0.5f);
    }
    button->SetInteractable(false);
    for (auto& image : dimImages) {
        if (image) image->SetAlpha(0.5f);
    }
}

}  // namespace fp
