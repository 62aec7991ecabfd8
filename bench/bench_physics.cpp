// One physics step of a busy scene: a 257 x 257 terrain, 500 walking capsule bodies (rotation
// frozen, velocity set every step) and 500 moving trigger spheres. Through our layer (sync,
// step, write-back, pair tracking and callback dispatch) and the same scene in bare Bullet, so
// the layer's cost shows as the difference.
// Then a crowd on the island's own ground: N bodies walking as the player does, each carrying a
// small trigger volume, at N = 100, 300 and 1000, to show how a step grows with the crowd; and
// rays cast over it between steps.
#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TerrainCollider.h"
#include "content/world/IslandTerrain.h"
#include "content/world/IslandWorld.h"

namespace {

// 257 height samples a side make 256 cells of kCell, so the ground covers 0 to 256 in x and z.
constexpr int kResolution = 257;
constexpr float kCell = 1.0f;
constexpr int kWalkers = 500;
constexpr int kSensors = 500;
// Both scenes advance 0.02 s per measured iteration, so their times compare step for step.
constexpr float kStep = 0.02f;

// The product of sine and cosine keeps heights within -2 to 2, so bodies dropped from y = 3 start
// above the ground everywhere.
float GroundHeight(int x, int z) {
    return 2.0f * std::sin(static_cast<float>(x) * 0.05f) * std::cos(static_cast<float>(z) * 0.07f);
}
// Spread over the terrain, away from its edges.
float SpotX(int i) { return 20.0f + static_cast<float>(i % 23) * 10.0f; }
// Integer division turns the index into a row of 23 spots. Index 499 lands in row 21, at z = 230,
// and the last column is at x = 240, so all spots stay inside the 256-unit ground. Walker i and
// sensor i share a spot, which makes them meet.
float SpotZ(int i) { return 20.0f + static_cast<float>(i / 23) * 10.0f; }
// Each walker circles its spot; each sensor circles the spot the other way.
fp::Vector3 WalkVelocity(int i, double time) {
    // A speed of 2 turning at 0.5 radians a second gives a circle of radius 4, one lap in about
    // 12.6 s. Adding the index as a phase keeps the walkers from moving in unison.
    const double angle = time * 0.5 + i;
    return {static_cast<float>(2.0 * std::cos(angle)), 0.0f, static_cast<float>(2.0 * std::sin(angle))};
}
fp::Vector3 SensorPosition(int i, double time) {
    // The position is computed from the time instead of being accumulated, so both scenes put a
    // sensor at the same place for the same time. A sensor reaches at most 3 + 1.5 = 4.5 units
    // from its spot, and spots are 10 apart, so two sensors never overlap.
    const double angle = -time * 0.8 + i;
    return {SpotX(i) + static_cast<float>(3.0 * std::cos(angle)), 1.5f, SpotZ(i) + static_cast<float>(3.0 * std::sin(angle))};
}

// Drives one body through its velocity, not its transform, so the solver still resolves its
// contacts. It needs a Rigidbody on the same entity: the pointer is fetched once in OnCreate and
// used without a check.
class Walker : public fp::Component {
public:
    explicit Walker(int index) : index_(index) {}

protected:
    void OnCreate() override { body_ = GetComponent<fp::Rigidbody>(); }
    void OnPhysicsTick() override {
        fp::Vector3 v = WalkVelocity(index_, scene().time().time());
        // The vertical speed is carried over from the body. Writing the zero from WalkVelocity
        // would cancel the fall that gravity builds up from step to step.
        v.y = body_->velocity().y;
        body_->SetVelocity(v);
    }

private:
    int index_;
    fp::Rigidbody* body_ = nullptr;
};

// Moves its trigger by writing the transform each physics tick, which makes the layer carry the
// new pose into the physics world. Enter, stay and exit all add to one shared counter, so a
// lasting overlap keeps counting.
class Sensor : public fp::Component {
public:
    explicit Sensor(int index, long& calls) : index_(index), calls_(&calls) {}
    void OnTriggerEnter(fp::Collider&, fp::Collider&) override { ++*calls_; }
    void OnTriggerStay(fp::Collider&, fp::Collider&) override { ++*calls_; }
    void OnTriggerExit(fp::Collider&, fp::Collider&) override { ++*calls_; }

protected:
    void OnPhysicsTick() override { transform().SetPosition(SensorPosition(index_, scene().time().time())); }

private:
    int index_;
    long* calls_;
};

// Gives the walkers contact handlers, so contact dispatch is part of the measured cost as well as
// trigger dispatch. It adds to the same counter as the sensors.
class Feet : public fp::Component {
public:
    explicit Feet(long& calls) : calls_(&calls) {}
    void OnContactEnter(const fp::Contact&) override { ++*calls_; }
    void OnContactStay(const fp::Contact&) override { ++*calls_; }
    void OnContactExit(const fp::Contact&) override { ++*calls_; }

private:
    long* calls_;
};

void OurLayer(benchmark::State& state) {
    fp::Scene scene;
    long calls = 0;
    std::vector<float> heights(kResolution * kResolution);
    for (int z = 0; z < kResolution; ++z) {
        // Samples are stored row by row along x: the one at (x, z) is at z * 257 + x. BareBullet
        // fills its grid the same way.
        for (int x = 0; x < kResolution; ++x) heights[static_cast<std::size_t>(z * kResolution + x)] = GroundHeight(x, z);
    }
    fp::Entity& ground = scene.CreateEntity("Ground");
    ground.AddComponent<fp::TerrainCollider>(fp::HeightGrid(kResolution, kCell, heights));
    for (int i = 0; i < kWalkers; ++i) {
        fp::Entity& e = scene.CreateEntity("Walker");
        e.transform().SetPosition({SpotX(i), 3.0f, SpotZ(i)});
        // The capsule's centre sits at half its height, 0.9 of 1.8, which puts the entity's origin
        // at the feet.
        e.AddComponent<fp::CapsuleCollider>(0.4f, 1.8f, fp::Vector3(0, 0.9f, 0));
        e.AddComponent<fp::Rigidbody>().SetConstraints(fp::RigidbodyConstraints::kFreezeRotation);
        e.AddComponent<Walker>(i);
        e.AddComponent<Feet>(calls);
    }
    for (int i = 0; i < kSensors; ++i) {
        fp::Entity& e = scene.CreateEntity("Sensor");
        e.transform().SetPosition(SensorPosition(i, 0));
        // The sensors get no Rigidbody; their motion comes from the Sensor component alone.
        e.AddComponent<fp::SphereCollider>(1.5f).SetIsTrigger(true);
        e.AddComponent<Sensor>(i, calls);
    }
    scene.Step(50, kStep);  // land first
    // Drops the callbacks of the landing steps, so the average below covers measured frames only.
    calls = 0;
    for (auto _ : state) scene.Frame(kStep);
    state.counters["callbacks/step"] = benchmark::Counter(static_cast<double>(calls) / static_cast<double>(state.iterations()));
}
BENCHMARK(OurLayer)->Unit(benchmark::kMillisecond);

void BareBullet(benchmark::State& state) {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
    world.setGravity(btVector3(0, -9.81f, 0));
    // By default Bullet recomputes the bounds of every object on each step. Turned off, it does so
    // for active ones only and leaves the static terrain alone.
    world.setForceUpdateAllAabbs(false);

    std::vector<float> heights(kResolution * kResolution);
    for (int z = 0; z < kResolution; ++z) {
        for (int x = 0; x < kResolution; ++x) heights[static_cast<std::size_t>(z * kResolution + x)] = GroundHeight(x, z);
    }
    const float lo = *std::min_element(heights.begin(), heights.end());
    const float hi = *std::max_element(heights.begin(), heights.end());
    // The shape keeps a pointer to the heights and does not copy them, so the vector must outlive
    // it and stay unresized. The 1 makes y the up axis.
    btHeightfieldTerrainShape terrainShape(kResolution, kResolution, heights.data(), lo, hi, 1, false);
    terrainShape.setLocalScaling(btVector3(kCell, 1, kCell));
    terrainShape.buildAccelerator();
    btCollisionObject terrain;
    terrain.setCollisionShape(&terrainShape);
    const float half = 0.5f * (kResolution - 1) * kCell;
    // Bullet centres a heightfield on the middle of its grid and of its height range. Moving it by
    // half = 128 in x and z, and by the mean of lo and hi in y, puts sample (0, 0) at the world
    // origin and restores the true heights.
    terrain.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(half, 0.5f * (lo + hi), half)));
    world.addCollisionObject(&terrain, btBroadphaseProxy::StaticFilter, btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);

    // Bullet's capsule height leaves out the round caps: 1.0 + 2 * 0.4 = 1.8, the same size as in
    // OurLayer. Its origin is its centre, hence the start at y = 3.9 instead of 3.0.
    btCapsuleShape capsule(0.4f, 1.0f);
    btVector3 inertia;
    capsule.calculateLocalInertia(1.0f, inertia);
    std::vector<std::unique_ptr<btRigidBody>> walkers;
    for (int i = 0; i < kWalkers; ++i) {
        btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, &capsule, inertia);
        info.m_angularDamping = 0.05f;
        auto body = std::make_unique<btRigidBody>(info);
        body->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(SpotX(i), 3.9f, SpotZ(i))));
        // A zero angular factor stops torques from turning the body, the counterpart of
        // kFreezeRotation.
        body->setAngularFactor(btVector3(0, 0, 0));
        // The world keeps only the raw pointer. The unique_ptr in the vector owns the body and
        // holds its address steady while the vector grows.
        world.addRigidBody(body.get());
        walkers.push_back(std::move(body));
    }
    btSphereShape sphere(1.5f);
    std::vector<std::unique_ptr<btCollisionObject>> sensors;
    for (int i = 0; i < kSensors; ++i) {
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(&sphere);
        // Kinematic because the benchmark places them itself; without contact response they still
        // produce manifolds but push nothing.
        object->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        object->forceActivationState(DISABLE_DEACTIVATION);
        const fp::Vector3 p = SensorPosition(i, 0);
        object->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
        // The mask leaves out the static group, so sensors form no pairs with the terrain, only
        // with walkers.
        world.addCollisionObject(object.get(), btBroadphaseProxy::KinematicFilter,
                                 btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        sensors.push_back(std::move(object));
    }

    double time = 0;
    long touching = 0;
    // One step in the order the scene needs: set velocities, move sensors, simulate, then read the
    // contacts.
    auto step = [&] {
        time += kStep;
        for (int i = 0; i < kWalkers; ++i) {
            const fp::Vector3 v = WalkVelocity(i, time);
            btRigidBody& body = *walkers[static_cast<std::size_t>(i)];
            body.setLinearVelocity(btVector3(v.x, body.getLinearVelocity().y(), v.z));
            // Setting a velocity does not wake a sleeping body, so it is activated explicitly.
            body.activate(true);
        }
        for (int i = 0; i < kSensors; ++i) {
            const fp::Vector3 p = SensorPosition(i, time);
            sensors[static_cast<std::size_t>(i)]->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
            // Refreshes the broadphase box after the move, so pairs are found at the new position.
            world.updateSingleAabb(sensors[static_cast<std::size_t>(i)].get());
        }
        // Zero substeps makes Bullet take exactly one step of the given length, with no
        // accumulator or interpolation.
        world.stepSimulation(kStep, 0, kStep);
        // What any user of Bullet needs to learn who touches whom.
        for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
            const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
            for (int k = 0; k < manifold->getNumContacts(); ++k) {
                // A manifold can hold points that are close but still apart, so only a distance of
                // zero or less counts as touching. The break counts a manifold once however many
                // points it has.
                if (manifold->getContactPoint(k).getDistance() <= 0) {
                    ++touching;
                    break;
                }
            }
        }
    };
    // The same 50 settling steps as in OurLayer, one simulated second. A fall from 3 to ground at
    // height 0 takes about 0.78 s, or 39 steps.
    for (int i = 0; i < 50; ++i) step();
    touching = 0;
    for (auto _ : state) step();
    state.counters["touching/step"] = benchmark::Counter(static_cast<double>(touching) / static_cast<double>(state.iterations()));
    // Objects leave the world before their owners are destroyed. The vectors are destroyed before
    // the world, whose destructor would otherwise walk over freed objects.
    for (auto& s : sensors) world.removeCollisionObject(s.get());
    for (auto& w : walkers) world.removeRigidBody(w.get());
    world.removeCollisionObject(&terrain);
}
BENCHMARK(BareBullet)->Unit(benchmark::kMillisecond);

