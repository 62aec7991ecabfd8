/*
 * A strike starts a light flash, a bolt and a delayed thunder, and OnFrame then advances each by
 * the scene's delta time. There is one flash state, which a new strike restarts, while bolts and
 * thunders are lists, so overlapping strikes keep their own. Random choices draw from random_, so
 * repeating a strike sequence takes the same seed and the same order of calls.
 */
#include "engine/fx/LightningStrike.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/core/math/Math.h"
#include "engine/fx/ThunderSound.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"

namespace fp {

namespace {
constexpr float kThunderSeconds = 3.5f;
}

LightningStrike::LightningStrike() {
    // The multiplier is odd, so distinct ids stay distinct in 64 bits and each component starts
    // from its own seed.
    random_.Seed(Random::kDefaultSeed ^ (InstanceId() * 0x9e3779b97f4a7c15ULL));
}

void LightningStrike::OnCreate() {
    // A light chosen through SetLight before creation is kept.
    if (!light_) {
        Light* own = GetComponent<Light>();
        if (!own) {
            own = &entity().AddComponent<Light>();
            // Must come before SetLight below, which records the current intensity as the resting
            // value.
            own->intensity = 0;
            // Straight down from the sky.
            transform().SetRotation(Quaternion::Euler(90, 0, 0));
        }
        SetLight(own);
    }
    AudioSource* source = GetComponent<AudioSource>();
    if (!source) {
        source = &entity().AddComponent<AudioSource>();
        source->SetPlayOnStart(false);
    }
    source_ = source;
    // A clip supplied beforehand is kept, and then no random number is drawn here, which shifts
    // the later sequence.
    if (!thunderClip) thunderClip = SynthesiseThunder(kThunderSeconds, random_.NextUInt32());
}

void LightningStrike::SetLight(Light* light) {
    // Puts the old light back to rest before letting go of it; otherwise it would stay at its
    // flash brightness, since OnFrame touches just the current light.
    if (flashing_ && light_) light_->intensity = restIntensity_;
    flashing_ = false;
    light_ = light;
    restIntensity_ = light ? light->intensity : 0;
}

void LightningStrike::Strike(float intensity) {
    // The circle's x and y become the ground's x and z.
    const Vector2 offset = random_.InsideUnitCircle() * strikeRadius;
    StrikeAt(transform().position() + Vector3{offset.x, 0, offset.y}, intensity);
}

void LightningStrike::StrikeAt(Vector3 ground, float intensity) {
    intensity = std::max(intensity, 0.0f);
    if (light_) {
        // A strike over a strike keeps the light's resting value, not the flash's.
        if (!flashing_) restIntensity_ = light_->intensity;
        flashing_ = true;
        flashTime_ = 0;
        flashPeak_ = flashIntensity * intensity;
        // Lit at once instead of on the next OnFrame. With a rest of 0, flashIntensity 6 and
        // intensity 0.5, the peak is 3.
        light_->intensity = restIntensity_ + flashPeak_;
    }

    Bolt bolt;
    bolt.life = boltLife;
    bolt.intensity = intensity;
    // At least one segment, as the count is a divisor below.
    const int segments = std::max(boltSegments, 1);
    const Vector2 lean = random_.InsideUnitCircle() * (boltHeight * 0.2f);
    const Vector3 sky = ground + Vector3{lean.x, boltHeight, lean.y};
    // With the defaults, 80 / 14 * 0.35 gives sideways steps of up to 2 units.
    const float step = boltHeight / static_cast<float>(segments) * boltJitter;
    // A sideways random walk, bent back so the bolt ends exactly on the ground point.
    std::vector<Vector3> walk(static_cast<std::size_t>(segments) + 1, Vector3::Zero());
    for (int k = 1; k <= segments; ++k) {
        const Vector2 d = random_.InsideUnitCircle() * step;
        walk[static_cast<std::size_t>(k)] =
            walk[static_cast<std::size_t>(k) - 1] + Vector3{d.x, 0, d.y};
    }
    for (int k = 0; k <= segments; ++k) {
        // t grows from 0 to 1 along the bolt, and the same share of the walk's final drift is
        // taken away. At t = 0 nothing is removed, at t = 1 the whole drift is.
        const float t = static_cast<float>(k) / static_cast<float>(segments);
        bolt.points.push_back(Vector3::Lerp(sky, ground, t) + walk[static_cast<std::size_t>(k)] -
                              walk.back() * t);
    }
    bolts_.push_back(std::move(bolt));

    // The delay is fixed now, so a listener that moves later does not change it. Volume is capped
    // at 1, unlike the flash: intensity 2 doubles the flash but not the thunder.
    thunders_.push_back({ThunderDelay(ground), math::Clamp01(intensity)});
}

// Measures from the audio listener, or from the main camera when there is none. With neither, or a
// speed of zero or less, the thunder is due on the next OnFrame. At 343 units per second, 686
// units take 2 seconds, while 3430 would take 10 and are capped at maxThunderDelay.
float LightningStrike::ThunderDelay(Vector3 strike) const {
    const Transform* ears = nullptr;
    if (const AudioSystem* audio = scene().GetSystem<AudioSystem>()) {
        if (const AudioListener* listener = audio->listener()) ears = &listener->transform();
    }
    if (!ears) {
        if (const Camera* camera = Camera::Main(scene())) ears = &camera->transform();
    }
    if (!ears || speedOfSound <= 0) return 0;
    return std::min(Vector3::Distance(ears->position(), strike) / speedOfSound, maxThunderDelay);
}

// With 2 flickers over 0.3 seconds each pulse lasts 0.15. At t = 0.225 the second pulse (index 1)
// is half done, so the result is 0.6 * 0.5 * 0.5 = 0.15.
float LightningStrike::FlashEnvelope(float t) const {
    const int pulses = std::max(flickers, 1);
    const float pulseLength = flashDuration / static_cast<float>(pulses);
    if (t < 0 || t >= flashDuration || pulseLength <= 0) return 0;
    // Rounding in the division could give an index one past the last pulse, hence the cap.
    const int pulse = std::min(static_cast<int>(t / pulseLength), pulses - 1);
    const float u = (t - static_cast<float>(pulse) * pulseLength) / pulseLength;
    // Each flicker is dimmer than the one before, and each fades fast.
    return std::pow(0.6f, static_cast<float>(pulse)) * (1 - u) * (1 - u);
}

void LightningStrike::OnFrame() {
    const float dt = scene().time().deltaTime();
    if (flashing_) {
        flashTime_ += dt;
        // The light may have gone during the flash; then there is nothing to restore.
        if (!light_) {
            flashing_ = false;
        } else if (flashTime_ >= flashDuration) {
            light_->intensity = restIntensity_;
            flashing_ = false;
        } else {
            light_->intensity = restIntensity_ + flashPeak_ * FlashEnvelope(flashTime_);
        }
    }

    // Ageing before the erase means the bolts left have an age below their life, so alpha stays
    // above 0.
    for (Bolt& bolt : bolts_) bolt.age += dt;
    bolts_.erase(
        std::remove_if(bolts_.begin(), bolts_.end(), [](const Bolt& b) { return b.age >= b.life; }),
        bolts_.end());

    // Due thunders are played here and erased just below by the same test, so each sounds once.
    // Without a source they are dropped silently.
    for (Thunder& thunder : thunders_) {
        thunder.remaining -= dt;
        if (thunder.remaining <= 0 && source_)
            source_->PlayOneShot(thunderClip, thunder.volumeScale);
    }
    thunders_.erase(std::remove_if(thunders_.begin(), thunders_.end(),
                                   [](const Thunder& t) { return t.remaining <= 0; }),
                    thunders_.end());
}

}  // namespace fp
