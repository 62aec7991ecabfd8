// Frame time of the real game at 1280x720 for each quality level: the island, the wolf in the
// valley after the opening flight, the HUD. Counters split the frame into logic, submit,
// rasterizer wait and present (milliseconds), with the CPU time of all threads and the share of
// frames that redrew the cached shadows. Needs a display: run it as
//   xvfb-run -a -s "-screen 0 1280x720x24" build/release/bench/bench_island
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "bench/DrawingBench.h"
#include "content/World.h"
#include "content/world/IslandWorld.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/InputSystem.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/window/GlfwWindow.h"
#include "game/gameflow/GameController.h"

namespace {

using namespace fp;

GlfwWindow* window = nullptr;
gl::GlRenderer* renderer = nullptr;
Scene* scene = nullptr;

const char* const kLevelNames[] = {"low", "medium", "high"};

void BM_GameFrame(benchmark::State& state) {
    const int quality = static_cast<int>(state.range(0));
    GameController::SharedController()->ChangeQuality(quality);
    bench::WarmUp(*scene, *renderer, *window);
    bench::MeasureFrames(state, *scene, *renderer, *window);
    state.SetLabel(kLevelNames[quality]);
}
BENCHMARK(BM_GameFrame)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

// The same in the pine forest, where the most trees stand in view: the animal is carried to the
// forest's heart along the open way from the valley, facing it.
void BM_ForestFrame(benchmark::State& state) {
    static bool carried = false;
    if (!carried) {
        const content::IslandLayout& L = content::IslandWorld::Terrain().layout();
        const Vector2 way = (L.forestCentre - L.valleyCentre).Normalized();
        const Vector2 at = L.forestCentre - way * 25.0f;
        Entity* player = scene->FindWithTag("Player");
        if (player == nullptr) {
            state.SkipWithError("no player");
            return;
        }
        const Vector3 ground = content::IslandWorld::Terrain().GroundPoint(at.x, at.y);
        if (auto* body = player->GetComponent<Rigidbody>()) body->SetPosition(ground + Vector3{0, 1, 0});
        else player->transform().SetPosition(ground + Vector3{0, 1, 0});
        player->transform().SetEulerAngles({0, std::atan2(way.x, way.y) * math::kRad2Deg, 0});
        scene->Advance(3);  // the camera catches up
        carried = true;
    }
    BM_GameFrame(state);
}
BENCHMARK(BM_ForestFrame)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    auto opened = bench::OpenBenchWindow("bench_island");
    if (!opened) return 0;
    window = opened.get();
    gl::GlRenderer glRenderer;
    renderer = &glRenderer;
    Scene world;
    scene = &world;
    world.AddSystem(std::make_shared<InputSystem>());
    UiEventSystem::Of(world);
    content::RegisterResources(world);
    world.Load(content::BuildWorld);
    world.Step(1);
    GameController::SharedController()->StartGame();
    world.Advance(12);  // past the opening flight
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
