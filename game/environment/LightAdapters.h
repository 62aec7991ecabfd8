#pragma once
// Lights that follow the sky, each adapter on the entity of the light it drives. The fading
// ones (day, night, weather) raise the intensity from 0 to the light's own over fadeTime
// seconds while their condition holds and lower it again when it stops, switching the light
// off once dark; LightAtTime reads the intensity off a curve over the hours. Without a sky in
// the scene, or a light on the entity, an adapter leaves things alone.
#include "engine/core/Object.h"
#include "game/environment/HourCurve.h"
#include "game/environment/SkyFollower.h"

namespace fp {

class Light;

// The intensity of a light, switched with it.
struct LightChannel {
    using Target = Light;
    static constexpr bool kSwitches = true;
    static float Get(const Light& light);
    static void Set(Light& light, float intensity);
    static void Switch(Light& light, bool on);
};

extern template class SkyFade<LightChannel>;
extern template class SkyByHour<LightChannel>;

class LightSkyFade : public SkyFade<LightChannel> {
public:
    Ref<Light> lightComponent;
    float lightIntensity = 0;  // the full intensity: the light's own when the adapter starts

protected:
    using SkyFade::SkyFade;

private:
    Ref<Light>& target() override { return lightComponent; }
    float& full() override { return lightIntensity; }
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

class LightAtTime : public SkyByHour<LightChannel> {
public:
    HourCurve Intensity;
    Ref<Light> lightComponent;

private:
    Ref<Light>& target() override { return lightComponent; }
    const HourCurve& curve() const override { return Intensity; }
};

}  // namespace fp
