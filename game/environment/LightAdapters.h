#pragma once
// Lights that follow the sky, each adapter on the entity of the light it drives. The fading
// ones (day, night, weather) raise the intensity from 0 to the light's own over fadeTime
// seconds while their condition holds and lower it again when it stops, switching the light
// off once dark; LightAtTime reads the intensity off a curve over the hours. Without a sky in
// the scene, or a light on the entity, an adapter leaves things alone.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/sky/SkyParameters.h"
#include "game/environment/HourCurve.h"
#include "game/environment/SkyConditions.h"

namespace fp {

class Light;
class SkyClock;

class LightSkyFade : public Component {
public:
    float fadeTime = 1;  // seconds from dark to full
    float lerpTime = 0;  // share of lightIntensity shining now, [0, 1]
    Ref<Light> lightComponent;
    float lightIntensity = 0;  // the full intensity: the light's own when the adapter starts

protected:
    explicit LightSkyFade(SkyCondition condition) : condition_(condition) {}
    virtual WeatherType weatherType() const { return WeatherType::kClear; }
    void OnStart() override;
    void OnFrame() override;

private:
    SkyCondition condition_;
    Ref<SkyClock> sky_;
};

class LightAtDay : public LightSkyFade {
public:
    LightAtDay() : LightSkyFade(SkyCondition::kDay) {}
};

class LightAtNight : public LightSkyFade {
public:
    LightAtNight() : LightSkyFade(SkyCondition::kNight) {}
};

class LightAtWeather : public LightSkyFade {
public:
    LightAtWeather() : LightSkyFade(SkyCondition::kWeather) {}
    WeatherType type = WeatherType::kStorm;

protected:
    WeatherType weatherType() const override { return type; }
};

class LightAtTime : public Component {
public:
    HourCurve Intensity;
    Ref<Light> lightComponent;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    Ref<SkyClock> sky_;
};

}  // namespace fp
