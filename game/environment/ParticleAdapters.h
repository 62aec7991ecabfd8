#pragma once
// Particle systems that follow the sky, each adapter on the entity of the system it drives. The
// fading ones (day, night, weather) ramp the emission rate from 0 to the system's own over
// fadeTime seconds while their condition holds and back to 0 when it stops; the system keeps
// playing throughout. ParticleAtTime reads the rate off a curve over the hours. Without a sky
// in the scene, or a particle system on the entity, an adapter leaves things alone.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/sky/SkyParameters.h"
#include "game/environment/HourCurve.h"
#include "game/environment/SkyConditions.h"

namespace fp {

class ParticleSystem;
class SkyClock;

class ParticleSkyFade : public Component {
public:
    float fadeTime = 1;  // seconds from none to the full rate
    float lerpTime = 0;  // share of particleEmission emitted now, [0, 1]
    Ref<ParticleSystem> particleComponent;
    float particleEmission = 0;  // particles per second at full: the system's own at start

protected:
    explicit ParticleSkyFade(SkyCondition condition) : condition_(condition) {}
    virtual WeatherType weatherType() const { return WeatherType::kClear; }
    void OnStart() override;
    void OnFrame() override;

private:
    SkyCondition condition_;
    Ref<SkyClock> sky_;
};

class ParticleAtDay : public ParticleSkyFade {
public:
    ParticleAtDay() : ParticleSkyFade(SkyCondition::kDay) {}
};

class ParticleAtNight : public ParticleSkyFade {
public:
    ParticleAtNight() : ParticleSkyFade(SkyCondition::kNight) {}
};

class ParticleAtWeather : public ParticleSkyFade {
public:
    ParticleAtWeather() : ParticleSkyFade(SkyCondition::kWeather) {}
    WeatherType type = WeatherType::kStorm;

protected:
    WeatherType weatherType() const override { return type; }
};

class ParticleAtTime : public Component {
public:
    HourCurve Emission;
    Ref<ParticleSystem> particleComponent;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    Ref<SkyClock> sky_;
};

}  // namespace fp