// Walks a circle around its spot as the player's body does: velocity set every physics step,
// gravity keeping it on the ground.
class CrowdWalker : public fp::Component {
public:
    explicit CrowdWalker(int index) : index_(index) {}

protected:
    void OnCreate() override { body_ = GetComponent<fp::Rigidbody>(); }
    void OnPhysicsTick() override {
        // 2 units a second round a circle of 2 units, each a little behind the one before it.
        const double angle = scene().time().time() + index_;
        // Only the horizontal part is replaced; the body's own vertical speed stays, so it keeps
        // falling and following slopes.
        body_->SetVelocity({static_cast<float>(2.0 * std::cos(angle)), body_->velocity().y,
                            static_cast<float>(2.0 * std::sin(angle))});
    }

private:
    int index_;
    fp::Rigidbody* body_ = nullptr;
};

// Counts what the walker's small volume reports, so the callbacks cannot be optimised away.
class CrowdSense : public fp::Component {
public:
    explicit CrowdSense(long& calls) : calls_(&calls) {}
    void OnTriggerEnter(fp::Collider&, fp::Collider&) override { ++*calls_; }
    void OnTriggerStay(fp::Collider&, fp::Collider&) override { ++*calls_; }
    void OnTriggerExit(fp::Collider&, fp::Collider&) override { ++*calls_; }

private:
    long* calls_;
};

