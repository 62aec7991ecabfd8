// One frame of a busy scene: 10 000 entities, each with a component that ticks every frame and
// every physics step. Measures the frame loop's own cost (hooks, passes, scheduler, flush).
#include <benchmark/benchmark.h>

#include "engine/core/Scene.h"

namespace {

class Spinner : public fp::Component {
public:
    float angle = 0;

protected:
    void OnFrame() override {
        angle += 90 * scene().time().deltaTime();
        transform().SetLocalEulerAngles({0, angle, 0});
    }
    void OnPhysicsTick() override { ++physicsTicks_; }

private:
    int physicsTicks_ = 0;
};

void BM_FrameWithTickingEntities(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    fp::Scene scene;
    scene.Build([&] {
        for (int i = 0; i < count; ++i) {
            fp::Entity& e = scene.CreateEntity("spinner");
            e.transform().SetPosition({static_cast<float>(i % 100), 0, static_cast<float>(i / 100)});
            e.AddComponent<Spinner>();
        }
    });
    scene.Step(2);  // starts done, steady state from here
    for (auto _ : state) scene.Frame(fp::Scene::kDefaultFrameSeconds);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithTickingEntities)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Spawning and destroying through the deferred path, as creature pools and effects do.
void BM_InstantiateAndDestroy(benchmark::State& state) {
    fp::Scene scene;
    fp::Template recipe{"Effect", [](fp::Entity& root) {
                            root.AddComponent<Spinner>();
                            fp::Entity& child = root.scene().CreateEntity("spark", &root.transform());
                            child.AddComponent<Spinner>();
                        }};
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) scene.Destroy(scene.Instantiate(recipe));
        scene.Frame(fp::Scene::kDefaultFrameSeconds);
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_InstantiateAndDestroy)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
