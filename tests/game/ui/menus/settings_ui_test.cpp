// The settings page's rules on a small page: two sliders with their texts, the three quality
// toggles, a controller that applies the quality and a sound manager that hears the volumes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/render/Light.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/audio/SoundManager.h"
#include "game/gameflow/GameController.h"
#include "game/gameflow/MyDataController.h"
#include "game/ui/menus/SettingsUI.h"
#include "tests/game/StoreFixture.h"

namespace fp::test {
namespace {

class SettingsUITest : public StoreFixture {
protected:
    SettingsUITest() { GameController::ResetProcessState(); }
    ~SettingsUITest() override {
        scene.Load(nullptr);
        GameController::ResetProcessState();
        QualitySettings::Reset();
    }

    // Builds the scene on the store as the test prepared it, then starts it.
    void Start() {
        Entity& root = scene.CreateEntity("Game");
        game = &root.AddComponent<GameController>();
        sound = &scene.CreateEntity("Sound", &root.transform()).AddComponent<SoundManager>();
        game->soundManager = Ref<SoundManager>(*sound);
        sun = &scene.CreateEntity("Sun", &root.transform()).AddComponent<Light>();
        game->shadowLight = Ref<Light>(*sun);
        Entity& page = scene.CreateEntity("Settings");
        page.SetActive(false);
        ui = &page.AddComponent<SettingsUI>();
        ui->musicSlider = SliderIn(page, "Music");
        ui->sfxSlider = SliderIn(page, "Effects");
        auto& group = scene.CreateEntity("Quality", &page.transform()).AddComponent<ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            auto& toggle = scene.CreateEntity("Level", &page.transform()).AddComponent<Toggle>();
            toggle.SetGroup(&group);
            toggle.onValueChanged.Add([this, i](bool on) {
                if (on) ui->SetQuality(i);
            });
            ui->qualityToggles[i] = Ref<Toggle>(toggle);
        }
        game->settingsUI = Ref<SettingsUI>(*ui);
        scene.Step(1);
    }
    SliderControl SliderIn(Entity& page, const char* name) {
        Entity& e = scene.CreateEntity(name, &page.transform());
        auto& text = scene.CreateEntity("Value", &e.transform()).AddComponent<Text>();
        return {Ref<Slider>(e.AddComponent<Slider>()), Ref<Text>(text)};
    }
    int ToggleOn() const {
        int on = -1;
        for (int i = 0; i < 3; ++i) {
            if (ui->qualityToggles[i]->isOn()) {
                EXPECT_EQ(on, -1) << "two toggles on";
                on = i;
            }
        }
        return on;
    }
    void Open() { ui->entity().SetActive(true); }
    void Leave() { ui->entity().SetActive(false); }