// N walkers, each with its volume, on the island's ground, landed.
struct Crowd {
    explicit Crowd(int count) {
        const fp::content::IslandTerrain& island = fp::content::IslandWorld::Terrain();
        const fp::content::IslandLayout& layout = island.layout();
        fp::Entity& ground = scene.CreateEntity("Terrain");
        // Shifts the grid by half its size so its corner lies at minus HalfSize, which matches the
        // coordinates GroundPoint and valleyCentre use.
        ground.transform().SetPosition({-layout.HalfSize(), 0, -layout.HalfSize()});
        ground.AddComponent<fp::TerrainCollider>(fp::HeightGrid(layout.resolution, layout.cellSize, island.heights()));
        // A square of spots 5 units apart around the valley: neighbours' volumes brush once a lap.
        const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
        for (int i = 0; i < count; ++i) {
            // The side is the square root rounded up: 300 bodies give 18 columns, offset from -45
            // to 40 units, and 17 rows, the last one partly filled. valleyCentre is
            // two-dimensional, so its y is the world's z.
            const float x = layout.valleyCentre.x + 5.0f * static_cast<float>(i % side - side / 2);
            const float z = layout.valleyCentre.y + 5.0f * static_cast<float>(i / side - side / 2);
            fp::Entity& e = scene.CreateEntity("Walker");
            // Starts a little above the ground, so the capsule, whose lowest point is the entity's
            // origin, does not begin inside it.
            e.transform().SetPosition(island.GroundPoint(x, z) + fp::Vector3(0, 0.2f, 0));
            e.AddComponent<fp::CapsuleCollider>(0.5f, 2.0f, fp::Vector3(0, 1, 0));
            auto& body = e.AddComponent<fp::Rigidbody>();
            body.SetMass(40);
            body.SetConstraints(fp::RigidbodyConstraints::kFreezeRotation);
            e.AddComponent<CrowdWalker>(i);
            // The volume is a child entity, so it follows the walker without code of its own, and
            // its trigger callbacks go to a separate component.
            fp::Entity& volume = scene.CreateEntity("Volume", &e.transform());
            volume.transform().SetLocalPosition({0, 1, 0});
            volume.AddComponent<fp::SphereCollider>(1.6f).SetIsTrigger(true);
            volume.AddComponent<CrowdSense>(calls);
            // Kept in creation order for RaysOverTheCrowd, which aims at walkers by index.
            walkers.push_back(&e.transform());
        }
        scene.Step(50, kStep);  // land first
        calls = 0;
    }

