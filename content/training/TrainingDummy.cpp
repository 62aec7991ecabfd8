/*
 * Hits lower health and restart a sway clock; at zero health the dummy falls, may be eaten, and is
 * stood up again by a timer. ApplyDamage, Eaten and StandUp change the state, tag, layer and
 * colliders, while OnFrame turns isDown and swayTime into the figure's pose and the straw's
 * colour. The template builds the entity and wires the references these methods use.
 */
#include "content/training/TrainingDummy.h"

#include <cmath>

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/core/math/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace fp::content {
namespace {

constexpr const char* kEnemyLayer = "Enemy";
constexpr const char* kFallenLayer = "EnemyDead";
constexpr const char* kEatEnemyTag = "EatEnemy";
constexpr const char* kUntagged = "Untagged";

constexpr float kSwayDegrees = 14;
constexpr float kSwayRate = 18;  // radians per second
constexpr float kSwayDecay = 4;  // per second
constexpr float kFlashSeconds = 0.3f;
constexpr float kFallenDegrees = 82;
constexpr float kFallRate = 6;
constexpr Color kHitColor{1.0f, 0.35f, 0.25f, 1};

}  // namespace

void TrainingDummy::OnCreate() {
    health = maxHealth;
    // OnFrame writes this colour back to the material, so strawMat has to be set before this runs
    // for the authored colour to be kept.
    if (strawMat) strawColor = strawMat->color;
}

void TrainingDummy::ApplyDamage(int damage) {
    if (damage <= 0 || isDown) return;
    ++hitCount;
    // The counts take the whole blow: with 100 health left, a hit of 250 adds 250 to totalDamage
    // while health stops at 0.
    lastDamage = damage;
    totalDamage += damage;
    health = health > damage ? health - damage : 0;
    swayTime = 0;
    if (health == 0) FallDown();
}

void TrainingDummy::FallDown() {
    isDown = true;
    // Tag first: the zone's enter must find a carcass.
    entity().SetTag(kEatEnemyTag);
    entity().SetLayer(scene().layers().NameToLayer(kFallenLayer));
    if (eatZone) eatZone->SetEnabled(true);
    Invoke(kStandUp, reviveTime, &TrainingDummy::StandUp);
}

void TrainingDummy::Eaten() {
    // isEaten turns away a second call for the same carcass, which would count it twice and put
    // off the revival.
    if (!isDown || isEaten) return;
    isEaten = true;
    ++timesEaten;
    // The zone goes while still tagged, so the player's eat button goes with it.
    if (eatZone) eatZone->SetEnabled(false);
    SetStanding(false);
    // Drops the timer started by the fall, or the dummy would stand up early. Eaten 5 seconds
    // after falling, with a reviveTime of 6, it returns 11 seconds after the fall.
    CancelInvoke(kStandUp);
    Invoke(kStandUp, reviveTime, &TrainingDummy::StandUp);
}

void TrainingDummy::StandUp() {
    if (eatZone) eatZone->SetEnabled(false);
    entity().SetTag(kUntagged);
    entity().SetLayer(scene().layers().NameToLayer(kEnemyLayer));
    health = maxHealth;
    isDown = false;
    isEaten = false;
    // Ends what is left of the last hit's sway and flash. fallAngle is not reset, so the figure
    // rises by easing back to 0 in OnFrame.
    swayTime = -1;
    SetStanding(true);
}

void TrainingDummy::SetStanding(bool standing) {
    // Only the child figure is hidden; the root carries this component and the timer that brings
    // the dummy back.
    if (figure) figure->SetActive(standing);
    if (bodyCollider) bodyCollider->SetEnabled(standing);
}

void TrainingDummy::OnFrame() {
    const float dt = scene().time().deltaTime();
    // Covers a share of the remaining angle each frame, fast at first and then slower. At 60
    // frames a second the share is 0.1, so a fall goes from 0 to 8.2 and then 15.58 degrees.
    fallAngle = math::Lerp(fallAngle, isDown ? kFallenDegrees : 0.0f, kFallRate * dt);
    float sway = 0;
    if (swayTime >= 0) {
        swayTime += dt;
        sway = kSwayDegrees * std::sin(kSwayRate * swayTime) * std::exp(-kSwayDecay * swayTime);
        // By now the swing is down to about 0.005 degrees, so stopping it does not show.
        if (swayTime > 2) swayTime = -1;
    }
    if (figure) figure->transform().SetLocalEulerAngles({fallAngle + sway, 0, 0});
    if (strawMat) {
        // The sway clock also times the flash: 0.15 seconds after a hit the colour is halfway back
        // to the straw's.
        const bool flashing = swayTime >= 0 && swayTime < kFlashSeconds;
        strawMat->color =
            flashing ? Color::Lerp(kHitColor, strawColor, swayTime / kFlashSeconds) : strawColor;
    }
}

Template TrainingDummyTemplate() {
    return {"TrainingDummy", [](Entity& root) {
                Scene& scene = root.scene();
                root.SetLayer(scene.layers().NameToLayer(kEnemyLayer));
                auto& dummy = root.AddComponent<TrainingDummy>();

                // Each dummy flashes on its own.
                auto straw = std::make_shared<Material>("DummyStraw", ShaderKind::kLit);
                straw->color = {0.86f, 0.72f, 0.40f, 1};
                auto wood = std::make_shared<Material>("DummyPost", ShaderKind::kLit);
                wood->color = {0.42f, 0.29f, 0.17f, 1};
                auto target = std::make_shared<Material>("DummyTarget", ShaderKind::kLit);
                target->color = {0.72f, 0.12f, 0.10f, 1};
                // Body, arms and head share this material, so one colour change flashes all three.
                dummy.strawMat = straw;

                // Pivots at the foot of the post, so it sways and falls from the ground.
                Entity& figure = scene.CreateEntity("Figure", &root.transform());
                dummy.figure = figure;
                auto part = [&](const char* name, std::shared_ptr<Mesh> mesh,
                                std::shared_ptr<Material> material, Vector3 at) -> Entity& {
                    Entity& visual = scene.CreateEntity(name, &figure.transform());
                    visual.transform().SetLocalPosition(at);
                    visual.AddComponent<MeshFilter>().mesh = std::move(mesh);
                    visual.AddComponent<MeshRenderer>().SetSharedMaterial(std::move(material));
                    return visual;
                };
                part("Post", Mesh::Cylinder(0.12f, 1.2f, 10), wood, {0, 0.6f, 0});
                part("Body", Mesh::Capsule(0.45f, 1.3f, 14), straw, {0, 1.65f, 0});
                part("Arms", Mesh::Box({1.7f, 0.22f, 0.22f}), straw, {0, 1.85f, 0});
                part("Head", Mesh::Sphere(0.3f, 14, 10), straw, {0, 2.6f, 0});
                // A disc on the dummy's front, facing the animal that spawns behind it.
                part("Target", Mesh::Cylinder(0.3f, 0.06f, 16), target, {0, 1.65f, -0.44f})
                    .transform()
                    .SetLocalEulerAngles({90, 0, 0});

                // The box runs from the ground to 2.9, the top of the head. It sits on the root,
                // so it does not lean with the figure.
                auto& body =
                    root.AddComponent<BoxCollider>(Vector3{0.9f, 2.9f, 0.9f}, Vector3{0, 1.45f, 0});
                dummy.bodyCollider = body;
                auto& zone = root.AddComponent<SphereCollider>(2.2f, Vector3{0, 0.5f, 0});
                zone.SetIsTrigger(true);
                zone.SetEnabled(false);
                dummy.eatZone = zone;
            }};
}

}  // namespace fp::content
