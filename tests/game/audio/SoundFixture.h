#pragma once
// A scene that hears: a main camera with the listener, the loopback mixer, and a log of every
// clip any source starts (which source, which clip, at what volume).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/LoopbackBackend.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "game/audio/PlayerSoundPlayer.h"
#include "game/audio/SoundManager.h"
#include "tests/game/StoreFixture.h"

namespace fp::test {

class SoundFixture : public StoreFixture {
protected:
    static constexpr int kRate = 22050;
    static constexpr float kFrame = 0.02f;

    struct Started {
        const AudioSource* source;
        std::string clip;
        float volume;
    };

    SoundFixture() {
        SoundManager::ResetProcessState();
        PlayerSoundPlayer::ResetProcessState();
        camera = &scene.CreateEntity("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<Camera>();
        camera->AddComponent<AudioListener>();
        auto backend = std::make_unique<LoopbackBackend>(kRate);
        loopback = backend.get();
        audio().SetBackend(std::move(backend));
        audio().OnClipStarted.Add(
            [this](const AudioSource& source, const AudioClip& clip) {
                started.push_back({&source, clip.name(), source.volume()});
            },
            this);
    }

    AudioSystem& audio() { return scene.EnsureSystem<AudioSystem>(); }

    // A steady tone under its own name, so the mix shows which clip sounds and how loud.
    static std::shared_ptr<AudioClip> Clip(const std::string& name, float seconds = 0.5f,
                                           float amplitude = 0.5f) {
        auto tone = AudioClip::Tone(441, seconds, kRate, amplitude);
        return std::make_shared<AudioClip>(name, kRate, tone->samples());
    }

    std::vector<std::string> StartedClips() const {
        std::vector<std::string> names;
        for (const Started& s : started) names.push_back(s.clip);
        return names;
    }

    // Sources on `e` that have not been destroyed.
    static std::vector<AudioSource*> LiveSources(const Entity& e) {
        std::vector<AudioSource*> live;
        for (AudioSource* s : e.GetComponents<AudioSource>()) {
            if (!s->IsDestroyRequested()) live.push_back(s);
        }
        return live;
    }

    // The loudest sample mixed over the next `seconds`.
    float PeakOver(float seconds) {
        loopback->Clear();
        scene.Advance(seconds, kFrame);
        float peak = 0;
        for (float s : loopback->samples()) peak = std::max(peak, std::fabs(s));
        return peak;
    }

    Scene scene;
    Entity* camera = nullptr;
    LoopbackBackend* loopback = nullptr;
    std::vector<Started> started;
};

}  // namespace fp::test
