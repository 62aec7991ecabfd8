#pragma once
// Samples being rendered, before they become an AudioClip. A looping buffer folds whatever is
// added past its end back onto its start, so a note that rings over the loop point sounds over
// the loop's head and the seam stays continuous.
#include <memory>
#include <string>
#include <vector>

namespace fp {
class AudioClip;
}

namespace fp::synth {

class SoundBuffer {
public:
    SoundBuffer(int sampleRate, float seconds, bool loops = false);

    int sampleRate() const { return sampleRate_; }
    int size() const { return static_cast<int>(samples_.size()); }
    bool loops() const { return loops_; }
    float seconds() const { return static_cast<float>(samples_.size()) / sampleRate_; }
    std::vector<float>& samples() { return samples_; }
    const std::vector<float>& samples() const { return samples_; }

    // Out-of-range indices are dropped, or folded when the buffer loops.
    void Add(long index, float value);
    // `other` added in at `atSeconds`, scaled by `gain`.
    void Mix(const SoundBuffer& other, float gain, float atSeconds = 0);

    float Peak() const;
    float Rms() const;
    // Scales so the loudest sample is `peak`; a silent buffer stays silent.
    void Normalise(float peak);
    // Short ramps at both ends, so a one-shot neither starts nor stops with a click.
    void FadeEdges(float inSeconds, float outSeconds);
    // Makes an unrelated head and tail meet: the last `seconds` are blended into the start and
    // cut off, so the buffer loops without a seam. For noise-made loops rendered that much longer.
    void FoldTailIntoHead(float seconds);

    std::shared_ptr<AudioClip> ToClip(const std::string& name) const;

private:
    int sampleRate_;
    bool loops_;
    std::vector<float> samples_;
};

}  // namespace fp::synth
