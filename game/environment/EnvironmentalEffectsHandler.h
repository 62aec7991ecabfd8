#pragma once
// Timed rain with lightning, and timed snow. Rain comes first after firstRainTime minutes and
// again every otherRainTime minutes, lasting rainDurationInMinutes each time, with a lightning
// strike every 5 seconds while it lasts; snow likewise with its own times when canSnow. Rain
// and snow never begin while the other falls: a period that comes then is skipped, not put
// off. The effects are authored inactive; one of each kind, chosen at random, is switched on.
// Missing effects or lightning are skipped. Their sounds follow the effects volume, as stored at
// start and as the settings page changes it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace fp {

class Entity;
class LightningStrike;
class SettingsUI;

class EnvironmentalEffectsHandler : public Component {
public:
    static constexpr float kLightningInterval = 5;  // seconds, first strike included

    void HandleAdjustVolume(float volume);
    void AddRain();
    void RemoveRain();
    void AddSnow();
    void RemoveSnow();
    void AddLightening();

    bool canSnow = false;
    std::vector<Ref<Entity>> rainEffects;
    std::vector<Ref<Entity>> snowEffects;
    float firstRainTime = 2;  // minutes
    float otherRainTime = 6;
    float rainDurationInMinutes = 2;
    float firstSnowTime = 5;
    float otherSnowTime = 9;
    float snowDurationInMinutes = 2;
    // Found in the scene at start when not set.
    Ref<LightningStrike> thunderAndLightening;
    int snowEffectIndex = -1;
    bool isRaining = false;
    bool isSnowing = false;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    Ref<SettingsUI> settingsPage_;  // heard for the effects volume
};

}  // namespace fp
