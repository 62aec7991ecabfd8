#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullBackend.h"
#include "engine/core/Scene.h"
#include "engine/core/math/Math.h"

namespace fp {

namespace {
template <typename T>
void AddOnce(std::vector<T*>& list, T& item) {
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}
template <typename T>
void RemoveAll(std::vector<T*>& list, T& item) {
    list.erase(std::remove(list.begin(), list.end(), &item), list.end());
}
}  // namespace

AudioSystem::AudioSystem() : backend_(std::make_unique<NullBackend>()) {}
AudioSystem::~AudioSystem() = default;

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    backend_ = backend ? std::move(backend) : std::make_unique<NullBackend>();
    frameCarry_ = 0;
}

void AudioSystem::SetMasterVolume(float volume) {
    masterVolume_ = math::Clamp01(volume);
}

AudioListener* AudioSystem::listener() const {
    for (AudioListener* candidate : listeners_) {
        if (candidate->isActiveAndEnabled()) return candidate;
    }
    return nullptr;
}

float AudioSystem::EffectiveGain(const AudioSource& source) const {
    const AudioListener* ears = listener();
    if (!ears) return 0;
    // A source without a fade time is silent the moment it is muted.
    const float heard = source.fadeTime() > 0 ? source.muteGain() : (source.mute() ? 0.0f : 1.0f);
    if (heard <= 0) return 0;
    const float distance =
        Vector3::Distance(source.transform().position(), ears->transform().position());
    const float attenuation = math::Lerp(1.0f, source.RolloffAt(distance), source.spatialBlend());
    return source.volume() * attenuation * heard;
}

void AudioSystem::Register(AudioSource& source) {
    AddOnce(sources_, source);
}
void AudioSystem::Unregister(AudioSource& source) {
    RemoveAll(sources_, source);
}
void AudioSystem::Register(AudioListener& listener) {
    AddOnce(listeners_, listener);
}
void AudioSystem::Unregister(AudioListener& listener) {
    RemoveAll(listeners_, listener);
}

void AudioSystem::Run(FramePhase phase, Scene& scene, float /*deltaTime*/) {
    if (phase != FramePhase::kAnimation) return;
    const double seconds = scene.time().unscaledDeltaTime();
    if (!(seconds > 0)) return;
    if (backend_->wantsSamples()) MixInto(std::min(seconds, kMaximumMixSeconds));
    // A copy: a source that ends could, in principle, be unregistered by whoever watches it.
    const std::vector<AudioSource*> sources = sources_;
    for (AudioSource* source : sources) source->Advance(seconds);
}

void AudioSystem::MixInto(double seconds) {
    const double frames = seconds * backend_->sampleRate() + frameCarry_;
    // Rounded, not floored: float frame times (0.01f is a hair under 0.01) would otherwise
    // drift the carry down until a frame came out a sample short while the voices still moved
    // on by the whole frame, a skipped sample heard as a tick.
    const int count = static_cast<int>(std::lround(frames));
    frameCarry_ = frames - count;
    if (count <= 0) return;
    std::vector<AudioVoice> voices;
    for (const AudioSource* source : sources_)
        source->CollectVoices(EffectiveGain(*source), voices);
    AudioMixer::Mix(voices, masterVolume_, backend_->sampleRate(), count, mixBuffer_);
    backend_->Submit(mixBuffer_.data(), count);
}

void AudioSystem::OnSceneCleared(Scene& /*scene*/) {
    sources_.clear();
    listeners_.clear();
}

}  // namespace fp
