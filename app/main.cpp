// Frostpaw's entry point: reads the command line, opens the saved progress, builds the scene
// from the content and runs the frame loop.
#include <csignal>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "app/CommandLine.h"
#include "app/InputScript.h"
#include "app/KeyboardHudSystem.h"
#include "app/KeyboardStickSystem.h"
#ifdef __EMSCRIPTEN__
#include "app/PageBridge.h"
#endif
#include "app/Product.h"
#include "app/StateDump.h"
#include "app/WindowedRun.h"
#include "app/InputRecorder.h"
#include "app/autopilot/Autopilot.h"
#include "content/World.h"
#include "content/sky/SkyAndWeather.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/OpenAlBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/InputSystem.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PreferenceSalvage.h"
#include "engine/platform/PreferenceSqliteStore.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/UiEventSystem.h"
#include "game/services/AnalyticsLog.h"
#include "game/services/LocalShareService.h"
#include "game/services/NativeGateway.h"
#include "game/services/VellGameCenter.h"

namespace {

void RequestQuit(int) { fp::Application::Quit(); }

std::string DataFolderOf(const fp::app::Options& options) {
    return options.dataDir ? *options.dataDir : fp::DataFolder::Default(fp::app::kDataFolderName);
}

// Prints the saved progress without opening the file for writing: nothing in the folder is
// created, moved or changed, even when the file is damaged or the game is running.
int DumpPrefs(const fp::app::Options& options) {
    const std::string path = fp::SqlitePreferenceStore::FileIn(DataFolderOf(options));
    const fp::PreferenceReadout readout = fp::PreferenceSalvage::Read(path);
    if (!readout.readError.empty()) {
        std::cerr << "frostpaw: " << readout.readError << "\n";
        return 1;
    }
    if (!readout.damage.empty()) {
        std::cerr << "frostpaw: " << path << " is damaged (" << readout.damage << "); "
                  << readout.kept << " rows read back, " << readout.dropped
                  << " dropped; the game sets the file aside when it starts\n";
    }
    std::cout << fp::PreferenceStore::ToJson(readout.rows.Entries()) << "\n";
    return 0;
}

void BuildScene(fp::Scene& scene) {
    scene.AddSystem(std::make_shared<fp::InputSystem>());
    scene.AddSystem(std::make_shared<fp::app::KeyboardStickSystem>());
    scene.AddSystem(std::make_shared<fp::app::KeyboardHudSystem>());
    fp::UiEventSystem::Of(scene);  // widgets are routed right after the input is read
    fp::content::RegisterResources(scene);
    scene.Load(fp::content::BuildWorld);
}

// The first scene only: a restart brings the sky's own time and weather back.
void ForceSky(const fp::app::Options& options, fp::Scene& scene) {
    std::optional<fp::content::ForcedWeather> weather;
    if (options.weather) {
        switch (*options.weather) {
            case fp::app::WeatherChoice::kRain:
                weather = fp::content::ForcedWeather::kRain;
                break;
            case fp::app::WeatherChoice::kSnow:
                weather = fp::content::ForcedWeather::kSnow;
                break;
            case fp::app::WeatherChoice::kStorm:
                weather = fp::content::ForcedWeather::kStorm;
                break;
        }
    }
    std::optional<float> hour;
    if (options.timeOfDay) hour = static_cast<float>(*options.timeOfDay);
    fp::content::ForceSky(scene, hour, weather);
}

int RunHeadless(const fp::app::Options& options, fp::Scene& scene, fp::InputSource* script) {
    fp::InputSystem::Of(scene).SetSource(script);
    const float frameSeconds = fp::Scene::kDefaultFrameSeconds;
    long long frames = 0;
    while (!fp::Application::QuitRequested()) {
        if (options.frames && frames >= *options.frames) break;
        if (options.seconds && frames * static_cast<double>(frameSeconds) >= *options.seconds - 1e-9)
            break;
        scene.Frame(frameSeconds);
        ++frames;
    }
    fp::InputSystem::Of(scene).SetSource(nullptr);
    fp::Log::Info("headless run ended after ", frames, " frames (",
                  scene.time().unscaledTime(), " s of game time)");
    return 0;
}

// Null with the reason on stderr when the file cannot be read or has a bad line.
std::unique_ptr<fp::app::ScriptPlayer> LoadScript(const std::string& path, const fp::Scene& scene) {
    std::string text, error;
    if (!fp::app::ReadInputScriptFile(path, text, error)) {
        std::cerr << "frostpaw: " << error << "\n";
        return nullptr;
    }
    std::vector<fp::app::ScriptCommand> commands;
    if (!fp::app::ParseInputScript(text, commands, error)) {
        std::cerr << "frostpaw: " << path << ", " << error << "\n";
        return nullptr;
    }
    return std::make_unique<fp::app::ScriptPlayer>(std::move(commands), scene);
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
    // Phones have a leaderboard service; here it is the local one that records what it is asked.
    static fp::VellGameCenter localLeaderboard;
    if (fp::Platform::IsMobile()) fp::VellGameCenter::SetShared(&localLeaderboard);
    fp::Random::Shared().Seed(options.seed ? *options.seed
                                           : static_cast<std::uint64_t>(std::time(nullptr)));

    if (options.dumpPrefs) return DumpPrefs(options);
    fp::Preferences::SetShared(fp::SqlitePreferenceStore::Open(DataFolderOf(options)));
    // The platform services stay on this machine: shares and analytics are files beside the saves.
    fp::LocalShareService::Shared().SetFolder(DataFolderOf(options) + "/shared");
    fp::AnalyticsLog::Shared().SetFile(DataFolderOf(options) + "/analytics.log");
    fp::NativeGateway::Shared().SetReceiver(
        [](const std::string& json) { fp::LocalShareService::Shared().Receive(json); });

    std::signal(SIGINT, RequestQuit);
    std::signal(SIGTERM, RequestQuit);

    auto sceneOwner = std::make_unique<fp::Scene>();
    fp::Scene& scene = *sceneOwner;
    BuildScene(scene);
    ForceSky(options, scene);
    fp::InputSystem::Of(scene).SetTouchSupported(fp::Platform::IsMobile());
    // Headless runs keep the silent mixer: same timing, no sound card needed.
    if (!options.headless) scene.EnsureSystem<fp::AudioSystem>().SetBackend(fp::OpenAlBackend::OpenOrNull());
    std::unique_ptr<fp::app::ScriptPlayer> script;
    if (options.script) {
        script = LoadScript(*options.script, scene);
        if (!script) return 2;
    }

    std::unique_ptr<fp::app::Autopilot> autopilot;
    if (options.autopilot) autopilot = std::make_unique<fp::app::Autopilot>(scene, options.dumpState);
    fp::InputSource* input = autopilot ? static_cast<fp::InputSource*>(autopilot.get()) : script.get();
    std::unique_ptr<fp::app::InputRecorder> recorder;
    if (options.recordInput) {
        recorder = std::make_unique<fp::app::InputRecorder>(input, *options.recordInput);
        if (!recorder->opened()) {
            std::cerr << "frostpaw: cannot write " << *options.recordInput << "\n";
            return 2;
        }
        input = recorder.get();
    }

#ifdef __EMSCRIPTEN__
    // The page goes on running the game after main has returned, so what it plays lives as long
    // as the page. Without WebGL 2 there is nothing to show: no headless fallback.
    fp::app::PageBridge::Attach(scene);
    sceneOwner.release();
    fp::InputSource* pageInput = autopilot ? static_cast<fp::InputSource*>(autopilot.release())
                                          : script.release();
    const auto result = fp::app::RunWindowed(options, scene, pageInput);
    return result == fp::app::WindowedResult::kDone ? 0 : 1;
#endif
    int status = 0;
    bool ranWindowed = false;
    if (!options.headless) {
        switch (fp::app::RunWindowed(options, scene, input)) {
            case fp::app::WindowedResult::kDone: ranWindowed = true; break;
            case fp::app::WindowedResult::kFailed: ranWindowed = true, status = 1; break;
            case fp::app::WindowedResult::kNoDisplay:
                if (options.screenshot) {
                    std::cerr << "frostpaw: a screenshot needs a display (try xvfb-run)\n";
                    return 1;
                }
                fp::Log::Warning("no window can be opened; running the headless game");
                break;
        }
    }
    if (!ranWindowed) status = RunHeadless(options, scene, input);
    if (autopilot) fp::Log::Info("autopilot: furthest quest ", autopilot->furthestQuest());
    if (options.dumpState) {
        fp::app::StateDump::RegisterEngineWriters();
        if (!fp::app::StateDump::WriteFile(scene, *options.dumpState)) status = 1;
    }
    fp::Preferences::Shared().Save();
    return status;
}
