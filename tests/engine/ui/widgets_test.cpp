/*
 * Drives the widgets with scripted touches, keys and typed text, then checks their state, their
 * callbacks and the graphics they control. Input queued on the script takes effect when the scene
 * steps, so a check on input comes after a Step or a helper that steps. Tests that care about
 * callback order write into a log shared through the fixture. The progress bar and colour tests
 * need no input and build a bare scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ColorBelow.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace fp::test {
namespace {

class Widgets : public UiFixture {
protected:
    // Filled by the tests' own callbacks in call order. gtest builds a new fixture for each test,
    // so it starts empty.
    std::vector<std::string> log;
};

TEST_F(Widgets, ToggleGroupReportsTheOldToggleOffBeforeTheNewOneOn) {
    ToggleGroup& group = canvas->entity().AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    const char* names[] = {"low", "medium", "high"};
    // The panels start at x = 100, 300 and 500 and are 100 wide, so a tap at x = 150 hits "low"
    // and one at 350 hits "medium".
    for (int i = 0; i < 3; ++i) {
        Toggle& toggle = Panel(names[i], {100.0f + 200 * i, 100, 100, 100}).AddComponent<Toggle>();
        toggle.SetGroup(&group);
        // Copied into a string the callback captures by value, because the callback outlives this
        // pass of the loop.
        const std::string name = names[i];
        toggle.onValueChanged.Add([this, name](bool on) { log.push_back(name + (on ? ":on" : ":off")); });
        toggles.push_back(&toggle);
    }
    // Puts "high" on first, so the tap below has an old toggle to switch off; the clear drops what
    // this setup reported.
    toggles[2]->SetIsOn(true);
    log.clear();

    Tap({150, 150});  // low
    EXPECT_EQ(log, (std::vector<std::string>{"high:off", "low:on"}));
    EXPECT_EQ(group.ActiveToggles(), std::vector<Toggle*>{toggles[0]});

    log.clear();
    Tap({150, 150});  // the one that is on cannot be switched off
    EXPECT_TRUE(toggles[0]->isOn());
    // The group holds against code as well as taps: while switching off is not allowed, the
    // request is dropped and nothing is reported.
    toggles[0]->SetIsOn(false);
    EXPECT_TRUE(toggles[0]->isOn());
    EXPECT_TRUE(log.empty());

    // Skipping the callbacks does not skip the group: "low" still goes off, so only "medium" is
    // active.
    toggles[1]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(group.ActiveToggles(), std::vector<Toggle*>{toggles[1]});

    // Now a tap on the toggle that is on may leave the group with none on.
    group.allowSwitchOff = true;
    Tap({350, 150});  // medium
    EXPECT_EQ(log, (std::vector<std::string>{"medium:off"}));
    EXPECT_FALSE(group.AnyTogglesOn());
}

TEST_F(Widgets, ToggleCheckmarkShowsTheState) {
    Entity& entity = Panel("Sound", {100, 100, 100, 100});
    Image& check = *Panel("Check", {0, 0, 100, 100}, &entity).GetComponent<Image>();
    Toggle& toggle = entity.AddComponent<Toggle>();
    // The image takes the toggle's state at once, so it is hidden before any tap.
    toggle.SetCheckmark(&check);
    EXPECT_FALSE(check.enabled());
    Tap({150, 150});  // the hit lands on the checkmark and bubbles to the toggle
    EXPECT_TRUE(toggle.isOn());
    EXPECT_TRUE(check.enabled());
}

TEST(ProgressBarFill, IsClampedOnSetAndDrivesTheImage) {
    struct Case {
        float set;
        float expected;
    };
    // NaN compares false with both limits, so a clamp made only of comparisons could let it
    // through; it must come out as 0.
    const Case cases[] = {
        {1.7f, 1}, {-0.3f, 0}, {0.4f, 0.4f}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    Scene scene;
    Entity& entity = CreateUiEntity(scene, "Stamina");
    Image& image = entity.AddComponent<Image>();
    ProgressBar& bar = entity.AddComponent<ProgressBar>();
    for (const Case& c : cases) {
        bar.SetFillAmount(c.set);
        EXPECT_EQ(bar.fillAmount(), c.expected) << c.set;
        EXPECT_EQ(image.fillAmount(), c.expected) << c.set;
    }
    EXPECT_EQ(image.type, Image::Type::kFilled);
    bar.SetFillAmount(0.9f);
    // 0.9 + 0.5 = 1.4 is cut to 1, so a caller may keep adding without checking the limit.
    bar.SetFillAmount(bar.fillAmount() + 0.5f);  // the HUD's per-frame refill
    EXPECT_EQ(bar.fillAmount(), 1);
}

TEST_F(Widgets, SliderFollowsThePointerAlongItsRect) {
    Entity& entity = Panel("Music", {100, 100, 400, 40});
    Slider& slider = entity.AddComponent<Slider>();
    RectTransform& fill = *Panel("Fill", {0, 0, 0, 0}, &entity).GetComponent<RectTransform>();
    fill.Stretch();
    slider.SetFillRect(&fill);
    std::vector<float> values;
    slider.onValueChanged.Add([&](float v) { values.push_back(v); });

    // The slider spans x = 100 to 500, so x = 200 gives (200 - 100) / 400 = 0.25.
    script.TouchDown(0, {200, 120});
    scene.Step(1);
    EXPECT_FLOAT_EQ(slider.value(), 0.25f);
    script.TouchMove(0, {400, 130});
    scene.Step(1);
    EXPECT_FLOAT_EQ(slider.value(), 0.75f);
    // The fill covers the slider's 400 pixels in proportion to the value: 0.75 * 400 = 300.
    EXPECT_FLOAT_EQ(fill.ScreenRect().width, 300);
    script.TouchMove(0, {900, 400});  // far past the end, and off the slider
    scene.Step(1);
    EXPECT_FLOAT_EQ(slider.value(), 1);
    // The finger still holds the slider, but the value stays at 1, so this move adds no fourth
    // report.
    script.TouchMove(0, {901, 400});
    scene.Step(1);
    script.TouchUp(0, {901, 400});
    scene.Step(1);
    EXPECT_EQ(values, (std::vector<float>{0.25f, 0.75f, 1}));  // only changes are reported

    slider.SetRange(0, 10);
    slider.SetWholeNumbers(true);
    // Over the range 0 to 10 this is 2.825, which rounds to 3; cutting off the fraction would give
    // 2.
    script.TouchDown(0, {213, 120});  // 0.2825 of the way
    scene.Step(1);
    EXPECT_EQ(slider.value(), 3);
    slider.SetValue(42);
    EXPECT_EQ(slider.value(), 10);
}

// An input field at x 100 to 400, y 100 to 150, with a child text that shows what was typed. Ended
// edits go into the log with the prefix "end:".
class TextEntry : public Widgets {
protected:
    TextEntry() {
        Entity& entity = Panel("Name", {100, 100, 300, 50});
        field = &entity.AddComponent<InputField>();
        field->onEndEdit.Add([this](const std::string& text) { log.push_back("end:" + text); });
        Entity& shown = CreateUiEntity(scene, "Shown", &entity);
        display = &shown.AddComponent<Text>();
        field->SetTextComponent(display);
    }
    void Type(const std::string& text) {
        script.TypeText(text);
        scene.Step(1);
    }
    // Down and up fall in separate frames, so pressing the same key again counts as a new press.
    void Press(KeyCode key) {
        script.KeyDown(key);
        scene.Step(1);
        script.KeyUp(key);
        scene.Step(1);
    }
    InputField* field = nullptr;
    Text* display = nullptr;
};

TEST_F(TextEntry, TypingBackspaceOfMultiByteCharactersAndReturn) {
    Type("ignored");  // not focused yet
    Tap({150, 120});
    ASSERT_TRUE(field->isFocused());
    Type("añ");
    EXPECT_EQ(field->text(), "añ");
    // "ñ" is two bytes in UTF-8; removing one byte would leave broken text.
    Press(KeyCode::kBackspace);
    EXPECT_EQ(field->text(), "a");
    Type("\xF0\x9F\x90\xBE");  // a paw print, four bytes
    Press(KeyCode::kBackspace);
    EXPECT_EQ(field->text(), "a");
    EXPECT_EQ(display->text, "a");

    // The limit counts characters, not bytes: "a" is there already, "ñ" and "€" make three, and
    // "xyz" is dropped.
    field->SetCharacterLimit(3);
    Type("ñ\t€xyz");  // the tab is a key, not text
    EXPECT_EQ(field->text(), "añ€");
    Press(KeyCode::kReturn);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(log, (std::vector<std::string>{"end:añ€"}));
    // Without focus the key must not edit the text.
    Press(KeyCode::kBackspace);
    EXPECT_EQ(field->text(), "añ€");
}

TEST_F(TextEntry, PressingElsewhereEndsTheEditPressingTheFieldKeepsIt) {
    Tap({150, 120});
    Type("Ro");
    Tap({200, 120});
    EXPECT_TRUE(field->isFocused());
    EXPECT_TRUE(log.empty());
    Tap({900, 600});  // empty space
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(log, (std::vector<std::string>{"end:Ro"}));
    // The event system must let go of the field too, or it would go on naming it as focused.
    EXPECT_EQ(events->focused(), nullptr);
}

TEST_F(Widgets, ButtonTintsItsTargetAndIgnoresTapsWhenNotInteractable) {
    Entity& entity = Panel("Eat", {100, 100, 100, 100});
    Image& image = *entity.GetComponent<Image>();
    Button& button = entity.AddComponent<Button>();
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });

    script.TouchDown(0, {150, 150});
    scene.Step(1);
    EXPECT_EQ(image.tint(), button.colors().pressed);
    script.TouchUp(0, {150, 150});
    scene.Step(1);
    EXPECT_EQ(image.tint(), button.colors().normal);

    button.SetInteractable(false);
    // The disabled tint shows at once, without a frame in between.
    EXPECT_EQ(image.tint(), button.colors().disabled);
    Tap({150, 150});
    // The one click comes from the first touch; the tap on the disabled button adds none.
    EXPECT_EQ(clicks, 1);
}

TEST(ColorBelow, RecoloursEveryGraphicKeepingAlphaWhenAsked) {
    Scene scene;
    Entity& row = CreateUiEntity(scene, "Row");
    Image& icon = row.AddComponent<Image>();
    Entity& label = CreateUiEntity(scene, "Label", &row);
    Text& text = label.AddComponent<Text>();
    // An inactive child must be recoloured too, or it would show its old colour when switched on.
    label.SetActive(false);
    text.color = Color(0, 0, 0, 0.25f);

    // With kKeep the 0.5 is ignored: the icon stays at alpha 1 and the text at 0.25. The call
    // below leaves the argument out and overwrites both alphas.
    SetColorBelow(row, Color(1, 0, 0, 0.5f), AlphaHandling::kKeep);
    EXPECT_EQ(icon.color, Color(1, 0, 0, 1));
    EXPECT_EQ(text.color, Color(1, 0, 0, 0.25f));
    SetColorBelow(row, Color(0, 1, 0, 0.5f));
    EXPECT_EQ(icon.color, Color(0, 1, 0, 0.5f));
    EXPECT_EQ(text.color, Color(0, 1, 0, 0.5f));
}

}  // namespace
}  // namespace fp::test
