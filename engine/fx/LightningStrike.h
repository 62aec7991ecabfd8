#pragma once
// An intense lightning strike on request, for storms: a flash of a light that peaks and
// decays (flickering) over flashDuration, a jagged bolt from the sky to the ground that fades
// over boltLife, and thunder from the entity's audio source once sound has travelled from the
// strike to the listener (capped by maxThunderDelay).
//
// The light is the one on this entity unless SetLight says otherwise; the entity gets a
// directional light (resting at intensity 0) and an audio source (with a synthesised thunder
// clip) when it has none (the light then also turns the entity to face straight down).
// Runs on scaled time: a paused game holds the flash.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/math/Vector3.h"

namespace fp {

class AudioClip;
class AudioSource;
class Light;

class LightningStrike : public Component {
public:
    struct Bolt {
        std::vector<Vector3> points;  // from the sky down to the ground
        float age = 0;
        float life = 0;
        float intensity = 1;
        // Fades from 1 to 0 over its life.
        float alpha() const { return life > 0 ? 1 - age / life : 0; }
    };

    LightningStrike();

    // Strikes the ground at a random point within strikeRadius of the entity (at its height).
    void Strike(float intensity = 1);
    void StrikeAt(Vector3 ground, float intensity = 1);

    const std::vector<Bolt>& bolts() const { return bolts_; }
    bool isFlashing() const { return flashing_; }
    // The light's intensity between flashes.
    float restIntensity() const { return restIntensity_; }
    Light* light() const { return light_.Get(); }
    void SetLight(Light* light);
    AudioSource* thunderSource() const { return source_.Get(); }
    // Thunders still travelling.
    int pendingThunders() const { return static_cast<int>(thunders_.size()); }
    void SetRandomSeed(std::uint64_t seed) { random_.Seed(seed); }

    float flashIntensity = 6;    // added to the rest intensity at the peak of a full strike
    float flashDuration = 0.3f;  // seconds
    int flickers = 2;            // pulses within the flash
    float boltHeight = 80;       // world units above the ground
    int boltSegments = 14;
    float boltJitter = 0.35f;  // sideways step per segment, as a share of its length
    float boltLife = 0.25f;    // seconds
    float strikeRadius = 60;
    float speedOfSound = 343;   // world units per second
    float maxThunderDelay = 4;  // seconds
    std::shared_ptr<const AudioClip> thunderClip;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    struct Thunder {
        float remaining;
        float volumeScale;
    };
    float FlashEnvelope(float t) const;
    float ThunderDelay(Vector3 strike) const;

    Ref<Light> light_;
    Ref<AudioSource> source_;
    Random random_;
    std::vector<Bolt> bolts_;
    std::vector<Thunder> thunders_;
    bool flashing_ = false;
    float flashTime_ = 0;
    float flashPeak_ = 0;
    float restIntensity_ = 0;
};

}  // namespace fp
