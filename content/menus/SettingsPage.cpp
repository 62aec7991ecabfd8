/*
 * Builds the settings page: rows of labels and controls in the left column and, except on mobile
 * platforms, the list of keys on the right. The small builders make one control each and answer
 * it; BuildSettingsPage connects the toggles to setters of SettingsUI or DesktopSettingsUI and
 * stores references to the controls there. The sliders get no handler here. The handlers keep
 * references to the two components, so each component is added before the widgets that call it.
 */
#include "content/menus/SettingsPage.h"

#include <cctype>
#include <string>

#include "content/menus/MenuStyle.h"
#include "engine/core/Entity.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/controls/HudKeyMap.h"
#include "game/ui/menus/DesktopSettingsUI.h"
#include "game/ui/menus/SettingsUI.h"

namespace fp::content {
namespace {

using namespace menu;

// X positions are centres measured from the card's left. Labels span 35 to 165, and the sliders,
// check boxes and quality tiles share a left edge at 185.
constexpr float kLabelX = 100, kControlX = 305, kRowStep = 62;
constexpr float kFirstRowY = -150;

// Rows go down from the card's top: row 0 is at -150, row 2 at -150 - 124 = -274 and row 5 at
// -460.
float RowY(int row) { return kFirstRowY - kRowStep * row; }

void RowLabel(Entity& page, const std::string& name, const std::string& words, int row) {
    Words(Node(page, name + "Label", kTopLeft, {kLabelX, RowY(row)}, {130, 40}), words, 24,
          kMutedInk, Text::Alignment::kMiddleLeft);
}

// A track with its fill and a round handle; the per cent stands right of it.
SliderControl VolumeSlider(Entity& page, const std::string& name, const std::string& words,
                           int row) {
    RowLabel(page, name, words, row);
    Entity& e = Node(page, name + "Slider", kTopLeft, {kControlX, RowY(row)}, {240, 18});
    Card(e, kQuiet);
    auto& slider = e.AddComponent<Slider>();
    Entity& fill = Fill(e, "Fill");
    Card(fill, kAccent).raycastTarget = false;
    // The handle travels inside the track, so at 100% it does not stick out over the value.
    Entity& area = Fill(e, "HandleArea");
    // The 30 taken off is the width of the handle below, so its centre runs from 15 to 225 on the
    // track of 240; change the two together.
    area.GetComponent<RectTransform>()->sizeDelta = {-30, 0};
    Entity& handle = Fill(area, "Handle");
    handle.GetComponent<RectTransform>()->sizeDelta = {30, 16};
    Image& knob = Card(handle, kInk);
    // Fill and knob let the pointers through to the track, whose entity holds the Slider.
    knob.raycastTarget = false;
    slider.SetTargetGraphic(&knob);
    slider.SetFillRect(fill.GetComponent<RectTransform>());
    slider.SetHandleRect(handle.GetComponent<RectTransform>());
    Text& value =
        Words(Node(page, name + "Value", kTopLeft, {kControlX + 165, RowY(row)}, {70, 40}), "", 26,
              kInk, Text::Alignment::kMiddleRight);
    return {Ref<Slider>(slider), Ref<Text>(value)};
}

// A tile lit in the accent colour while on.
Toggle& LitToggle(Entity& parent, const std::string& name, const std::string& words, Vector2 anchor,
                  Vector2 position, Vector2 size, int fontSize) {
    Entity& e = Node(parent, name, anchor, position, size);
    Image& face = Card(e, kQuiet);
    Entity& lit = Fill(e, "Selected");
    Card(lit, kAccent).raycastTarget = false;
    Caption(e, "Text", words, fontSize);
    auto& toggle = e.AddComponent<Toggle>();
    toggle.SetTargetGraphic(&face);
    toggle.SetCheckmark(lit.GetComponent<Image>());
    return toggle;
}

// A check box with its words to the right.
Toggle& CheckBox(Entity& page, const std::string& name, const std::string& words, int row) {
    RowLabel(page, name, words, row);
    Entity& e = Node(page, name + "Toggle", kTopLeft, {kControlX - 100, RowY(row)}, {40, 40});
    Image& face = Card(e, kQuiet);
    Entity& tick = Node(e, "Checkmark", kCentre, {0, 0}, {24, 24});
    Card(tick, kAccent).raycastTarget = false;
    auto& toggle = e.AddComponent<Toggle>();
    toggle.SetTargetGraphic(&face);
    toggle.SetCheckmark(tick.GetComponent<Image>());
    return toggle;
}

void BuildQuality(Entity& page, SettingsUI& ui, int row) {
    RowLabel(page, "Quality", "Quality", row);
    Entity& box = Node(page, "Quality", kTopLeft, {kControlX + 50, RowY(row)}, {340, 50});
    auto& group = box.AddComponent<ToggleGroup>();
    const char* levels[] = {"Low", "Medium", "High"};
    for (int i = 0; i < 3; ++i) {
        // Centres at 54, 170 and 286 with tiles 108 wide fill the box's 340 exactly, with gaps of
        // 8.
        Toggle& toggle = LitToggle(box, levels[i], levels[i], kLeft, {54.0f + 116.0f * i, 0},
                                   {108, 48}, 24);
        toggle.SetGroup(&group);
        // A tile that goes off passes false and must not set its own level; turning on High calls
        // SetQuality(2).
        toggle.onValueChanged.Add([&ui, i](bool on) {
            if (on) ui.SetQuality(i);
        });
        ui.qualityToggles[i] = Ref<Toggle>(toggle);
    }
}

void BuildKeys(Entity& page, DesktopSettingsUI& desktop) {
    constexpr float kLeftX = 560, kTopY = -140, kStep = 25;
    Words(Node(page, "KeysLabel", kTopLeft, {kLeftX + 60, kTopY}, {160, 30}), "Keys", 24, kMutedInk,
          Text::Alignment::kMiddleLeft);
    // The list and its rows have no size and sit in the page's top-left corner, so what they hold
    // is still placed in page coordinates.
    Entity& list = Node(page, "Keys", kTopLeft, {0, 0}, {0, 0});
    const auto& keys = HudKeys();
    for (int i = 0; i < static_cast<int>(keys.size()); ++i) {
        const HudKey& entry = keys[i];
        // The first row is at -140 - 30 = -170 and the next at -195; key boxes 22 high leave 3
        // between rows.
        const float y = kTopY - 30 - kStep * static_cast<float>(i);
        Entity& row = Node(list, entry.id, kTopLeft, {0, 0}, {0, 0});
        std::string action = entry.action;
        // Without a bracket find gives npos, and substr then keeps the whole text.
        action = action.substr(0, action.find(" ("));  // the hints in brackets are for --help
        // toupper is undefined for a negative char other than EOF, hence the cast to unsigned char
        // first.
        action[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(action[0])));
        Words(Node(row, "Action", kTopLeft, {kLeftX + 90, y}, {180, 24}), action, 18, kInk,
              Text::Alignment::kMiddleLeft);
        Entity& keyBox = Node(row, "Key", kTopLeft, {kLeftX + 230, y}, {80, 22});
        Card(keyBox, kTile).raycastTarget = false;
        Text& keyText = Caption(keyBox, "Text", "", 16, kGold);
        Button& change = LabelledButton(row, "Change", "Change", kTopLeft, {kLeftX + 315, y},
                                        {72, 22}, kQuiet, 15);
        // The index into HudKeys is also the row's place in keyRows, because rows are pushed in
        // the same order; this needs keyRows to be empty at the start.
        change.onClick.Add([&desktop, i] { desktop.BeginChange(i); });
        // The row keeps a pointer to the table's own entry, so the table must outlive the page and
        // keep its entries in place.
        desktop.keyRows.push_back({&entry, Ref<Text>(keyText)});
    }
    // Under the left column: the list fills the right one to the card's foot.
    Button& reset = LabelledButton(page, "ResetKeys", "Default keys", kTopLeft, {120, RowY(5)},
                                   {170, 36}, kQuiet, 18);
    reset.onClick.Add([&desktop] { desktop.ResetKeys(); });
    desktop.keyHint = Ref<Text>(Words(Node(page, "KeyHint", kTopLeft, {360, RowY(5)}, {300, 30}),
                                      "Change, then press the new key.", 16, kMutedInk,
                                      Text::Alignment::kMiddleLeft));
}

}  // namespace

SettingsUI& BuildSettingsPage(Entity& page) {
    auto& ui = page.AddComponent<SettingsUI>();
    ui.musicSlider = VolumeSlider(page, "Music", "Music", 0);
    ui.sfxSlider = VolumeSlider(page, "Effects", "Effects", 1);
    BuildQuality(page, ui, 2);
    Toggle& captions = CheckBox(page, "Captions", "Captions", 3);
    captions.onValueChanged.Add([&ui](bool on) { ui.SetCaptionsOn(on); });
    ui.captionsToggle = Ref<Toggle>(captions);
    // Mobile pages end here without a DesktopSettingsUI: rows 4 and 5 and the key list are for the
    // other platforms.
    if (Platform::IsMobile()) return ui;

    auto& desktop = page.AddComponent<DesktopSettingsUI>();
    Toggle& fullScreen = CheckBox(page, "FullScreen", "Full screen", 4);
    fullScreen.onValueChanged.Add([&desktop](bool on) { desktop.SetFullScreen(on); });
    desktop.fullScreenToggle = Ref<Toggle>(fullScreen);
    DesktopSettingsUI::RestoreFullScreen();
    BuildKeys(page, desktop);
    return ui;
}

}  // namespace fp::content
