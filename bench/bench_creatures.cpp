// The headless game frame with a population of creatures on the island around a moving player:
// physics, the creatures' behaviour and animation, their volumes and the population timer. The
// creatures are plain test bodies (a box, a model part with two looping clips), spread evenly
// over a ring around the player; "medianFrame" is
// the median single frame in microseconds, "perCreature" that over the population size.
// Run from a release build: build/release/bench/bench_creatures
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "content/World.h"
#include "content/world/IslandWorld.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/InputSystem.h"
#include "engine/ui/UiEventSystem.h"
#include "game/creatures/EnemyActions.h"
#include "game/creatures/EnemyController.h"
#include "game/creatures/EnemyGenerator.h"
#include "game/creatures/EnemySoundPlayer.h"
#include "game/creatures/HealthBarFollower.h"
#include "game/gameflow/GameController.h"
#include "game/ui/hud/HealthBar.h"

namespace {

using namespace fp;
using Clock = std::chrono::steady_clock;

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

std::shared_ptr<const AnimatorController> BodyController() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto make = [](const char* name, float swing) {
            auto clip = std::make_shared<AnimationClip>(name, 1.0f, true);
            auto& part = clip->Part("Head");
            part.rotation.AddKey(0, Quaternion::Euler(-swing, 0, 0));
            part.rotation.AddKey(0.5f, Quaternion::Euler(swing, 0, 0));
            part.rotation.AddKey(1, Quaternion::Euler(-swing, 0, 0));
            return clip;
        };
        auto c = std::make_shared<AnimatorController>("TestBody");
        for (const char* trigger : {"Idle", "Run", "Swim", "Attack", "Die"}) c->AddTrigger(trigger);
        c->AddBool("IsDead");
        c->AddState("Idle", make("Idle", 5));
        c->AddState("Run", make("Run", 25));
        c->SetDefaultState("Idle");
        c->AddAnyStateTransition("Run").WhenTrigger("Run");
        c->AddAnyStateTransition("Idle").WhenTrigger("Idle");
        return c;
    }();
    return controller;
}

// A land creature: half of them fight back, the rest flee.
void BuildTestBody(Entity& root, LayerMask ground, int index) {
    root.AddComponent<Rigidbody>().SetMass(30);
    root.AddComponent<BoxCollider>(Vector3(1, 1, 1.6f), Vector3(0, 0.5f, 0));
    auto& actions = root.AddComponent<EnemyActions>();
    actions.myType = EnemyType::kLand;
    actions.groundLayer = ground;
    actions.canAttack = index % 2 == 0;
    actions.damageValue = 50;
    actions.maxHealth = 200;
    actions.speed = 250;
    root.AddComponent<EnemyController>();
    root.AddComponent<EnemySoundPlayer>();
    Entity& model = root.scene().CreateEntity("Model", &root.transform());
    root.scene().CreateEntity("Head", &model.transform());
    model.AddComponent<Animator>().SetController(BodyController());
    actions.healthBar =
        Ref<HealthBar>(HealthBarFollower::CreateFor(root.transform(), {0, 1.5f, 0}));
}

class PopulatedIsland {
public:
    // `denseRing`: all of them within 60 units of the player, so neighbours grow with the count;
    // otherwise the ring widens with the count and the density stays that of 100 creatures.
    PopulatedIsland(int count, bool denseRing) {
        scene_.AddSystem(std::make_shared<InputSystem>());
        UiEventSystem::Of(scene_);
        content::RegisterResources(scene_);
        scene_.Load(content::BuildWorld);
        scene_.Step(1);
        GameController::SharedController()->StartGame();
        scene_.Advance(12);  // past the opening flight
        player_ = scene_.FindWithTag("Player");

        const LayerMask ground = scene_.layers().GetMask({"Terrain", "Water"});
        Entity& spawner = scene_.CreateEntity("BenchCreatures");
        auto& generator = spawner.AddComponent<EnemyGenerator>();
        generator.placementDiff = 10;
        generator.enemyPlacementInterval = 4;
        auto index = std::make_shared<int>(0);
        generator.enemiesData.push_back(
            {Template{"TestBody",
                      [ground, index](Entity& root) { BuildTestBody(root, ground, (*index)++); }},
             count});
        generator.LocalInit(player_->transform());

        // Spread over a ring around the player: each one placed straight behind a probe.
        Entity& probe = scene_.CreateEntity("Probe");
        Random random(7);
        const Vector3 centre = player_->transform().position();
        for (int tries = 0; generator.totalEnemies() < count && tries < count * 20; ++tries) {
            const float angle = random.Range(0.0f, 6.2831853f);
            const float outer =
                denseRing ? 60.0f : 60.0f * std::sqrt(static_cast<float>(count) / 100.0f);
            const float radius = std::sqrt(random.Range(25.0f, outer * outer));
            probe.transform().SetPosition(centre +
                                          Vector3(std::cos(angle), 0, std::sin(angle)) * radius);
            probe.transform().SetEulerAngles({0, random.Range(0.0f, 360.0f), 0});
            generator.PlaceEnemies(1, probe.transform());
        }
        placed_ = generator.totalEnemies();
        centre_ = centre;
        scene_.Advance(2);  // landed
    }
    ~PopulatedIsland() {
        scene_.Load(nullptr);
        GameController::ResetProcessState();
    }

    // The player walks a wide circle through the crowd.
    void Frame() {
        time_ += Scene::kDefaultFrameSeconds;
        const float a = time_ * 0.15f;
        const Vector3 spot = centre_ + Vector3(std::cos(a), 0, std::sin(a)) * 30.0f;
        player_->transform().SetPosition(
            content::IslandWorld::Terrain().GroundPoint(spot.x, spot.z) + Vector3(0, 0.1f, 0));
        scene_.Frame(Scene::kDefaultFrameSeconds);
    }
    int placed() const { return placed_; }

private:
    Scene scene_;
    Entity* player_ = nullptr;
    Vector3 centre_;
    float time_ = 0;
    int placed_ = 0;
};

void BM_CreaturesFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    PopulatedIsland island(count, state.range(1) != 0);
    for (int i = 0; i < 30; ++i) island.Frame();
    std::vector<double> frames;
    for (auto _ : state) {
        const auto begin = Clock::now();
        island.Frame();
        frames.push_back(std::chrono::duration<double, std::micro>(Clock::now() - begin).count());
    }
    const double median = Median(frames);
    state.counters["medianFrame"] = median;
    state.counters["placed"] = island.placed();
    state.counters["perCreature"] = median / std::max(island.placed(), 1);
}
BENCHMARK(BM_CreaturesFrame)
    ->ArgNames({"creatures", "denseRing"})
    ->ArgsProduct({{100, 300, 1000}, {1, 0}})
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
