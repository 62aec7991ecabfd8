/*
 * Streams mixed mono samples to the default OpenAL device through one source fed by a queue of
 * buffers. Open() acquires the device, context and source in that order and hands them to the
 * backend, whose destructor frees the buffers before the source and context go. Each Submit()
 * takes back the buffers the source is done with, then fills and queues one more. AL calls act on
 * whichever context is current, so Submit() and the destructor first make their own current.
 */
#include "engine/audio/OpenAlBackend.h"

#include <cstdlib>
#include <filesystem>

#include <al.h>
#include <alc.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/audio/NullBackend.h"
#include "engine/core/Log.h"

namespace fp {

// Owns the OpenAL handles, each null or 0 until acquired, so Open() can return early at any step
// and only what exists is released. Teardown runs backwards: deleting the source needs its context
// current, the context is detached before it is destroyed, and the device closes last.
struct OpenAlBackend::Device {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    ALuint source = 0;

    ~Device() {
        if (context) {
            alcMakeContextCurrent(context);
            if (source) {
                alSourceStop(source);
                alSourcei(source, AL_BUFFER, 0);
                alDeleteSources(1, &source);
            }
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }
    void MakeCurrent() const {
        if (alcGetCurrentContext() != context) alcMakeContextCurrent(context);
    }
};

std::unique_ptr<OpenAlBackend> OpenAlBackend::Open() {
    auto device = std::make_unique<Device>();
    device->device = alcOpenDevice(nullptr);
    if (!device->device) {
        Log::Warning("Audio: no OpenAL device; sound is off");
        return nullptr;
    }
    device->context = alcCreateContext(device->device, nullptr);
    if (!device->context || !alcMakeContextCurrent(device->context)) {
        Log::Warning("Audio: could not create an OpenAL context; sound is off");
        return nullptr;
    }
    // Clears any earlier error, so the check below reports on alGenSources alone.
    alGetError();
    alGenSources(1, &device->source);
    if (alGetError() != AL_NO_ERROR) {
        device->source = 0;
        Log::Warning("Audio: could not create an OpenAL source; sound is off");
        return nullptr;
    }
    return std::unique_ptr<OpenAlBackend>(new OpenAlBackend(std::move(device)));
}

namespace {

// Whether this machine has anything OpenAL could play through. Probing a machine without any
// makes the sound libraries print pages of errors, so such machines go straight to silence.
bool SoundOutputLikely() {
#ifdef __EMSCRIPTEN__
    // A browser always has Web Audio; it stays silent until the player first touches the page.
    return true;
#endif
    if (std::getenv("ALSOFT_DRIVERS") || std::getenv("PULSE_SERVER")) return true;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) {
        std::error_code error;
        // The error_code overload returns false on failure instead of throwing, so a path that
        // cannot be examined counts as absent.
        if (std::filesystem::exists(std::filesystem::path(runtime) / "pulse" / "native", error)) return true;
    }
    std::error_code error;
    return std::filesystem::exists("/dev/snd", error);
}

}  // namespace

std::unique_ptr<AudioBackend> OpenAlBackend::OpenOrNull() {
    if (!SoundOutputLikely()) {
        Log::Info("Audio: no sound device on this machine; sound is off");
        return std::make_unique<NullBackend>();
    }
    if (auto backend = Open()) return backend;
    return std::make_unique<NullBackend>();
}

OpenAlBackend::OpenAlBackend(std::unique_ptr<Device> device) : device_(std::move(device)) {
    ALCint frequency = 0;
    alcGetIntegerv(device_->device, ALC_FREQUENCY, 1, &frequency);
    // AudioSystem mixes at the rate reported here, so taking the device's own rate avoids a
    // conversion on output.
    sampleRate_ = frequency > 0 ? frequency : 44100;
}

OpenAlBackend::~OpenAlBackend() {
    device_->MakeCurrent();
    alSourceStop(device_->source);
    // OpenAL refuses to delete a buffer that is still attached to a source, so the queue is
    // emptied first. device_ is destroyed after this body, so the context is still alive here.
    alSourcei(device_->source, AL_BUFFER, 0);
    if (!allBuffers_.empty()) {
        alDeleteBuffers(static_cast<ALsizei>(allBuffers_.size()), allBuffers_.data());
    }
}

// Moves the buffers the source reports as processed to freeBuffers_. OpenAL unqueues the oldest
// first, so dropping the front of queuedFrames_ keeps it in step with the queue.
void OpenAlBackend::Reclaim() {
    ALint processed = 0;
    alGetSourcei(device_->source, AL_BUFFERS_PROCESSED, &processed);
    while (processed-- > 0) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(device_->source, 1, &buffer);
        freeBuffers_.push_back(buffer);
        if (!queuedFrames_.empty()) queuedFrames_.erase(queuedFrames_.begin());
    }
}

void OpenAlBackend::Submit(const float* samples, int count) {
    if (count <= 0) return;
    device_->MakeCurrent();
    Reclaim();
    const long queued = std::accumulate(queuedFrames_.begin(), queuedFrames_.end(), 0L);
    // The block is dropped whole, never cut. At 44100 Hz the limit is 8820 frames: with 8400
    // queued, a block of 735 would make 9135 and is skipped. A partly played buffer still counts
    // in full.
    if (queued + count > kMaximumQueuedSeconds * sampleRate_) return;

    pcm_.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        pcm_[static_cast<std::size_t>(i)] =
            static_cast<short>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
    }
    ALuint buffer = 0;
    if (freeBuffers_.empty()) {
        alGenBuffers(1, &buffer);
        // Keeps every generated name for the destructor, while freeBuffers_ holds only those ready
        // for reuse.
        allBuffers_.push_back(buffer);
    } else {
        buffer = freeBuffers_.back();
        freeBuffers_.pop_back();
    }
    alBufferData(buffer, AL_FORMAT_MONO16, pcm_.data(), count * static_cast<ALsizei>(sizeof(short)),
                 sampleRate_);
    alSourceQueueBuffers(device_->source, 1, &buffer);
    queuedFrames_.push_back(count);

    // Starting (or restarting after an underrun) only with a little queued ahead, so frame
    // jitter does not starve the device at once.
    ALint state = 0;
    alGetSourcei(device_->source, AL_SOURCE_STATE, &state);
    // Playing a source that is already playing would restart it, hence the state check. At 44100
    // Hz the threshold is 2205 frames, so a first start with blocks of 800 comes on the third.
    if (state != AL_PLAYING && queued + count >= kPrerollSeconds * sampleRate_) {
        alSourcePlay(device_->source);
    }
}

}  // namespace fp
