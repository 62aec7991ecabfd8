// A burst of 100 spell balls (half fireballs, half ice balls) thrown at once over flat ground
// with a ring of enemies, followed headless through flight, bounce, explosion, blast and
// removal. Counters, in microseconds, are medians over the single frames of the burst's whole
// life: "medianFrame" every frame, "medianFlight" the frames while balls fly, "medianBlast"
// those while explosions play and blasts go off. The time of one whole burst is the benchmark's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "content/effects/EffectTemplates.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "game/effects/MagicBall.h"

namespace {

using namespace fp;
using Clock = std::chrono::steady_clock;

constexpr int kBalls = 100;
constexpr int kEnemyLayer = 10;
constexpr float kFrame = 0.02f;

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

struct Burst {
    Scene scene;
    std::vector<Transform*> throwers;
    int blasts = 0;

    Burst() {
        content::effects::RegisterEffectTemplates(scene.resources());
        Entity& ground = scene.CreateEntity("Ground");
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<BoxCollider>(Vector3(400, 1, 400));
        // Ten rows of ten casters, each with an enemy where its ball lands.
        for (int i = 0; i < kBalls; ++i) {
            const Vector3 at{static_cast<float>(i % 10) * 6 - 27, 0,
                             static_cast<float>(i / 10) * 6 - 27};
            Entity& caster = scene.CreateEntity("Caster");
            caster.transform().SetPosition(at);
            Entity& point = scene.CreateEntity("Throw", &caster.transform());
            point.transform().SetLocalPosition({0, 1.2f, 0.6f});
            throwers.push_back(&caster.transform());
            Entity& enemy = scene.CreateEntity("Enemy");
            enemy.SetLayer(kEnemyLayer);
            enemy.transform().SetPosition(at + Vector3{2, 0, 16});
            enemy.AddComponent<BoxCollider>(Vector3(1, 2, 1), Vector3(0, 1, 0));
        }
        scene.Step(2, kFrame);
    }

    void Throw() {
        for (int i = 0; i < kBalls; ++i) {
            Transform& point = *throwers[static_cast<std::size_t>(i)]->GetChild(0);
            const char* name = i % 2 ? content::effects::kIceBall : content::effects::kFireball;
            auto* ball = scene.Instantiate(name, &point)->GetComponent<MagicBall>();
            ball->onApplyDamage = [this](const std::vector<Collider*>&, int) { ++blasts; };
            ball->Throw(*throwers[static_cast<std::size_t>(i)], 10, 1.5f,
                        Layers::MaskOf(kEnemyLayer), 1000);
        }
    }

    int Alive() { return static_cast<int>(scene.FindObjectsOfType<MagicBall>().size()); }
};

void BM_SpellBurst(benchmark::State& state) {
    Burst burst;
    std::vector<double> frames, flight, blast;
    for (auto _ : state) {
        burst.Throw();
        for (int frame = 0; frame < 1000 && burst.Alive() > 0; ++frame) {
            bool flying = false;
            for (MagicBall* ball : burst.scene.FindObjectsOfType<MagicBall>())
                flying = flying || ball->phase() == MagicBall::Phase::kFlying;
            const auto began = Clock::now();
            burst.scene.Step(1, kFrame);
            const double us =
                std::chrono::duration<double, std::micro>(Clock::now() - began).count();
            frames.push_back(us);
            (flying ? flight : blast).push_back(us);
        }
    }
    state.counters["medianFrame"] = Median(frames);
    state.counters["medianFlight"] = Median(flight);
    state.counters["medianBlast"] = Median(blast);
    state.counters["blastsPerBurst"] =
        static_cast<double>(burst.blasts) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SpellBurst)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
