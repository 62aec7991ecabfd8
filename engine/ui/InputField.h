#pragma once
// A one-line text entry. A click focuses it; while focused it takes the typed text (up to the
// character limit, counted in characters), Backspace deletes the last character and Return
// ends the edit. Pressing anywhere else also ends it. The edit's end raises onEndEdit with the
// text, whichever way it came.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/FocusHandler.h"
#include "engine/ui/Selectable.h"

namespace fp {

class Graphic;
class Text;

class InputField : public Selectable, public FocusHandler {
public:
    Event<void(const std::string&)> onValueChanged;
    Event<void(const std::string&)> onEndEdit;

    const std::string& text() const { return text_; }
    // Cut to the character limit; raises onValueChanged when it changes.
    void SetText(std::string text) { Set(std::move(text), true); }
    void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }
    // 0 is no limit. A lower limit cuts the current text.
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);

    // The text that shows the entry, and the graphic shown while it is empty; both optional.
    void SetTextComponent(Text* text);
    // The text that shows the entry (where the caret is drawn), or null.
    Text* textComponent() const { return textComponent_.Get(); }
    void SetPlaceholder(Graphic* placeholder);

    bool isFocused() const { return focused_; }
    // Takes the keyboard focus (when interactable and live).
    void Focus();
    // Gives the focus up, raising onEndEdit; nothing when not focused.
    void EndEdit();

    PointerEventMask HandledPointerEvents() const override {
        return Selectable::HandledPointerEvents() | kPointerClick;
    }
    void OnPointerClick(const PointerEventData& event) override;

    void OnFocusGained() override;
    void OnFocusLost() override;
    void OnKeyboard(const Input& input) override;

protected:
    void OnDisable() override;

private:
    void Set(std::string text, bool notify);
    std::string Limited(std::string text) const;
    void RefreshDisplay();

    std::string text_;
    int characterLimit_ = 0;
    bool focused_ = false;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
};

}  // namespace fp