    Scene scene;
    GameController* game = nullptr;
    SoundManager* sound = nullptr;
    Light* sun = nullptr;
    SettingsUI* ui = nullptr;
};

TEST_F(SettingsUITest, AnEmptyStoreShowsEightyAndHundredPerCentAndHighQuality) {
    Start();
    Open();
    EXPECT_EQ(ui->musicSlider.valueText->text, "80%");
    EXPECT_EQ(ui->sfxSlider.valueText->text, "100%");
    EXPECT_FLOAT_EQ(ui->musicSlider.slider->value(), 0.8f);
    EXPECT_EQ(ToggleOn(), 2);
    EXPECT_FLOAT_EQ(sound->musicVolume, 0.8f);
    EXPECT_FLOAT_EQ(sound->sfxVolume, 1.0f);
}

TEST(SettingsPerCent, TruncatesTowardZero) {
    const struct {
        float value;
        const char* text;
    } cases[] = {{0.0f, "0%"}, {0.53f, "52%"}, {0.999f, "99%"}, {1.0f, "100%"}, {0.25f, "25%"}};
    for (const auto& c : cases) EXPECT_EQ(SettingsUI::PerCent(c.value), c.text) << c.value;
}

// A damaged volume never reaches the sliders or the sound: the default stands in.
TEST_F(SettingsUITest, DamagedStoredVolumesReadAsTheirDefaults) {
    const float damaged[] = {std::numeric_limits<float>::quiet_NaN(), 1.5f, -0.25f,
                             std::numeric_limits<float>::infinity()};
    for (float value : damaged) {
        store().SetFloat(SettingsUI::kMusicKey, value);
        store().SetFloat(SettingsUI::kSfxKey, value);
        EXPECT_FLOAT_EQ(SettingsUI::StoredVolume(SettingsUI::kMusicKey, 0.8f), 0.8f) << value;
        EXPECT_FLOAT_EQ(SettingsUI::StoredVolume(SettingsUI::kSfxKey, 1.0f), 1.0f) << value;
    }
    Start();
    EXPECT_FLOAT_EQ(sound->musicVolume, 0.8f);
    EXPECT_FLOAT_EQ(sound->sfxVolume, 1.0f);
    EXPECT_EQ(ui->musicSlider.valueText->text, "80%");
}

// The page and the game read one value: a damaged one is neither shown as high while another row
// is applied, nor applied as the table's fallback row.
TEST_F(SettingsUITest, ADamagedStoredQualityIsShownAndAppliedAsHigh) {
    const struct {
        int stored, level;
    } cases[] = {{0, 0}, {1, 1},  {2, 2},    {3, 2},
                 {7, 2}, {-1, 2}, {1000, 2}, {std::numeric_limits<int>::min(), 2}};
    for (const auto& c : cases) {
        store().SetInt("QualityKey", c.stored);
        EXPECT_EQ(SettingsUI::StoredQuality(), c.level) << c.stored;
        EXPECT_EQ(MyDataController::GetCurrentQuality(), c.level) << c.stored;
        Start();
        Open();
        const GameController::QualityRow row = GameController::QualityFor(c.level);
        EXPECT_EQ(ToggleOn(), c.level) << c.stored;
        EXPECT_EQ(QualitySettings::TextureLimit(), 2 - c.level) << c.stored;
        EXPECT_FLOAT_EQ(QualitySettings::ShadowDistance(), row.shadowDistance) << c.stored;
        EXPECT_EQ(sun->shadows, row.softShadows ? LightShadows::kSoft : LightShadows::kNone)
            << c.stored;
        scene.Load(nullptr);
        GameController::ResetProcessState();
        QualitySettings::Reset();
    }
}

// The page's toggles show what the game applies, not an old copy, and leaving the page does not
// write a second value.
TEST_F(SettingsUITest, TogglesFollowTheAppliedQualityAndPickingStoresItOnce) {
    store().SetInt("QualityKey", 0);
    store().SetInt(SettingsUI::kQualityLevelKey, 2);  // an older copy that disagrees
    Start();
    Open();
    EXPECT_EQ(ToggleOn(), 0);
    EXPECT_EQ(QualitySettings::TextureLimit(), 2);

    const int taps = sound->buttonTapCount;
    ui->qualityToggles[1]->SetIsOn(true);  // the player picks medium
    EXPECT_EQ(ToggleOn(), 1);
    EXPECT_EQ(QualitySettings::TextureLimit(), 1) << "applied at once";
    EXPECT_EQ(MyDataController::GetCurrentQuality(), 1);
    EXPECT_EQ(store().GetInt(SettingsUI::kQualityLevelKey), 1);
    EXPECT_EQ(sound->buttonTapCount, taps + 1);

    Leave();
    Open();
    EXPECT_EQ(ToggleOn(), 1);
    EXPECT_EQ(MyDataController::GetCurrentQuality(), 1);
}

TEST_F(SettingsUITest, VolumesAreHeardAndStoredAsTheSliderMoves) {
    Start();
    Open();
    ui->musicSlider.slider->SetValue(0.3f);
    ui->sfxSlider.slider->SetValue(0.55f);
    // Stored before the page is left: a crash or a kill now keeps them.
    EXPECT_FLOAT_EQ(store().GetFloat(SettingsUI::kMusicKey), 0.3f);
    EXPECT_FLOAT_EQ(store().GetFloat(SettingsUI::kSfxKey), 0.55f);
    EXPECT_FLOAT_EQ(sound->musicVolume, 0.3f);
    EXPECT_FLOAT_EQ(sound->sfxVolume, 0.55f);
    EXPECT_EQ(ui->musicSlider.valueText->text, "30%");
    EXPECT_EQ(ui->sfxSlider.valueText->text, "55%");

    ui->OnMusicValueChanged(std::nanf(""));  // refused: the sound keeps its volume
    EXPECT_FLOAT_EQ(sound->musicVolume, 0.3f);
    EXPECT_FLOAT_EQ(store().GetFloat(SettingsUI::kMusicKey), 0.3f);
}

TEST_F(SettingsUITest, TheCaptionsSwitchIsStoredAsOneOrZero) {
    Start();
    EXPECT_FALSE(ui->CaptionsOn());
    ui->SetCaptionsOn(true);
    EXPECT_EQ(store().GetInt(SettingsUI::kCaptionsKey), 1);
    ui->SetCaptionsOn(false);
    EXPECT_EQ(store().GetInt(SettingsUI::kCaptionsKey, 7), 0);
    store().SetInt(SettingsUI::kCaptionsKey, 5);  // damaged: reads as off
    EXPECT_FALSE(ui->CaptionsOn());
}

}  // namespace
}  // namespace fp::test
