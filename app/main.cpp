// Frostpaw's entry point: reads the command line, opens the saved progress, builds the scene
// from the content and runs the frame loop.
#include <csignal>
#include <cstdio>
#include <ctime>
#include <iostream>

#include "app/CommandLine.h"
#include "content/World.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/InputSystem.h"
#include "engine/platform/PreferenceMemoryStore.h"
#include "engine/platform/PreferenceSqliteStore.h"
#include "engine/platform/Preferences.h"

namespace {

void RequestQuit(int) { fp::Application::Quit(); }

std::unique_ptr<fp::PreferenceStore> OpenStore(const fp::app::Options& options) {
    std::string folder = options.dataDir ? *options.dataDir : fp::DataFolder::Default();
    if (auto store = fp::SqlitePreferenceStore::Open(folder)) return store;
    fp::Log::Error("progress cannot be saved in ", folder, "; this run keeps it in memory only");
    return std::make_unique<fp::MemoryPreferenceStore>();
}

int RunHeadless(const fp::app::Options& options) {
    fp::Scene scene;
    scene.AddSystem(std::make_shared<fp::InputSystem>());
    fp::content::RegisterResources(scene);
    scene.Load(fp::content::BuildWorld);

    const float frameSeconds = fp::Scene::kDefaultFrameSeconds;
    long long frames = 0;
    while (!fp::Application::QuitRequested()) {
        if (options.frames && frames >= *options.frames) break;
        if (options.seconds && frames * static_cast<double>(frameSeconds) >= *options.seconds - 1e-9)
            break;
        scene.Frame(frameSeconds);
        ++frames;
    }
    fp::Log::Info("headless run ended after ", frames, " frames (",
                  scene.time().unscaledTime(), " s of game time)");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    fp::app::Options options;
    std::string error;
    if (!fp::app::ParseCommandLine(args, options, error)) {
        std::cerr << "frostpaw: " << error << "\n" << fp::app::Usage();
        return 2;
    }
    if (options.help) {
        std::cout << fp::app::Usage();
        return 0;
    }

    fp::Platform::Set(options.platform);
    fp::Random::Shared().Seed(options.seed ? *options.seed
                                           : static_cast<std::uint64_t>(std::time(nullptr)));

    auto store = OpenStore(options);
    if (options.dumpPrefs) {
        std::cout << store->ToJson() << "\n";
        return 0;
    }
    fp::Preferences::SetShared(std::move(store));

    std::signal(SIGINT, RequestQuit);
    std::signal(SIGTERM, RequestQuit);

    if (!options.headless) {
        fp::Log::Warning("this build has no window yet; running the headless game");
    }
    int status = RunHeadless(options);
    fp::Preferences::Shared().Save();
    return status;
}
