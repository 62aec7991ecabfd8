/*
 * Stands three groups of loose physics props near the valley centre: stacked crates, a cairn and a
 * hollow log. PlaceTumblingProps takes one ground point per group from the shared terrain, and
 * Prop turns each offset from it into an entity with mesh, material, body and touch behaviour. The
 * caller then adds the collider, whose shape differs by kind. Meshes, materials and the knock are
 * built once and reused, while each call creates new entities.
 */
#include "content/world/TumblingProps.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "content/world/IslandTerrain.h"
#include "content/world/IslandWorld.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/environment/NameAppendIndex.h"
#include "game/environment/PlaySoundOnHit.h"
#include "game/environment/WakeOnTouch.h"

namespace fp::content {
namespace {

struct PropLook {
    std::shared_ptr<Mesh> crate, stone, log;
    std::shared_ptr<Material> wood, rock, bark;
};

// Shared by every prop and every load, so each kind draws in one instanced run.
const PropLook& Look() {
    static const PropLook look = [] {
        PropLook l;
        // The colliders and stacking offsets in PlaceTumblingProps repeat these sizes, so change
        // them together or the visible shapes and the physics drift apart.
        l.crate = Mesh::Box({0.9f, 0.9f, 0.9f});
        l.stone = Mesh::Sphere(0.35f, 10, 8);
        l.log = Mesh::Cylinder(0.3f, 1.8f, 12);
        l.wood = std::make_shared<Material>("CrateWood", ShaderKind::kLit);
        l.wood->color = {0.62f, 0.45f, 0.26f, 1};
        l.rock = std::make_shared<Material>("CairnStone", ShaderKind::kLit);
        l.rock->color = {0.58f, 0.57f, 0.55f, 1};
        l.bark = std::make_shared<Material>("HollowLog", ShaderKind::kLit);
        l.bark->color = {0.40f, 0.28f, 0.18f, 1};
        return l;
    }();
    return look;
}

Entity& Prop(Scene& scene, Transform& parent, const char* name, Vector3 at,
             const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& material, float mass) {
    Entity& prop = scene.CreateEntity(name, &parent);
    prop.transform().SetPosition(at);
    prop.AddComponent<MeshFilter>().mesh = mesh;
    prop.AddComponent<MeshRenderer>().SetSharedMaterial(material);
    prop.AddComponent<Rigidbody>().SetMass(mass);
    auto& wake = prop.AddComponent<WakeOnTouch>();
    wake.resetPlacement = true;
    // Both powers grow with the mass: a crate of mass 3 gets 12 and 6, the log of mass 6 gets 24
    // and 12.
    wake.playerPushPower = 4 * mass;
    wake.playerTorquePower = 2 * mass;
    // "Crate" becomes "Crate 3": each counts the siblings of its kind.
    prop.AddComponent<NameAppendIndex>();
    return prop;
}

// A hollow knock: a low wooden tone and a click of noise, both dying within a quarter second.
std::shared_ptr<AudioClip> WoodKnock() {
    static const std::shared_ptr<AudioClip> clip = [] {
        constexpr int kRate = 22050;
        constexpr int kCount = kRate / 4;
        std::vector<float> samples(kCount);
        // The fixed start value makes the clip the same in every run.
        std::uint32_t noise = 0x9e3779b9u;
        for (int i = 0; i < kCount; ++i) {
            const float t = static_cast<float>(i) / kRate;
            noise = noise * 1664525u + 1013904223u;
            // The top 24 bits divided by 2^23 span 0 to just under 2, so subtracting 1 centres the
            // click on zero. It decays at 90 against the tone's 22 and 30, so after a few
            // hundredths of a second mostly the tone is left.
            const float click = (static_cast<float>(noise >> 8) / 8388608.0f - 1) * std::exp(-t * 90);
            const float body = std::sin(2 * 3.14159265f * 190 * t) * std::exp(-t * 22) +
                               0.5f * std::sin(2 * 3.14159265f * 310 * t) * std::exp(-t * 30);
            samples[static_cast<std::size_t>(i)] = 0.6f * body + 0.25f * click;
        }
        return std::make_shared<AudioClip>("WoodKnock", kRate, std::move(samples));
    }();
    return clip;
}

}  // namespace

// Each group stands a few strides ahead of one of the valley's spawn points, where an animal
// setting off at the start of a game runs into it.
void PlaceTumblingProps(Scene& scene) {
    const IslandTerrain& terrain = IslandWorld::Terrain();
    const Vector2 valley = terrain.layout().valleyCentre;
    const PropLook& look = Look();

    Entity& crates = scene.CreateEntity("Crates");
    const Vector3 stack = terrain.GroundPoint(valley.x - 1, valley.y + 11);
    // Centres at 0.45, half a crate's height, rest the lower two on the ground point's level with
    // 0.1 between them; the third, at 1.36, starts 0.01 above their tops.
    for (Vector3 offset : {Vector3{-0.5f, 0.45f, 0}, Vector3{0.5f, 0.45f, 0}, Vector3{0, 1.36f, 0}}) {
        Entity& crate = Prop(scene, crates.transform(), "Crate", stack + offset, look.crate, look.wood, 3);
        crate.AddComponent<BoxCollider>(Vector3(0.9f, 0.9f, 0.9f));
    }

    Entity& cairn = scene.CreateEntity("Cairn");
    const Vector3 base = terrain.GroundPoint(valley.x - 14, valley.y + 32);
    // The last stone sits over the hollow between the other three, its centre slightly more than
    // two radii (0.70) from each of theirs, so it starts clear of them.
    for (Vector3 offset : {Vector3{-0.36f, 0.35f, 0}, Vector3{0.36f, 0.35f, 0}, Vector3{0, 0.35f, 0.5f},
                           Vector3{0, 0.98f, 0.18f}}) {
        Entity& stone = Prop(scene, cairn.transform(), "Stone", base + offset, look.stone, look.rock, 4);
        stone.AddComponent<SphereCollider>(0.35f);
    }

    // The hollow log knocks when the animal runs into it.
    Entity& logs = scene.CreateEntity("Logs");
    // The centre is raised by the log's radius, 0.3, because it lies on its side.
    Entity& log = Prop(scene, logs.transform(), "HollowLog",
                       terrain.GroundPoint(valley.x + 20, valley.y - 5) + Vector3{0, 0.3f, 0}, look.log,
                       look.bark, 6);
    log.transform().SetEulerAngles({0, 35, 90});
    log.AddComponent<CapsuleCollider>(0.3f, 1.8f);
    log.AddComponent<PlaySoundOnHit>();
    auto& knock = log.AddComponent<AudioSource>();
    knock.SetClip(WoodKnock());
    knock.SetSpatialBlend(1);
    knock.SetDistances(2, 30);
}

}  // namespace fp::content
