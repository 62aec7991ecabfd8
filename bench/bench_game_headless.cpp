// The real game's frame without a window: the island, one animal after the opening flight, the
// HUD and the systems the headless program adds. This is the logic and physics share of every
// frame the player sees. The "medianFrame" counter is the median of the single frames, in
// microseconds, which a slow frame now and then (a spawn, a save) does not move.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "app/KeyboardStickSystem.h"
#include "content/World.h"
#include "engine/core/Scene.h"
#include "engine/platform/InputSystem.h"
#include "engine/ui/UiEventSystem.h"
#include "game/gameflow/GameController.h"

namespace {

using namespace fp;

// Built as the headless program builds it.
class HeadlessGame {
public:
    HeadlessGame() {
        scene_.AddSystem(std::make_shared<InputSystem>());
        scene_.AddSystem(std::make_shared<app::KeyboardStickSystem>());
        UiEventSystem::Of(scene_);
        content::RegisterResources(scene_);
        scene_.Load(content::BuildWorld);
        scene_.Step(1);
        GameController::SharedController()->StartGame();
        scene_.Advance(12);  // past the opening flight
    }
    ~HeadlessGame() {
        scene_.Load(nullptr);
        GameController::ResetProcessState();
    }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    Scene& scene() { return scene_; }

private:
    Scene scene_;
};

void BM_HeadlessGameFrame(benchmark::State& state) {
    HeadlessGame game;
    std::vector<double> frames;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        game.scene().Frame(Scene::kDefaultFrameSeconds);
        const auto end = std::chrono::steady_clock::now();
        frames.push_back(std::chrono::duration<double, std::micro>(end - begin).count());
    }
    if (frames.empty()) return;
    auto middle = frames.begin() + static_cast<std::ptrdiff_t>(frames.size() / 2);
    std::nth_element(frames.begin(), middle, frames.end());
    state.counters["medianFrame"] = *middle;
}
BENCHMARK(BM_HeadlessGameFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
