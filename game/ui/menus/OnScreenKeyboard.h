#pragma once
// The keyboard of touch platforms for the menu's name field: it shows while the field has the
// focus on a phone and types into the field with its keys. It must sit under the field's
// entity, so pressing its keys keeps the field focused; "Done" ends the edit, which stores the
// name. The first letter of an empty name, and the letter after Shift, is upper case.
// Limits: letters and digits of the Latin alphabet only; other scripts need the phone's own.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace fp {

class InputField;
class Text;

class OnScreenKeyboard : public Component {
public:
    struct LetterKey {
        Ref<Text> label;
        char letter;  // lower case
    };

    // --- Authored ---
    Ref<InputField> field;
    Ref<Entity> keys;  // shown while typing
    std::vector<LetterKey> letterKeys;

    // A letter key ("a".."z") or any other text key (a digit, the space bar).
    void Type(const std::string& key);
    void Backspace();
    void ToggleShift();
    void Done();

    bool IsShowing() const;
    bool IsShifted() const { return shifted_; }

protected:
    void OnFrame() override;

private:
    void ShowCase();

    bool shifted_ = true;
    bool wasFocused_ = false;
};

}  // namespace fp
