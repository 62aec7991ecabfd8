// The real game's frame without a window: the island, one animal after the opening flight, the
// HUD and the systems the headless program adds. This is the logic and physics share of every
// frame the player sees. Counters, in microseconds, are medians over the single frames, which a
// slow frame now and then (a spawn, a save) does not move: "medianFrame" the whole frame,
// "medianStep" the physics world's steps and callbacks in it, "medianRest" the frame without
// them (component ticks, queries, animation, interface).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "app/KeyboardStickSystem.h"
#include "content/World.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/InputSystem.h"
#include "engine/ui/UiEventSystem.h"
#include "game/gameflow/GameController.h"

namespace {

using namespace fp;
using Clock = std::chrono::steady_clock;

double Microseconds(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

// Systems run in the order they were added: one added before the physics world and one after it
// bracket its step and callback phases.
struct StepTime {
    Clock::time_point began;
    double microseconds = 0;
};
class StepBegins final : public SceneSystem {
public:
    explicit StepBegins(StepTime& time) : time_(&time) {}
    void Run(FramePhase phase, Scene&, float) override {
        if (phase == FramePhase::kPhysicsStep || phase == FramePhase::kPhysicsCallbacks) {
            time_->began = Clock::now();
        }
    }

private:
    StepTime* time_;
};
class StepEnds final : public SceneSystem {
public:
    explicit StepEnds(StepTime& time) : time_(&time) {}
    void Run(FramePhase phase, Scene&, float) override {
        if (phase == FramePhase::kPhysicsStep || phase == FramePhase::kPhysicsCallbacks) {
            time_->microseconds += Microseconds(Clock::now() - time_->began);
        }
    }

private:
    StepTime* time_;
};

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// Built as the headless program builds it.
class HeadlessGame {
public:
    HeadlessGame() {
        scene_.AddSystem(std::make_shared<StepBegins>(step_));
        scene_.AddSystem(std::make_shared<InputSystem>());
        scene_.AddSystem(std::make_shared<app::KeyboardStickSystem>());
        UiEventSystem::Of(scene_);
        content::RegisterResources(scene_);
        scene_.Load(content::BuildWorld);
        if (scene_.GetSystem<PhysicsWorld>() == nullptr) std::abort();  // the bracket would miss it
        scene_.AddSystem(std::make_shared<StepEnds>(step_));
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
    // Physics step time since the last call.
    double TakeStepTime() { return std::exchange(step_.microseconds, 0.0); }

private:
    StepTime step_;
    Scene scene_;
};

void BM_HeadlessGameFrame(benchmark::State& state) {
    HeadlessGame game;
    game.TakeStepTime();
    std::vector<double> frames, steps, rests;
    for (auto _ : state) {
        const auto begin = Clock::now();
        game.scene().Frame(Scene::kDefaultFrameSeconds);
        const double frame = Microseconds(Clock::now() - begin);
        const double step = game.TakeStepTime();
        frames.push_back(frame);
        steps.push_back(step);
        rests.push_back(frame - step);
    }
    state.counters["medianFrame"] = Median(frames);
    state.counters["medianStep"] = Median(steps);
    state.counters["medianRest"] = Median(rests);
}
BENCHMARK(BM_HeadlessGameFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
