/*
 * Describes the player as a recipe: PlayerTemplate returns a name and a function, and nothing
 * exists until that function is run on an entity. It then adds body and controller, hangs tagged
 * trigger spheres around them, and gives a child entity the spells, sounds and effects the
 * player's actions use. Spells and effects are looked up by name in the scene's resources at that
 * moment, so their templates have to be registered before a player is created.
 */
#include "content/PlayerTemplate.h"

#include "content/audio/GameSounds.h"
#include "content/effects/EffectTemplates.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/PlayerSoundPlayer.h"
#include "game/creatures/EnemyTrigger.h"
#include "game/gameflow/PlayerInitializor.h"
#include "game/player/PlayerActionDetails.h"
#include "game/player/PlayerController.h"

namespace fp::content {
namespace {

constexpr float kMass = 40;
// Creatures notice the player well before it reaches them, bite within a few strides and are
// recycled once the player has left them far behind.
constexpr float kProvokeRadius = 25;
constexpr float kAttackRadius = 3;
constexpr float kRemoveRadius = 150;
// The four spheres share the player's origin, so they nest: 3, 8, 25, 150.
constexpr float kMateStopRadius = 8;
constexpr float kLookAtHeight = 1.2f;

// Each sphere sits on a child entity of its own, because the tag is what tells the volumes apart
// and an entity is given just one here. As a trigger it reports overlaps without pushing anything.
SphereCollider& AddVolume(Entity& player, const char* tag, float radius) {
    Entity& volume = player.scene().CreateEntity(tag, &player.transform());
    volume.SetTag(tag);
    volume.SetLayer(player.layer());
    auto& sphere = volume.AddComponent<SphereCollider>(radius);
    sphere.SetIsTrigger(true);
    return sphere;
}

void AddActionDetails(Entity& player) {
    Scene& scene = player.scene();
    Entity& holder = scene.CreateEntity("ActionDetails", &player.transform());
    auto& details = holder.AddComponent<PlayerActionDetails>();
    // The spells and the mushroom as the resource store holds them.
    auto authored = [&scene](const char* name) {
        // Copies the recipe out of the store; an unknown name gives an empty Template instead of a
        // null pointer to follow.
        const Template* recipe = scene.resources().FindTemplate(name);
        return recipe ? *recipe : Template{};
    };
    details.fireBallTemplate = authored(effects::kFireball);
    details.iceBallTemplate = authored(effects::kIceBall);
    details.electricityTemplate = authored(effects::kElectricity);
    details.mushroomTemplate = authored(effects::kTamingMushroom);
    audio::AssignPlayerSounds(details, scene.resources());

    Entity& smoke = scene.CreateEntity("LavaSmoke", &holder.transform());
    // Switched off before the particle system is added, so no smoke shows until something
    // activates the entity.
    smoke.SetActive(false);
    auto& particles = smoke.AddComponent<ParticleSystem>();
    particles.emissionRate = 30;
    particles.startLifetime = {1.5f};
    particles.startSpeed = {1.5f};
    particles.startSize = {0.8f};
    particles.startColor = Color(0.35f, 0.33f, 0.32f, 0.8f);
    particles.gravityModifier = -0.05f;  // drifts up
    particles.shapeRadius = 0.6f;
    details.smokeEffect = smoke;

    // Unlit, so the golden body reads at a glance in shade and at night alike.
    auto invincible = std::make_shared<Material>("Invincible", ShaderKind::kUnlit);
    invincible->color = Color(1.0f, 0.78f, 0.22f, 1);
    details.invincibleMat = invincible;
    if (const Template* aura = scene.resources().FindTemplate(effects::kInvincibilityAura)) {
        // Created once and hidden, ready to be switched on later. If the store has no such
        // template, invincibleEffect keeps its default.
        Entity& shown = scene.Instantiate(*aura, &player.transform());
        shown.SetActive(false);
        details.invincibleEffect = shown;
    }
    // One teleport effect for the whole run, replayed at the animal on each port.
    if (const Template* port = scene.resources().FindTemplate(effects::kTeleport)) {
        Entity& shown = scene.Instantiate(*port, &player.transform());
        shown.SetActive(false);
        details.waterSpellEffect = shown;
    }
}

}  // namespace

Template PlayerTemplate() {
    return {"Player", [](Entity& player) {
                Scene& scene = player.scene();
                player.SetTag("Player");
                // Set before the volumes are added: AddVolume copies the layer once, and a later
                // change here would not reach them.
                player.SetLayer(scene.layers().NameToLayer("Player"));

                auto& body = player.AddComponent<Rigidbody>();
                body.SetMass(kMass);
                // Collisions can push the body but not tip it over.
                body.SetConstraints(RigidbodyConstraints::kFreezeRotation);
                // The body's own shape replaces this when it is assembled.
                player.AddComponent<CapsuleCollider>(0.5f, 2.0f, Vector3{0, 1, 0});
                // Has to exist before the provoke volume below, whose EnemyTrigger is handed a
                // reference to it.
                auto& hub = player.AddComponent<PlayerController>();
                auto& initializor = player.AddComponent<PlayerInitializor>();
                player.AddComponent<PlayerSoundPlayer>();

                AddVolume(player, "EnemyProvokeTrigger", kProvokeRadius)
                    .entity()
                    .AddComponent<EnemyTrigger>()
                    .player = hub;
                AddVolume(player, "EnemyAttackTrigger", kAttackRadius);
                AddVolume(player, "EnemyRemoveTrigger", kRemoveRadius);
                AddVolume(player, "MateTrigger", kMateStopRadius);
                AddActionDetails(player);

                // Stays at the player's own origin, while the look-at target is raised by 1.2.
                // Both are children, so they move along with the player.
                Entity& home = scene.CreateEntity("Home", &player.transform());
                initializor.homeTransform = home.transform();
                Entity& look = scene.CreateEntity("LookAtTarget", &player.transform());
                look.transform().SetLocalPosition({0, kLookAtHeight, 0});
                initializor.lookAtTarget = look.transform();
            }};
}

}  // namespace fp::content
