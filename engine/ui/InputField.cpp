/*
 * Edits a line of text from the keyboard while focused and mirrors it into the optional text and
 * placeholder. Every change goes through Set, which applies the limit, refreshes the display and
 * then notifies. Focus is requested from the scene's UiEventSystem, and the focus callbacks keep
 * the local flag and raise onEndEdit.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Scene.h"
#include "engine/platform/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/Utf8.h"

namespace fp {

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = limit > 0 ? limit : 0;
    // Sets the current text again so that a lower limit cuts it at once, notifying only if
    // something was cut.
    Set(text_, true);
}

void InputField::SetTextComponent(Text* text) {
    textComponent_ = text;
    RefreshDisplay();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    placeholder_ = placeholder;
    RefreshDisplay();
}

void InputField::Focus() {
    if (CanInteract()) UiEventSystem::Of(scene()).SetFocus(this);
}

void InputField::EndEdit() {
    if (!focused_) return;
    // Focus is given up through the event system so that it stops holding this field; without one
    // in the scene, the edit is ended directly.
    if (UiEventSystem* events = scene().GetSystem<UiEventSystem>()) {
        events->SetFocus(nullptr);
    } else {
        OnFocusLost();
    }
}

void InputField::OnPointerClick(const PointerEventData& /*event*/) { Focus(); }

void InputField::OnFocusGained() { focused_ = true; }

void InputField::OnFocusLost() {
    // Cleared before the event, so a handler that calls EndEdit does not raise onEndEdit a second
    // time.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::OnKeyboard(const Input& input) {
    // A field that stops being interactable during an edit ends it, and this frame's typing is
    // dropped.
    if (!CanInteract()) {
        EndEdit();
        return;
    }
    // One frame's typing and keys arrive together; the text is taken to come first.
    std::string edited = Limited(text_ + utf8::WithoutControlCharacters(input.TypedText()));
    // Deletes from the already limited text: with limit 3, "abc" plus a typed "d" and Backspace
    // gives "ab", not "abc".
    if (input.GetKeyDown(KeyCode::kBackspace)) utf8::PopBack(edited);
    Set(std::move(edited), true);
    // Checked after Set, so onEndEdit carries what was typed in the same frame as Return.
    if (input.GetKeyDown(KeyCode::kReturn)) EndEdit();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    EndEdit();
}

void InputField::Set(std::string text, bool notify) {
    std::string limited = Limited(std::move(text));
    // Compared after limiting, so typing into a full field raises nothing.
    if (limited == text_) return;
    text_ = std::move(limited);
    RefreshDisplay();
    if (notify) onValueChanged.Invoke(text_);
}

std::string InputField::Limited(std::string text) const {
    if (characterLimit_ == 0) return text;
    return std::string(utf8::Prefix(text, static_cast<std::size_t>(characterLimit_)));
}

void InputField::RefreshDisplay() {
    if (Text* shown = textComponent_.Get()) shown->text = text_;
    if (Graphic* placeholder = placeholder_.Get()) placeholder->SetEnabled(text_.empty());
}

}  // namespace fp
