/*
 * Lays out four rows of character keys and a last row with the space bar and Done, and ties each
 * key's click to the OnScreenKeyboard added to the field's entity. That component is made first
 * because the click handlers keep a reference to it and its letter list is filled while the keys
 * are built. The layer holding the keys starts hidden.
 */
#include "content/menus/NameKeyboard.h"

#include <string>

#include "content/menus/MenuStyle.h"
#include "engine/core/Entity.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "game/ui/menus/OnScreenKeyboard.h"

namespace fp::content {
namespace {

using namespace menu;

constexpr float kKeyWidth = 84, kKeyHeight = 50, kGap = 8;

Button& Key(Entity& panel, const std::string& name, const std::string& words, Vector2 position,
            float width, Color colour = kTile) {
    return LabelledButton(panel, name, words, kTop, position, {width, kKeyHeight}, colour, 26);
}

}  // namespace

void BuildNameKeyboard(InputField& field) {
    Entity& host = field.entity();
    auto& keyboard = host.AddComponent<OnScreenKeyboard>();
    keyboard.field = field;
    // A canvas of its own puts the keys above every widget of the menu, for the eye and the
    // finger; it covers the screen, so the panel docks at its bottom.
    Entity& layer = Fill(host, "Keyboard");
    layer.AddComponent<Canvas>().sortOrder = 50;
    keyboard.keys = layer;
    Entity& panel = Node(layer, "Keys", kBottom, {0, 172}, {980, 330});
    Card(panel, {0.03f, 0.06f, 0.10f, 0.96f});

    const char* rows[] = {"1234567890", "qwertyuiop", "asdfghjkl", "zxcvbnm"};
    for (int r = 0; r < 4; ++r) {
        const std::string row = rows[r];
        // Each row is centred by its own width, without the gap after the last key: ten keys take
        // 10 * 92 - 8 = 912 of the panel's 980, so the first centre is at -456 + 42 = -414.
        const float width = static_cast<float>(row.size()) * (kKeyWidth + kGap) - kGap;
        const float y = -38 - static_cast<float>(r) * (kKeyHeight + kGap);
        for (std::size_t i = 0; i < row.size(); ++i) {
            const float x = -width / 2 + kKeyWidth / 2 + static_cast<float>(i) * (kKeyWidth + kGap);
            const std::string letter(1, row[i]);
            Button& key = Key(panel, "Key_" + letter, letter, {x, y}, kKeyWidth);
            // The letter is copied into the handler because the local ends with this pass; the
            // keyboard is held by reference and must live as long as the keys.
            key.onClick.Add([&keyboard, letter] { keyboard.Type(letter); });
            if (row[i] >= 'a' && row[i] <= 'z')
                keyboard.letterKeys.push_back(
                    {key.entity().FindChild("Text")->GetComponent<Text>(), row[i]});
        }
        if (r == 3) {
            // One gap and half a 140 wide key past the letters: 318 + 8 + 70 = 396, so the outer
            // edge at 466 stays within the panel's 490.
            const float edge = width / 2 + kGap + 70;
            Key(panel, "Shift", "Shift", {-edge, y}, 140, kQuiet)
                .onClick.Add([&keyboard] { keyboard.ToggleShift(); });
            Key(panel, "Delete", "Delete", {edge, y}, 140, kQuiet)
                .onClick.Add([&keyboard] { keyboard.Backspace(); });
        }
    }
    const float y = -38 - 4 * (kKeyHeight + kGap);
    Key(panel, "Space", "space", {-80, y}, 520).onClick.Add([&keyboard] { keyboard.Type(" "); });
    Key(panel, "Done", "Done", {300, y}, 160, kGo).onClick.Add([&keyboard] { keyboard.Done(); });
    layer.SetActive(false);
}

}  // namespace fp::content
