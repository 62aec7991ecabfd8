#pragma once
// Where the mixed sound goes. The audio system mixes every frame in software and hands the
// result over; a backend only delivers it, so timing is the same with every backend.
namespace fp {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;
    // Output frames per second; the mixer resamples clips to it.
    virtual int sampleRate() const = 0;
    // False when samples would be thrown away: the mixer then skips the work.
    virtual bool wantsSamples() const = 0;
    // Mono samples in [-1, 1] covering the frame that just passed.
    virtual void Submit(const float* samples, int count) = 0;
};

}  // namespace fp