    fp::Scene scene;
    long calls = 0;
    std::vector<fp::Transform*> walkers;
};

void CrowdOnTheIsland(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Crowd crowd(count);
    for (auto _ : state) crowd.scene.Frame(kStep);
    state.counters["callbacks/step"] =
        benchmark::Counter(static_cast<double>(crowd.calls) / static_cast<double>(state.iterations()));
    // The inverted rate is the time divided by iterations and bodies: a 2 ms step with 1000 bodies
    // gives 2 microseconds a body. A steady value across the three sizes means the cost grows in
    // proportion to the crowd.
    state.counters["us/body"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
// A fixed number of steps, so every run walks the crowd through the same five seconds.
BENCHMARK(CrowdOnTheIsland)->Arg(100)->Arg(300)->Arg(1000)->Iterations(250)->Unit(benchmark::kMillisecond);

// What creatures looking around cost between two steps of the 1000-body crowd: 100 rays down at
// walkers, timed without the step.
void RaysOverTheCrowd(benchmark::State& state) {
    Crowd crowd(1000);
    fp::PhysicsWorld& world = fp::PhysicsWorld::Of(crowd.scene);
    constexpr int kRays = 100;
    long hits = 0;
    for (auto _ : state) {
        // The crowd still moves between batches, so the rays meet a changed scene each time, but
        // that frame stays out of the timing.
        state.PauseTiming();
        crowd.scene.Frame(kStep);
        state.ResumeTiming();
        for (int i = 0; i < kRays; ++i) {
            // Every tenth walker, from 0 to 990, so the index relies on the crowd of 1000 built
            // above. The ray starts 10 units over the feet and is 20 long, so it passes through
            // the 2-unit capsule and ends 10 below the feet.
            const fp::Vector3 top = crowd.walkers[static_cast<std::size_t>(i * 10)]->position() + fp::Vector3(0, 10, 0);
            hits += world.Raycast(top, fp::Vector3::Down(), 20) ? 1 : 0;
        }
    }
    state.counters["us/ray"] = benchmark::Counter(static_cast<double>(kRays),
                                                  benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    // Divided by all rays cast, 250 * 100 = 25000, so 1 means that every ray hit something. Using
    // the hits also keeps the casts from being optimised away.
    state.counters["hits/ray"] = benchmark::Counter(static_cast<double>(hits) / static_cast<double>(state.iterations() * kRays));
}
BENCHMARK(RaysOverTheCrowd)->Iterations(250)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
