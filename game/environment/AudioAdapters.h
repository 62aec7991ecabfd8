#pragma once
// Audio sources that follow the sky, each adapter on the entity of the source it drives. The
// fading ones (day, night, weather) swell the volume from 0 to the source's own volume over
// fadeTime seconds while their condition holds and die away again when it stops, switching the
// source off once silent; AudioAtTime reads the volume off a curve over the hours. Without a
// sky in the scene, or a source on the entity, an adapter leaves things alone.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/sky/SkyParameters.h"
#include "game/environment/HourCurve.h"
#include "game/environment/SkyConditions.h"

namespace fp {

class AudioSource;
class SkyClock;

// Switching a source on also starts it: a source without playOnStart would stay silent.
void SwitchSource(AudioSource& source, bool on);

class AudioSkyFade : public Component {
public:
    float fadeTime = 1;  // seconds from silent to full
    float lerpTime = 0;  // share of audioVolume sounding now, [0, 1]
    Ref<AudioSource> audioComponent;
    float audioVolume = 0;  // the full volume: the source's own when the adapter starts

protected:
    explicit AudioSkyFade(SkyCondition condition) : condition_(condition) {}
    virtual WeatherType weatherType() const { return WeatherType::kClear; }
    void OnStart() override;
    void OnFrame() override;

private:
    SkyCondition condition_;
    Ref<SkyClock> sky_;
};

class AudioAtDay : public AudioSkyFade {
public:
    AudioAtDay() : AudioSkyFade(SkyCondition::kDay) {}
};

class AudioAtNight : public AudioSkyFade {
public:
    AudioAtNight() : AudioSkyFade(SkyCondition::kNight) {}
};

class AudioAtWeather : public AudioSkyFade {
public:
    AudioAtWeather() : AudioSkyFade(SkyCondition::kWeather) {}
    WeatherType type = WeatherType::kStorm;

protected:
    WeatherType weatherType() const override { return type; }
};

class AudioAtTime : public Component {
public:
    HourCurve Volume;
    Ref<AudioSource> audioComponent;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    Ref<SkyClock> sky_;
    bool switched_ = false;
};

}  // namespace fp
