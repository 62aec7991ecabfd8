/*
 * Edits the linked field's text from key presses while that field has the focus. OnFrame watches
 * the focus, picks the starting letter case when it arrives and shows the keys on mobile
 * platforms; Type and Backspace then read the whole text, change it and hand it back through
 * SetText. They share shifted_ with ToggleShift, and ShowCase must follow each change of it so the
 * labels match what a key will type.
 */
#include "game/ui/menus/OnScreenKeyboard.h"

#include "engine/core/Entity.h"
#include "engine/platform/Platform.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "game/ui/ButtonTap.h"

namespace fp {

bool OnScreenKeyboard::IsShowing() const {
    const Entity* shown = keys.Get();
    return shown && shown->activeSelf();
}

void OnScreenKeyboard::OnFrame() {
    const InputField* typed = field.Get();
    const bool focused = typed && typed->isFocused();
    // Acts on the frame the focus arrives, not on each focused frame, or it would undo a Shift
    // pressed while typing.
    if (focused && !wasFocused_) {
        shifted_ = typed->text().empty();
        ShowCase();
    }
    wasFocused_ = focused;
    const bool show = focused && Platform::IsMobile();
    if (Entity* shown = keys.Get(); shown && shown->activeSelf() != show) shown->SetActive(show);
}

void OnScreenKeyboard::Type(const std::string& key) {
    InputField* typed = field.Get();
    if (!typed || !typed->isFocused()) return;
    std::string text = key;
    // Shift is spent by one letter: "b" becomes 'b' - 'a' + 'A' = 'B', and the next letter is
    // lower case. A digit or a space leaves it on.
    if (shifted_ && text.size() == 1 && text[0] >= 'a' && text[0] <= 'z') {
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
        shifted_ = false;
        ShowCase();
    }
    typed->SetText(typed->text() + text);
}

void OnScreenKeyboard::Backspace() {
    InputField* typed = field.Get();
    if (!typed || !typed->isFocused()) return;
    std::string text = typed->text();
    utf8::PopBack(text);
    if (text.empty() && !shifted_) {
        shifted_ = true;  // a name starts with a capital
        ShowCase();
    }
    typed->SetText(std::move(text));
}

void OnScreenKeyboard::ToggleShift() {
    shifted_ = !shifted_;
    ShowCase();
}

void OnScreenKeyboard::Done() {
    PlayButtonTap();
    if (InputField* typed = field.Get()) typed->EndEdit();
}

void OnScreenKeyboard::ShowCase() {
    for (LetterKey& key : letterKeys) {
        if (Text* label = key.label.Get())
            label->text = std::string(1, shifted_ ? static_cast<char>(key.letter - 'a' + 'A') : key.letter);
    }
}

}  // namespace fp
