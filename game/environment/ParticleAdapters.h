#pragma once
// Particle systems that follow the sky, each adapter on the entity of the system it drives. The
// fading ones (day, night, weather) ramp the emission rate from 0 to the system's own over
// fadeTime seconds while their condition holds and back to 0 when it stops; the system keeps
// playing throughout. ParticleAtTime reads the rate off a curve over the hours. Without a sky
// in the scene, or a particle system on the entity, an adapter leaves things alone.
#include "engine/core/Object.h"
#include "game/environment/HourCurve.h"
#include "game/environment/SkyFollower.h"

namespace fp {

class ParticleSystem;

// The emission rate of a system, which keeps playing whatever the rate.
struct ParticleChannel {
    using Target = ParticleSystem;
    static constexpr bool kSwitches = false;
    static float Get(const ParticleSystem& system);
    static void Set(ParticleSystem& system, float rate);
};

extern template class SkyFade<ParticleChannel>;
extern template class SkyByHour<ParticleChannel>;

class ParticleSkyFade : public SkyFade<ParticleChannel> {
public:
    Ref<ParticleSystem> particleComponent;
    float particleEmission = 0;  // particles per second at full: the system's own at start

protected:
    using SkyFade::SkyFade;

private:
    Ref<ParticleSystem>& target() override { return particleComponent; }
    float& full() override { return particleEmission; }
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

class ParticleAtTime : public SkyByHour<ParticleChannel> {
public:
    HourCurve Emission;
    Ref<ParticleSystem> particleComponent;

private:
    Ref<ParticleSystem>& target() override { return particleComponent; }
    const HourCurve& curve() const override { return Emission; }
};

}  // namespace fp
