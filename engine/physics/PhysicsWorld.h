#pragma once
// The scene's physics: steps the simulation at the fixed step, reports trigger and contact
// enter/stay/exit to components afterwards, and answers ray, line, sphere and overlap queries.
// Create it with scene.EnsureSystem<PhysicsWorld>() (or PhysicsWorld::Of(scene)); colliders and
// bodies do so themselves when they are enabled.
//
// Which pairs interact:
//  - Two colliders without a body never do (static-static).
//  - A solid pair needs a dynamic body on at least one side; kinematic or static against
//    kinematic or static is not a contact.
//  - A trigger pair (either collider a trigger, trigger-trigger too) needs a body, dynamic or
//    kinematic, on at least one side.
//  - A trigger never pairs with a terrain or mesh collider (always static): no volume means the
//    ground under it, and the pair never reaches the narrow phase. Queries still see both.
//  - Colliders of one body never pair with each other.
//  - The layer collision matrix filters contacts and triggers; queries use their layer mask only.
//
// Callbacks, once per physics step per touching pair, in the callback phase after the step,
// naming both colliders: the receiver's own (trigger hooks' first argument, Contact::thisCollider)
// and the other, so an entity with several volumes knows which one was touched:
// enter on the first step a pair touches (contact distance <= 2 cm, so a body resting or
// walking on the ground does not flicker), stay on each later one, exit
// on the first step it no longer does. They go to the components (active and enabled, and not
// being destroyed) of both colliders' entities, and also of the entity owning the body when the
// collider sits on a child of it. A pair whose bodies are both asleep keeps reporting stay.
// A collider that is disabled, deactivated or destroyed ends its pairs at once, with exit
// callbacks during its disable hook (or, when that happens inside a callback, right after that
// callback's pass); its memory is still there for the receivers.
// Order is deterministic: exits first, then enters and stays, by collider registration order.
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneSystem.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

namespace fp {

class Collider;
class Rigidbody;
namespace detail {
class Simulation;
class ContactTracker;
class CallbackDispatcher;
}  // namespace detail

class PhysicsWorld final : public SceneSystem {
public:
    // Every layer that rays hit by default: all but layer 2, "Ignore Raycast".
    static constexpr LayerMask kDefaultRaycastLayers = ~(1u << 2);
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    static PhysicsWorld& Of(Scene& scene) { return scene.EnsureSystem<PhysicsWorld>(); }

    PhysicsWorld();
    ~PhysicsWorld() override;

    Vector3 gravity() const;
    void SetGravity(Vector3 gravity);

    // Contacts and triggers between the two layers are ignored (both directions).
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;

    // --- Queries: they see colliders where their transforms are now ----------------------------
    // Nearest hit along the ray within maxDistance (infinite allowed).
    bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                 LayerMask mask = kDefaultRaycastLayers, QueryTriggers triggers = QueryTriggers::kIgnore);
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                 LayerMask mask = kDefaultRaycastLayers, QueryTriggers triggers = QueryTriggers::kIgnore);
    // Every hit, nearest first.
    // One ray of a batch.
    struct RayQuery {
        Vector3 origin;
        Vector3 direction;
        float maxDistance = kInfinity;
        LayerMask mask = kDefaultRaycastLayers;
    };
    // Casts every ray against the world as it stands now, as Raycast would one by one, but
    // brings the world up to date once for the lot: each query otherwise pays a pass over all
    // colliders. found[i] tells whether rays[i] hit; hits[i] is then its closest hit.
    void RaycastEach(const std::vector<RayQuery>& rays, std::vector<RaycastHit>& hits,
                     std::vector<char>& found, QueryTriggers triggers = QueryTriggers::kIgnore);
    std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                                       LayerMask mask = kDefaultRaycastLayers,
                                       QueryTriggers triggers = QueryTriggers::kIgnore);
    bool Linecast(Vector3 start, Vector3 end, RaycastHit& hit, LayerMask mask = kDefaultRaycastLayers,
                  QueryTriggers triggers = QueryTriggers::kIgnore);
    bool Linecast(Vector3 start, Vector3 end, LayerMask mask = kDefaultRaycastLayers,
                  QueryTriggers triggers = QueryTriggers::kIgnore);
    // A sphere swept along the ray; the hit is where it first touches something.
    bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                    float maxDistance = kInfinity, LayerMask mask = kDefaultRaycastLayers,
                    QueryTriggers triggers = QueryTriggers::kIgnore);
    // Colliders touching or inside the sphere, in registration order. The pointers are valid for
    // this frame.
    std::vector<Collider*> OverlapSphere(Vector3 center, float radius, LayerMask mask = Layers::kEverything,
                                         QueryTriggers triggers = QueryTriggers::kIgnore);

    void Run(FramePhase phase, Scene& scene, float deltaTime) override;
    void OnSceneCleared(Scene& scene) override;

