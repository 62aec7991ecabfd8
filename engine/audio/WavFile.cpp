/*
 * Writes a 44-byte WAV header and then the clip's samples, clamped and scaled to 16 bits. The
 * sizes in the header come from the sample count, so the file is written in one forward pass.
 */
#include "engine/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

#include "engine/audio/AudioClip.h"

namespace fp {

namespace {
// Shifts the low byte out first, as WAV requires, whatever the host's byte order.
void Put32(std::ofstream& out, std::uint32_t v) {
    const char bytes[4] = {static_cast<char>(v), static_cast<char>(v >> 8),
                           static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
    out.write(bytes, 4);
}
void Put16(std::ofstream& out, std::uint16_t v) {
    const char bytes[2] = {static_cast<char>(v), static_cast<char>(v >> 8)};
    out.write(bytes, 2);
}
}  // namespace

bool WriteWavFile(const AudioClip& clip, const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    const auto count = static_cast<std::uint32_t>(clip.sampleCount());
    const auto rate = static_cast<std::uint32_t>(clip.sampleRate());
    out.write("RIFF", 4);
    // Counts everything after this field: 36 more header bytes and two per sample, so 100 samples
    // give 236.
    Put32(out, 36 + count * 2);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, rate);
    Put32(out, rate * 2);
    Put16(out, 2);
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, count * 2);
    for (float s : clip.samples()) {
        const auto v =
            static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        Put16(out, static_cast<std::uint16_t>(v));
    }
    return static_cast<bool>(out);
}

}  // namespace fp
