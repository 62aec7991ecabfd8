// What synthesising the game's sounds at load costs, all of it and by kind. The whole set must
// stay well under 300 ms on the build machine.
//
// With --wav-dir=DIR it first writes every clip there as a WAV file and prints each clip's
// length, peak and RMS, so the sounds can be checked (and heard) without the game.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "content/audio/Ambience.h"
#include "content/audio/AnimalSounds.h"
#include "content/audio/EventSounds.h"
#include "content/audio/GameSounds.h"
#include "content/audio/Music.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/WavFile.h"

namespace {

using namespace fp::content::audio;

void BM_AllSounds(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(RenderAllSounds());
}
BENCHMARK(BM_AllSounds)->Unit(benchmark::kMillisecond);

void BM_Music(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(MenuTheme());
        benchmark::DoNotOptimize(DayTracks());
        benchmark::DoNotOptimize(NightTracks());
    }
}
BENCHMARK(BM_Music)->Unit(benchmark::kMillisecond);

void BM_EventSounds(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(EventSounds());
}
BENCHMARK(BM_EventSounds)->Unit(benchmark::kMillisecond);

void BM_AnimalSounds(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(AnimalSounds());
}
BENCHMARK(BM_AnimalSounds)->Unit(benchmark::kMillisecond);

void BM_Ambience(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(AmbientSounds());
}
BENCHMARK(BM_Ambience)->Unit(benchmark::kMillisecond);

int WriteWavs(const std::string& dir) {
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    std::printf("%-22s %8s %7s %7s\n", "clip", "seconds", "peak", "rms");
    float total = 0;
    for (const auto& [name, clip] : RenderAllSounds()) {
        float peak = 0;
        double sum = 0;
        for (float s : clip->samples()) {
            peak = std::max(peak, std::fabs(s));
            sum += static_cast<double>(s) * s;
        }
        const double rms = clip->sampleCount() ? std::sqrt(sum / clip->sampleCount()) : 0;
        std::printf("%-22s %8.2f %7.3f %7.3f\n", name.c_str(), clip->length(), peak, rms);
        total += clip->length();
        const std::string path = (std::filesystem::path(dir) / (name + ".wav")).string();
        if (!fp::WriteWavFile(*clip, path)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    std::printf("%.1f seconds of sound written to %s\n", total, dir.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string flag = "--wav-dir=";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind(flag, 0) == 0) return WriteWavs(arg.substr(flag.size()));
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
