#pragma once
// Writes a clip as a 16-bit mono PCM WAV file, for listening to what the game synthesises on a
// machine with speakers, or checking it in another tool.
#include <string>

namespace fp {

class AudioClip;

// False when the file cannot be written.
bool WriteWavFile(const AudioClip& clip, const std::string& path);

}  // namespace fp
