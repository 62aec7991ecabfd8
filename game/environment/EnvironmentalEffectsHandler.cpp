/*
 * Brings rain and snow on timers and keeps their sound at the effects volume. OnStart sets up the
 * repeating AddRain and, where snow is allowed, AddSnow; both schedule their own removal. The
 * flags isRaining and isSnowing keep the two apart, since either Add method gives up while the
 * other weather lasts. HandleAdjustVolume runs at the start if there is a game controller, and
 * again when the settings page reports a change, until OnDestroy unsubscribes.
 */
#include "game/environment/EnvironmentalEffectsHandler.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/fx/LightningStrike.h"
#include "game/gameflow/GameController.h"
#include "game/ui/menus/SettingsUI.h"

namespace fp {

namespace {

// Tolerates an empty slot in the effect lists and effects without a sound.
void SetSourceVolume(Entity* effect, float volume) {
    if (effect == nullptr) return;
    if (auto* source = effect->GetComponent<AudioSource>()) source->SetVolume(volume);
}

}  // namespace

void EnvironmentalEffectsHandler::OnStart() {
    if (!thunderAndLightening) thunderAndLightening = scene().FindObjectOfType<LightningStrike>();
    // Times are authored in minutes and the timer takes seconds: 2 becomes 120.
    InvokeRepeating("AddRain", firstRainTime * 60, otherRainTime * 60,
                    &EnvironmentalEffectsHandler::AddRain);
    if (canSnow) {
        InvokeRepeating("AddSnow", firstSnowTime * 60, otherSnowTime * 60,
                        &EnvironmentalEffectsHandler::AddSnow);
    }
    if (GameController* controller = GameController::SharedController()) {
        HandleAdjustVolume(controller->GetSfxVolume());
        // The weather sounds all game long: a change on the settings page must reach it too.
        settingsPage_ = controller->settingsUI;
        if (SettingsUI* page = settingsPage_.Get()) {
            page->OnSfxChanged.Add(this, &EnvironmentalEffectsHandler::HandleAdjustVolume);
        }
    }
}

void EnvironmentalEffectsHandler::OnDestroy() {
    // Drops the pending timers and then the subscription, which could otherwise call into a
    // destroyed component.
    CancelInvoke();
    if (SettingsUI* page = settingsPage_.Get()) {
        page->OnSfxChanged.Remove(this, &EnvironmentalEffectsHandler::HandleAdjustVolume);
    }
}

void EnvironmentalEffectsHandler::HandleAdjustVolume(float volume) {
    for (const Ref<Entity>& effect : rainEffects) SetSourceVolume(effect.Get(), volume);
    for (const Ref<Entity>& effect : snowEffects) SetSourceVolume(effect.Get(), volume);
    if (thunderAndLightening) SetSourceVolume(&thunderAndLightening->entity(), volume);
}

void EnvironmentalEffectsHandler::AddRain() {
    // Rain that falls due during snow is skipped, not put off; the next chance is the next repeat.
    if (isSnowing) return;
    Invoke("RemoveRain", rainDurationInMinutes * 60, &EnvironmentalEffectsHandler::RemoveRain);
    InvokeRepeating("AddLightening", kLightningInterval, kLightningInterval,
                    &EnvironmentalEffectsHandler::AddLightening);
    if (!rainEffects.empty()) {
        const int pick = Random::Shared().Range(0, static_cast<int>(rainEffects.size()));
        if (Entity* effect = rainEffects[static_cast<std::size_t>(pick)].Get())
            effect->SetActive(true);
    }
    isRaining = true;
}

void EnvironmentalEffectsHandler::RemoveRain() {
    isRaining = false;
    // The pick was not kept, so the whole list is switched off.
    for (const Ref<Entity>& effect : rainEffects) {
        if (effect) effect->SetActive(false);
    }
    // Lightning repeats on its own timer and would go on striking after the rain.
    CancelInvoke("AddLightening");
}

void EnvironmentalEffectsHandler::AddSnow() {
    if (isRaining) return;
    Invoke("RemoveSnow", snowDurationInMinutes * 60, &EnvironmentalEffectsHandler::RemoveSnow);
    if (!snowEffects.empty()) {
        // Kept in a member, because RemoveSnow switches off just this one.
        snowEffectIndex = Random::Shared().Range(0, static_cast<int>(snowEffects.size()));
        if (Entity* effect = snowEffects[static_cast<std::size_t>(snowEffectIndex)].Get()) {
            effect->SetActive(true);
        }
    }
    isSnowing = true;
}

void EnvironmentalEffectsHandler::RemoveSnow() {
    isSnowing = false;
    CancelInvoke("RemoveSnow");
    // The list may be empty or have changed since the pick.
    if (snowEffectIndex >= 0 && snowEffectIndex < static_cast<int>(snowEffects.size())) {
        if (Entity* effect = snowEffects[static_cast<std::size_t>(snowEffectIndex)].Get()) {
            effect->SetActive(false);
        }
    }
}

void EnvironmentalEffectsHandler::AddLightening() {
    if (thunderAndLightening) thunderAndLightening->Strike();
}

}  // namespace fp
