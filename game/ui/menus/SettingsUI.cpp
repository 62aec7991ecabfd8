/*
 * Keeps the two volumes in step between the preference store, the sliders and whoever listens to
 * the change events. UpdateUI carries stored values to the controls, while a slider move goes the
 * other way through OnMusicValueChanged or OnSfxValueChanged, which check, remember, show, store
 * and announce it. Quality and captions are written by their own setters. Init has to run before
 * slider moves are heard.
 */
#include "game/ui/menus/SettingsUI.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/audio/CaptionFeed.h"
#include "game/gameflow/GameController.h"
#include "game/gameflow/MyDataController.h"
#include "game/ui/ButtonTap.h"

namespace fp {
namespace {

bool IsVolume(float value) { return value >= 0.0f && value <= 1.0f; }  // false for NaN

void StoreVolume(const char* key, float value) {
    PreferenceStore& store = Preferences::Shared();
    store.SetFloat(key, value);
    store.Save();
}

}  // namespace

// The range check covers the stored number as well as a missing key: a stored 1.5 under kMusicKey
// reads as 0.8.
float SettingsUI::StoredVolume(const char* key, float fallback) {
    const float value = Preferences::Shared().GetFloat(key, fallback);
    return IsVolume(value) ? value : fallback;
}

int SettingsUI::StoredQuality() {
    // Read plainly: the progress store's "0 when missing" would show low quality on a store
    // that was never initialised, while the game starts at high.
    PreferenceStore& store = Preferences::Shared();
    if (!store.HasKey("QualityKey")) return kDefaultQuality;
    return MyDataController::GetCurrentQuality();
}

// Truncation means 0.999 reads "99%". Callers here pass values within 0..1, so the conversion to
// int stays in range.
std::string SettingsUI::PerCent(float value) {
    return std::to_string(static_cast<int>(value * 100.0f)) + "%";
}

// A repeated call refreshes the page but adds no second listeners, which would store and announce
// each move twice. The listeners are registered with this as owner so that OnDestroy can remove
// them.
void SettingsUI::Init() {
    UpdateUI();
    if (listening_) return;
    listening_ = true;
    if (musicSlider.slider) {
        musicSlider.slider->onValueChanged.Add([this](float v) { OnMusicValueChanged(v); }, this);
    }
    if (sfxSlider.slider) {
        sfxSlider.slider->onValueChanged.Add([this](float v) { OnSfxValueChanged(v); }, this);
    }
}

// The controls are set without notifying; otherwise a mere refresh would run the change handlers,
// writing the store and announcing volumes nobody moved.
void SettingsUI::UpdateUI() {
    musicVolume_ = StoredVolume(kMusicKey, kDefaultMusic);
    sfxVolume_ = StoredVolume(kSfxKey, kDefaultSfx);
    ShowVolume(musicSlider, musicVolume_);
    ShowVolume(sfxSlider, sfxVolume_);
    ShowQuality(StoredQuality());
    if (captionsToggle) captionsToggle->SetIsOnWithoutNotify(CaptionsOn());
}

void SettingsUI::PersistValues() {
    PreferenceStore& store = Preferences::Shared();
    store.SetFloat(kMusicKey, musicVolume_);
    store.SetFloat(kSfxKey, sfxVolume_);
    store.Save();
}

void SettingsUI::ShowVolume(const SliderControl& control, float value) {
    if (control.slider) control.slider->SetValueWithoutNotify(value);
    if (control.valueText) control.valueText->text = PerCent(value);
}

// At most one toggle ends up on: quality 1 turns index 1 on and indices 0 and 2 off.
void SettingsUI::ShowQuality(int quality) {
    for (int i = 0; i < static_cast<int>(qualityToggles.size()); ++i) {
        if (qualityToggles[i]) qualityToggles[i]->SetIsOnWithoutNotify(i == quality);
    }
}

// A NaN or out-of-range value is dropped before it can reach the member or the store. The event
// comes last, so a listener that asks for the volume already gets the new one.
void SettingsUI::OnMusicValueChanged(float value) {
    if (!IsVolume(value)) return;
    musicVolume_ = value;
    if (musicSlider.valueText) musicSlider.valueText->text = PerCent(value);
    StoreVolume(kMusicKey, value);
    OnMusicChanged.Invoke(value);
}

void SettingsUI::OnSfxValueChanged(float value) {
    if (!IsVolume(value)) return;
    sfxVolume_ = value;
    if (sfxSlider.valueText) sfxSlider.valueText->text = PerCent(value);
    StoreVolume(kSfxKey, value);
    OnSfxChanged.Invoke(value);
}

// Once listening, the slider's own change event brings the value to OnMusicValueChanged. Before
// Init, or with no slider, nothing would hear that event, so the handler is called directly.
void SettingsUI::SetMusicVolume(float volume) {
    if (musicSlider.slider && listening_) {
        musicSlider.slider->SetValue(volume);
    } else {
        OnMusicValueChanged(volume);
    }
}

void SettingsUI::SetSfxVolume(float volume) {
    if (sfxSlider.slider && listening_) {
        sfxSlider.slider->SetValue(volume);
    } else {
        OnSfxValueChanged(volume);
    }
}

void SettingsUI::SetQuality(int quality) {
    if (quality < 0 || quality > 2) return;
    PlayButtonTap();
    // Without a controller the level is not applied now, yet it is still stored below.
    if (GameController* game = GameController::SharedController()) game->ChangeQuality(quality);
    // The one place the choice is written: the applied level, and the page's older key kept
    // equal to it for stores read by earlier builds.
    MyDataController::SetCurrentQuality(quality);
    Preferences::Shared().SetInt(kQualityLevelKey, quality);
    Preferences::Shared().Save();
    // Shown again even when the level is unchanged, because pressing a toggle may have altered its
    // state.
    ShowQuality(quality);
}

bool SettingsUI::CaptionsOn() const {
    // The feed knows the default where nothing is stored (on without a sound device).
    if (const CaptionFeed* feed = scene().FindObjectOfType<CaptionFeed>(true)) return feed->captionsOn();
    return Preferences::Shared().GetInt(kCaptionsKey, 0) == 1;
}

// With a feed in the scene the switch goes through it; the direct write is the fallback, using the
// same 1 or 0 that CaptionsOn reads when it finds no feed.
void SettingsUI::SetCaptionsOn(bool on) {
    if (CaptionFeed* feed = scene().FindObjectOfType<CaptionFeed>(true)) {
        feed->SetCaptionsOn(on);
    } else {
        Preferences::Shared().SetInt(kCaptionsKey, on ? 1 : 0);
        Preferences::Shared().Save();
    }
    if (captionsToggle) captionsToggle->SetIsOnWithoutNotify(on);
}

void SettingsUI::OnEnable() { UpdateUI(); }

void SettingsUI::OnDisable() { PersistValues(); }

void SettingsUI::OnDestroy() {
    OnSfxChanged.Clear();
    OnMusicChanged.Clear();
    // The slider callbacks capture this, so they must go before the page does; a slider that
    // outlives it would otherwise call into a destroyed object.
    if (musicSlider.slider) musicSlider.slider->onValueChanged.RemoveOwner(this);
    if (sfxSlider.slider) sfxSlider.slider->onValueChanged.RemoveOwner(this);
}

}  // namespace fp
