#pragma once
// The settings page: owner of the music and sound-effect volumes, the picker of the graphics
// quality and the captions switch. Slider moves are heard and stored at once; the quality
// toggles always show the quality the game applies, which only SetQuality changes. Stored values
// that are damaged (NaN, out of range) read as their defaults.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace fp {

class Slider;
class Text;
class Toggle;

struct SliderControl {
    Ref<Slider> slider;
    Ref<Text> valueText;  // the value in per cent
};

class SettingsUI : public Component {
public:
    static constexpr const char* kMusicKey = "musicKey";
    static constexpr const char* kSfxKey = "sfxKey";
    static constexpr const char* kQualityLevelKey = "qualityLevelKey";
    static constexpr const char* kCaptionsKey = "captionsKey";
    static constexpr float kDefaultMusic = 0.8f;
    static constexpr float kDefaultSfx = 1.0f;
    static constexpr int kDefaultQuality = 2;

    Event<void(float)> OnSfxChanged;
    Event<void(float)> OnMusicChanged;

    // --- Authored (all optional) ---
    SliderControl musicSlider, sfxSlider;
    std::array<Ref<Toggle>, 3> qualityToggles;  // indexed by QualityLevel
    Ref<Toggle> captionsToggle;

    // Once, from the game controller's start: restores the page and listens to the sliders.
    void Init();
    // Shows the stored volumes, the applied quality and the captions switch.
    void UpdateUI();
    // Writes both volumes and saves.
    void PersistValues();

    void OnMusicValueChanged(float value);
    void OnSfxValueChanged(float value);
    // A volume from elsewhere (tests, tools): moves the slider as a finger would.
    void SetMusicVolume(float volume);
    void SetSfxVolume(float volume);
    float GetMusicVolume() const { return musicVolume_; }
    float GetSfxVolume() const { return sfxVolume_; }

    void OnLowQualityPressed() { SetQuality(0); }
    void OnMediumQualityPressed() { SetQuality(1); }
    void OnHighQualityPressed() { SetQuality(2); }
    // Tap sound, applies the level through the game controller and stores it; a level outside
    // 0..2 is refused.
    void SetQuality(int quality);

    bool CaptionsOn() const;
    void SetCaptionsOn(bool on);

    // The stored volume under `key`, or `fallback` when missing, NaN or outside 0..1.
    static float StoredVolume(const char* key, float fallback);
    // The applied quality as stored, or kDefaultQuality when missing or outside 0..2.
    static int StoredQuality();
    // "52%" for 0.52999997: the per cent truncated toward zero.
    static std::string PerCent(float value);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowVolume(const SliderControl& control, float value);
    void ShowQuality(int quality);

    float musicVolume_ = kDefaultMusic;
    float sfxVolume_ = kDefaultSfx;
    bool listening_ = false;
};

}  // namespace fp
