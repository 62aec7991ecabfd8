/*
 * Builds the spell, mushroom and character effects in code: each public template function returns
 * a name paired with a function that fills in an empty root entity. The template functions create
 * no entities themselves; the fill-in functions do so when they run. Small helpers supply
 * materials, lights, meshes and throwable bodies, while Burst and AddParticles supply the
 * particles. Flashes and bursts start when their entity is switched on, so an effect is replayed
 * by turning it off and on. RegisterEffectTemplates puts every template in the store, while
 * AddActionEffects hands three fresh ones straight to a character's handler.
 */
#include "content/effects/EffectTemplates.h"

#include <memory>

#include "content/effects/ArcBolt.h"
#include "content/effects/LightFade.h"
#include "content/effects/ParticleLook.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/ResourceStore.h"
#include "engine/core/Scene.h"
#include "engine/fx/LightningStrike.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "game/effects/ActionEffectHandler.h"
#include "game/effects/MagicBall.h"
#include "game/effects/Projectile.h"
#include "game/effects/Propeller.h"

namespace fp::content::effects {
namespace {

// Thrown things stay out of the ground rays that find where walkers stand.
constexpr int kThrownLayer = 2;  // "Ignore Raycast"
// With the throw's 1000 x 0.02 impulse: a ball leaves at 10 m/s forward and 8 up and lands
// about 16 m ahead; the heavier mushroom lobs about 7 m.
constexpr float kBallMass = 2.0f;
constexpr float kMushroomMass = 3.0f;

// Additive and unlit: the colour is added to what lies behind it whatever the scene's light, so
// dark colours barely show. Each call makes a new material, so tinting one instance leaves the
// others alone.
std::shared_ptr<Material> Glow(const char* name, Color color) {
    auto material = std::make_shared<Material>(name, ShaderKind::kUnlit);
    material->blendMode = BlendMode::kAdditive;
    material->color = color;
    return material;
}

std::shared_ptr<Material> Surface(const char* name, Color color) {
    auto material = std::make_shared<Material>(name, ShaderKind::kLit);
    material->color = color;
    return material;
}

Entity& Child(Entity& parent, const char* name) {
    return parent.scene().CreateEntity(name, &parent.transform());
}

void AddMesh(Entity& e, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
    e.AddComponent<MeshFilter>().mesh = std::move(mesh);
    e.AddComponent<MeshRenderer>().SetSharedMaterial(std::move(material));
}

Light& AddLight(Entity& e, Color color, float intensity, float range) {
    auto& light = e.AddComponent<Light>();
    light.type = LightType::kPoint;
    light.color = color;
    light.intensity = intensity;
    light.range = range;
    return light;
}

// LightFade drives the light down by the square of the time left. With peak 8 and duration 0.5,
// half is left at 0.25 s, so the intensity is 8 x 0.25 = 2. The light and the fade must sit on the
// same entity, as LightFade looks for it there.
void AddFlash(Entity& e, Color color, float peak, float range, float duration) {
    AddLight(e, color, peak, range);
    auto& fade = e.AddComponent<LightFade>();
    fade.peak = peak;
    fade.duration = duration;
}

// The thing starts inert: no collisions while the box is off, and no gravity or impulses while the
// body is kinematic. The kinematic flag has to be cleared before an impulse can move it.
void MakeThrowable(Entity& root, Vector3 size, float mass, PhysicsMaterial material) {
    root.SetLayer(kThrownLayer);
    auto& box = root.AddComponent<BoxCollider>(size);
    box.SetMaterial(material);
    box.SetEnabled(false);  // the throw turns it on once clear of the thrower
    auto& body = root.AddComponent<Rigidbody>();
    body.SetMass(mass);
    body.SetIsKinematic(true);
    body.SetAngularDrag(0.3f);
}

// What differs between the balls; Ball supplies the shared shapes, sizes and physics.
struct BallLook {
    Color core, halo, sparks, trailStart, trailEnd, light;
    ParticleLook flight;  // what it sheds as it flies
    ParticleLook blast;   // the explosion's burst
    ParticleLook debris;  // what the explosion leaves hanging
};

// `look` is captured by value because the template outlives this call; a reference would dangle by
// the time an entity is built.
Template Ball(const char* name, BallLook look) {
    return {
        name, [look](Entity& root) {
            MakeThrowable(root, {0.4f, 0.4f, 0.4f}, kBallMass, {0.4f, 0.7f});
            // Its bounce test reads its own frame: the ball keeps the thrower's upright.
            root.GetComponent<Rigidbody>()->SetConstraints(RigidbodyConstraints::kFreezeRotation);
            auto& ball = root.AddComponent<MagicBall>();
            root.AddComponent<AudioSource>();

            // All that is seen in flight sits on or below this one entity, so switching it off
            // hides core, halo, particles, trail and light together.
            Entity& flying = Child(root, "Flying");
            AddMesh(Child(flying, "Core"), Mesh::Sphere(0.22f, 14, 10),
                    Glow("BallCore", look.core));
            AddMesh(Child(flying, "Halo"), Mesh::Sphere(0.38f, 14, 10),
                    Glow("BallHalo", look.halo));
            AddParticles(Child(flying, "Shed"), look.flight);
            auto& trail = Child(flying, "Trail").AddComponent<TrailRenderer>();
            trail.time = 0.45f;
            trail.startWidth = 0.5f;
            trail.endWidth = 0.05f;
            trail.startColor = look.trailStart;
            trail.endColor = look.trailEnd;
            trail.SetSharedMaterial(Glow("BallTrail", Color::White()));
            AddLight(flying, look.light, 2.5f, 7);
            ball.fireballEffect = flying;

            Entity& explosion = Child(root, "Explosion");
            AddParticles(Child(explosion, "Blast"), look.blast);
            AddParticles(Child(explosion, "Debris"), look.debris);
            AddFlash(explosion, look.light, 8, 12, 0.5f);
            // Switched off only after its children are in place. Turning it on fires both bursts
            // and restarts the flash at its peak, because each of them works from OnEnable.
            explosion.SetActive(false);
            ball.explosionEffect = explosion;
        }};
}

// The arguments give the upper ends and the ranges follow from them. For the fireball's blast,
// speed 7 becomes 2.8 to 7, life 0.7 becomes 0.35 to 0.7 s and size 0.7 becomes 0.35 to 0.7, so
// the particles spread in depth instead of forming a thin shell. With rate 0, the burst is the
// sole source of particles unless a caller sets a rate afterwards.
ParticleLook Burst(Color color, int count, float speed, float life, float size, float gravity) {
    ParticleLook e;
    e.color = color;
    e.rate = 0;
    e.burst = count;
    e.speed = {speed * 0.4f, speed};
    e.lifetime = {life * 0.5f, life};
    e.size = {size * 0.5f, size};
    e.gravity = gravity;
    e.looping = false;
    e.duration = 0.1f;
    return e;
}

// Made on first use and shared by every arc after that, so the noise is generated once.
std::shared_ptr<const AudioClip> Crackle() {
    static const std::shared_ptr<const AudioClip> clip =
        AudioClip::Noise(0.08f, 7, AudioClip::kDefaultSampleRate, 0.5f);
    return clip;
}

}  // namespace

Template FireballTemplate() {
    BallLook look;
    look.core = {1.0f, 0.85f, 0.4f, 1};
    look.halo = {0.9f, 0.3f, 0.05f, 0.6f};
    look.trailStart = {1.0f, 0.55f, 0.1f, 0.9f};
    look.trailEnd = {0.6f, 0.1f, 0.0f, 0};
    look.light = {1.0f, 0.55f, 0.2f, 1};
    look.flight.color = {1.0f, 0.45f, 0.08f, 0.9f};
    look.flight.rate = 70;
    look.flight.lifetime = {0.25f, 0.5f};
    look.flight.speed = {0.3f, 1.2f};
    look.flight.size = {0.25f, 0.5f};
    look.flight.gravity = -0.15f;  // flames rise
    look.blast = Burst({1.0f, 0.6f, 0.15f, 1}, 90, 7, 0.7f, 0.7f, -0.1f);
    look.debris = Burst({0.8f, 0.25f, 0.05f, 0.5f}, 30, 2, 1.6f, 0.5f, -0.08f);  // rising embers
    return Ball(kFireball, look);
}

Template IceBallTemplate() {
    BallLook look;
    look.core = {0.92f, 0.97f, 1.0f, 1};
    look.halo = {0.45f, 0.7f, 1.0f, 0.45f};
    look.trailStart = {0.75f, 0.9f, 1.0f, 0.7f};
    look.trailEnd = {0.4f, 0.6f, 1.0f, 0};
    look.light = {0.55f, 0.75f, 1.0f, 1};
    look.flight.color = {0.85f, 0.95f, 1.0f, 0.9f};  // frost flakes that drift down
    look.flight.rate = 45;
    look.flight.lifetime = {0.6f, 1.1f};
    look.flight.speed = {0.1f, 0.6f};
    look.flight.size = {0.08f, 0.18f};
    look.flight.gravity = 0.08f;
    // Flakes start within 0.35 of the centre, just inside the halo's 0.38, so they seem to come
    // off the ball itself.
    look.flight.radius = 0.35f;
    look.blast = Burst({0.8f, 0.92f, 1.0f, 1}, 70, 6, 0.8f, 0.3f, 0.9f);  // shards fall back
    look.debris = Burst({0.7f, 0.85f, 1.0f, 0.5f}, 25, 1.2f, 1.8f, 1.2f, 0.02f);  // frost mist
    return Ball(kIceBall, look);
}

Template ElectricityTemplate() {
    return {kElectricity, [](Entity& root) {
                root.AddComponent<Propeller>();
                auto& arcBolt = root.AddComponent<ArcBolt>();
                // Where the arc lands: a white-hot spot, the strike's light and its sparks.
                Entity& hit = Child(root, "Hit");
                // ArcBolt moves this transform to the arc's end, so whatever is on or below `hit`
                // follows: spot, light, bolts and sparks.
                arcBolt.end = hit.transform();
                AddMesh(Child(hit, "Spot"), Mesh::Sphere(0.22f, 12, 8),
                        Glow("ArcSpot", {0.85f, 0.95f, 1.0f, 1}));
                AddLight(hit, {0.55f, 0.7f, 1.0f, 1}, 1.5f, 9);
                auto& bolts = hit.AddComponent<LightningStrike>();
                arcBolt.strike = bolts;
                // Short bolts dropping onto the spot.
                bolts.boltHeight = 1.4f;
                bolts.boltSegments = 6;
                bolts.boltJitter = 0.6f;
                bolts.boltLife = 0.1f;
                bolts.flashIntensity = 5;
                bolts.flashDuration = 0.12f;
                bolts.flickers = 2;
                bolts.thunderClip = Crackle();
                hit.AddComponent<AudioSource>().SetPlayOnStart(false);
                ParticleLook sparks;
                sparks.color = {0.6f, 0.8f, 1.0f, 1};
                sparks.rate = 90;
                sparks.lifetime = {0.15f, 0.35f};
                sparks.speed = {2, 5};
                sparks.size = {0.08f, 0.16f};
                sparks.gravity = 0.6f;
                sparks.radius = 0.3f;
                AddParticles(Child(hit, "Sparks"), sparks);
                // Drawn in daylight too: blended over the ground rather than added to it, so
                // the glow stays blue on bright grass and the core white.
                auto arc = std::make_shared<Material>("Arc", ShaderKind::kUnlit);
                arc->blendMode = BlendMode::kTransparent;
                arc->doubleSided = true;  // each ribbon shows from both sides
                Entity& ribbons = Child(root, "Ribbons");
                // The mesh is new for each instance, so two arcs on screen do not start out
                // sharing one. AddMesh has just added the MeshFilter, so the lookup below finds
                // it.
                AddMesh(ribbons, std::make_shared<Mesh>("ArcBolt"), arc);
                arcBolt.ribbons = ribbons.GetComponent<MeshFilter>();
            }};
}

Template MushroomTemplate() {
    return {kTamingMushroom, [](Entity& root) {
                root.SetTag("TamingMushroom");
                // Rotation is left free, unlike the ball's, so that the launch spin can turn it.
                MakeThrowable(root, {0.36f, 0.4f, 0.36f}, kMushroomMass, {0.7f, 0.45f});
                root.AddComponent<Projectile>().launchSpin = {9, 0, 1.5f};  // tumbles as it lobs
                root.AddComponent<AudioSource>();
                Entity& stem = Child(root, "Stem");
                stem.transform().SetLocalPosition({0, -0.06f, 0});
                AddMesh(stem, Mesh::Cylinder(0.07f, 0.26f, 10),
                        Surface("Stem", {0.95f, 0.92f, 0.82f, 1}));
                Entity& cap = Child(root, "Cap");
                cap.transform().SetLocalPosition({0, 0.1f, 0});
                // Flattens the sphere and everything parented to it. The half-height becomes 0.19
                // x 0.55, about 0.10, which puts the cap's top at about 0.20, level with the top
                // of the 0.4 high box.
                cap.transform().SetLocalScale({1, 0.55f, 1});
                AddMesh(cap, Mesh::Sphere(0.19f, 14, 10), Surface("Cap", {0.85f, 0.12f, 0.1f, 1}));
                // White spots, so its tumbling shows.
                const Vector3 spots[] = {{0, 0.19f, 0},
                                         {0.12f, 0.12f, 0.06f},
                                         {-0.1f, 0.13f, -0.08f},
                                         {0.03f, 0.12f, -0.13f},
                                         {-0.06f, 0.1f, 0.13f}};
                // Positions are in the cap's unsquashed space, 0.17 to 0.19 from its centre,
                // against a radius of 0.19. For (0.12, 0.12, 0.06) the distance is 0.18, so a spot
                // of radius 0.035 reaches out to 0.215 and breaks through the surface.
                for (const Vector3& at : spots) {
                    Entity& spot = Child(cap, "Spot");
                    spot.transform().SetLocalPosition(at);
                    AddMesh(spot, Mesh::Sphere(0.035f, 6, 4), Surface("Spot", Color::White()));
                }
            }};
}

Template HitSparksTemplate() {
    return {kHitSparks, [](Entity& root) {
                // Shifts the effect up and a little forward from the parent's origin. A caller
                // that sets the root's local position afterwards loses this offset.
                root.transform().SetLocalPosition({0, 0.3f, 0.2f});
                AddParticles(Child(root, "Sparks"),
                             Burst({1.0f, 0.9f, 0.5f, 1}, 28, 6, 0.35f, 0.16f, 1.2f));
                AddParticles(Child(root, "Blood"),
                             Burst({0.75f, 0.08f, 0.06f, 0.9f}, 14, 3, 0.5f, 0.22f, 1.5f));
                AddFlash(root, {1.0f, 0.85f, 0.6f, 1}, 1.5f, 3, 0.15f);
            }};
}

Template DeathEffectTemplate() {
    return {
        kDeathEffect, [](Entity& root) {
            ParticleLook smoke = Burst({0.12f, 0.1f, 0.14f, 0.7f}, 45, 2.2f, 1.8f, 1.2f, -0.05f);
            smoke.radius = 0.7f;
            // Smoke this dark would hardly show if it were added to the background.
            smoke.blended = true;
            AddParticles(Child(root, "Smoke"), smoke);
            // The spirit leaving: a pale burst that rises out of the smoke.
            AddParticles(Child(root, "Spirit"),
                         Burst({0.8f, 0.8f, 1.0f, 0.8f}, 30, 2, 1.4f, 0.35f, -0.3f));
            // Pale motes rising from where it fell, for as long as it lies there.
            ParticleLook motes;
            motes.color = {0.85f, 0.85f, 1.0f, 0.8f};
            // `looping` keeps its default of true, so unlike the two bursts the motes go on until
            // the entity is switched off or destroyed. At 14 a second, living 1.2 to 2 s, about 22
            // are in the air at once.
            motes.rate = 14;
            motes.lifetime = {1.2f, 2.0f};
            motes.speed = {0.2f, 0.5f};
            motes.size = {0.08f, 0.16f};
            motes.gravity = -0.1f;
            motes.radius = 0.8f;
            AddParticles(Child(root, "Motes"), motes);
        }};
}

Template AttackBeginTemplate() {
    return {kAttackBegin, [](Entity& root) {
                // Zero gravity keeps the streaks straight over their quarter second. The cone
                // follows the entity's own heading, so the effect has to be turned the way the
                // attacker faces.
                ParticleLook swoosh = Burst({1.0f, 1.0f, 1.0f, 0.7f}, 20, 5, 0.25f, 0.2f, 0);
                swoosh.shape = ParticleShape::kCone;
                swoosh.coneAngle = 35;
                swoosh.radius = 0.15f;
                AddParticles(Child(root, "Swoosh"), swoosh);
            }};
}

Template InvincibilityAuraTemplate() {
    return {kInvincibilityAura, [](Entity& root) {
                // Raises the whole aura, so the shell of radius 1.25 reaches from 0.35 below the
                // parent's origin to 2.15 above it.
                root.transform().SetLocalPosition({0, 0.9f, 0});
                ParticleLook glitter;
                glitter.color = {1.0f, 0.82f, 0.25f, 0.9f};
                glitter.rate = 50;
                glitter.lifetime = {0.6f, 1.2f};
                glitter.speed = {0.2f, 0.6f};
                glitter.size = {0.1f, 0.22f};
                glitter.gravity = -0.12f;
                glitter.radius = 1.1f;
                // Added light turns lime over daylight grass: gold is laid over it instead.
                glitter.blended = true;
                AddParticles(Child(root, "Glitter"), glitter);
                auto shell = std::make_shared<Material>("Aura", ShaderKind::kUnlit);
                shell->blendMode = BlendMode::kTransparent;
                shell->color = {1.0f, 0.7f, 0.12f, 0.3f};
                AddMesh(Child(root, "Shell"), Mesh::Sphere(1.25f, 18, 12), shell);
                // Warm rather than yellow: yellow light on green grass reads lime.
                AddLight(root, {1.0f, 0.6f, 0.2f, 1}, 1.2f, 6);
            }};
}

Template TeleportTemplate() {
    return {kTeleport, [](Entity& root) {
                // Streams up for most of a second, then the flash fades; each turn-on replays
                // it. Its particles live in world space, so they stay where the animal left.
                // Laid over what is behind: added violet washes out to white in daylight.
                ParticleLook column = Burst({0.7f, 0.5f, 1.0f, 0.95f}, 20, 5, 1.0f, 0.35f, -0.4f);
                column.blended = true;
                // Overrides part of what Burst set: 20 particles come at once, then 110 a second
                // for 0.8 s adds 88, about 108 for each play and well below the cap of 400. The
                // last ones live up to 1 s, so the column needs about 1.8 s to clear. Looping
                // stays off.
                column.rate = 110;
                column.duration = 0.8f;
                column.shape = ParticleShape::kCone;
                column.coneAngle = 8;
                column.radius = 0.9f;
                Entity& up = Child(root, "Column");
                up.transform().SetLocalEulerAngles({-90, 0, 0});  // the cone faces up
                AddParticles(up, column);
                ParticleLook ring = Burst({0.55f, 0.85f, 1.0f, 0.95f}, 40, 4, 0.6f, 0.25f, 0);
                ring.blended = true;
                AddParticles(Child(root, "Ring"), ring);
                AddFlash(root, {0.6f, 0.5f, 1.0f, 1}, 6, 10, 0.8f);
            }};
}

void RegisterEffectTemplates(ResourceStore& store) {
    // Each function is called once, through a plain function pointer. A new template has to join
    // this list to get into the store.
    for (Template (*make)() : {FireballTemplate, IceBallTemplate, ElectricityTemplate,
                               MushroomTemplate, HitSparksTemplate, DeathEffectTemplate,
                               AttackBeginTemplate, InvincibilityAuraTemplate, TeleportTemplate}) {
        store.AddTemplate(make());
    }
}

// Makes its own templates rather than asking the store for them, so it works whether or not
// RegisterEffectTemplates has run. Call it once per character, as each call adds a handler.
ActionEffectHandler& AddActionEffects(Entity& character) {
    auto& handler = character.AddComponent<ActionEffectHandler>();
    handler.deathEffectTemplate = DeathEffectTemplate();
    handler.takeDamageEffectTemplate = HitSparksTemplate();
    handler.attackBeginEffectTemplate = AttackBeginTemplate();
    return handler;
}

}  // namespace fp::content::effects
