#pragma once
// Audio sources that follow the sky, each adapter on the entity of the source it drives. The
// fading ones (day, night, weather) swell the volume from 0 to the source's own volume over
// fadeTime seconds while their condition holds and die away again when it stops, switching the
// source off once silent; AudioAtTime reads the volume off a curve over the hours. Without a
// sky in the scene, or a source on the entity, an adapter leaves things alone.
#include "engine/core/Object.h"
#include "game/environment/HourCurve.h"
#include "game/environment/SkyFollower.h"

namespace fp {

class AudioSource;

// The volume of a source, switched with it; switching a source on also starts it: a source
// without playOnStart would stay silent.
struct AudioChannel {
    using Target = AudioSource;
    static constexpr bool kSwitches = true;
    static float Get(const AudioSource& source);
    static void Set(AudioSource& source, float volume);
    static void Switch(AudioSource& source, bool on);
};

extern template class SkyFade<AudioChannel>;
extern template class SkyByHour<AudioChannel>;

class AudioSkyFade : public SkyFade<AudioChannel> {
public:
    Ref<AudioSource> audioComponent;
    float audioVolume = 0;  // the full volume: the source's own when the adapter starts

protected:
    using SkyFade::SkyFade;

private:
    Ref<AudioSource>& target() override { return audioComponent; }
    float& full() override { return audioVolume; }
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

class AudioAtTime : public SkyByHour<AudioChannel> {
public:
    HourCurve Volume;
    Ref<AudioSource> audioComponent;

private:
    Ref<AudioSource>& target() override { return audioComponent; }
    const HourCurve& curve() const override { return Volume; }
};

}  // namespace fp