private:
    friend class Collider;
    friend class Rigidbody;

    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    detail::Simulation& simulation() { return *simulation_; }

    std::unique_ptr<detail::Simulation> simulation_;
    std::unique_ptr<detail::ContactTracker> tracker_;
    std::unique_ptr<detail::CallbackDispatcher> dispatcher_;
    std::uint64_t nextSerial_ = 1;
};

// The same queries, reached through the scene.
struct Physics {
    static bool Raycast(Scene& scene, Vector3 origin, Vector3 direction, RaycastHit& hit,
                        float maxDistance = PhysicsWorld::kInfinity,
                        LayerMask mask = PhysicsWorld::kDefaultRaycastLayers,
                        QueryTriggers triggers = QueryTriggers::kIgnore) {
        return PhysicsWorld::Of(scene).Raycast(origin, direction, hit, maxDistance, mask, triggers);
    }
    static bool Raycast(Scene& scene, Vector3 origin, Vector3 direction,
                        float maxDistance = PhysicsWorld::kInfinity,
                        LayerMask mask = PhysicsWorld::kDefaultRaycastLayers,
                        QueryTriggers triggers = QueryTriggers::kIgnore) {
        return PhysicsWorld::Of(scene).Raycast(origin, direction, maxDistance, mask, triggers);
    }
    static std::vector<RaycastHit> RaycastAll(Scene& scene, Vector3 origin, Vector3 direction,
                                              float maxDistance = PhysicsWorld::kInfinity,
                                              LayerMask mask = PhysicsWorld::kDefaultRaycastLayers,
                                              QueryTriggers triggers = QueryTriggers::kIgnore) {
        return PhysicsWorld::Of(scene).RaycastAll(origin, direction, maxDistance, mask, triggers);
    }
    static bool Linecast(Scene& scene, Vector3 start, Vector3 end, RaycastHit& hit,
                         LayerMask mask = PhysicsWorld::kDefaultRaycastLayers,
                         QueryTriggers triggers = QueryTriggers::kIgnore) {
        return PhysicsWorld::Of(scene).Linecast(start, end, hit, mask, triggers);
    }
    static bool Linecast(Scene& scene, Vector3 start, Vector3 end,
                         LayerMask mask = PhysicsWorld::kDefaultRaycastLayers,
                         QueryTriggers triggers = QueryTriggers::kIgnore) {
        return PhysicsWorld::Of(scene).Linecast(start, end, mask, triggers);
    }
    static bool SphereCast(Scene& scene, Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                           float maxDistance = PhysicsWorld::kInfinity,
                           LayerMask mask = PhysicsWorld::kDefaultRaycastLayers,
                           QueryTriggers triggers = QueryTriggers::kIgnore) {
        return PhysicsWorld::Of(scene).SphereCast(origin, radius, direction, hit, maxDistance, mask, triggers);
    }
    static std::vector<Collider*> OverlapSphere(Scene& scene, Vector3 center, float radius,
                                                LayerMask mask = Layers::kEverything,
                                                QueryTriggers triggers = QueryTriggers::kIgnore) {
        return PhysicsWorld::Of(scene).OverlapSphere(center, radius, mask, triggers);
    }
    static void IgnoreLayerCollision(Scene& scene, int layerA, int layerB, bool ignore = true) {
        PhysicsWorld::Of(scene).IgnoreLayerCollision(layerA, layerB, ignore);
    }
    static bool GetIgnoreLayerCollision(Scene& scene, int layerA, int layerB) {
        return PhysicsWorld::Of(scene).GetIgnoreLayerCollision(layerA, layerB);
    }
};

}  // namespace fp
