/*
 * Defines the animals as plain data (shape, look, fur colour, physics fit) and turns them into
 * templates that build an entity on demand. A playable or riding body gets a details component on
 * its root and an animated "Model" child, while a tameable animal is built straight onto its
 * entity with a smaller animation machine. Controllers and clips are made once, when a template is
 * created; rig and meshes are made again at each build. Both come from the same shape, which is
 * what keeps the clips and the bones in step. Sounds are looked up while building, so they must be
 * registered in the scene's store by then.
 */
#include "content/bodies/Bodies.h"

#include <cmath>
#include <functional>
#include <string>

#include "content/audio/GameSounds.h"
#include "content/bodies/BodyClips.h"
#include "content/bodies/BodyMeshes.h"
#include "content/bodies/PlayerAnimator.h"
#include "content/bodies/BodyRigs.h"
#include "content/bodies/FeatureParts.h"
#include "content/effects/EffectTemplates.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/math/Math.h"
#include "game/companions/Rider.h"
#include "game/player/AnimatorEvents.h"
#include "game/player/PlayerModelDetails.h"

namespace fp::content {

namespace {

using Layer = BodyBuilder::Layer;
using P = PartMesh;

// How a body sits in the player's physics and in water; the rest of its details follow from
// what kind of body it is.
struct Fit {
    // In each fit below the centre's height equals the radius, so the lying capsule just touches
    // the ground at y = 0. Keep the two equal when resizing a body.
    Vector3 colliderCenter;
    float colliderRadius;
    float colliderHeight;
    // Zero or negative, as it becomes the model's height while swimming, against a normal height
    // of 0.
    float swimY;      // the model sinks this far when swimming
    float scaleMult;  // attack reach, trails and trigger spheres against the wolf's
};

// Capsules lie along the body (z): four-legged bodies are longer than they are tall.
constexpr int kAlongBody = 2;

// The animals fill this by position, so the order of the fields matters. withCollar comes last
// with a default, and the mounts clear it afterwards.
struct Species {
    std::string name;
    QuadrupedShape shape;
    QuadrupedLook look;
    Color fur;
    // May be left empty; the templates test it before calling.
    Fit fit;
    // The features that make the animal itself: ruffs, humps, fangs, antlers.
    std::function<void(BodyBuilder&, const QuadrupedShape&)> features;
    bool withCollar = true;
};

struct Bird {
    std::string name;
    BirdShape shape;
    BirdLook look;
    Color fur;
    Fit fit;
};

using Controller = std::shared_ptr<const AnimatorOverrideController>;

// The visible body is a child of the root, so its height can change for swimming or flying while
// the root, which holds the details, stays where it is.
Entity& MakeModel(Entity& root, PlayerModelDetails& details, const Controller& controller) {
    Entity& model = root.scene().CreateEntity("Model", &root.transform());
    model.AddComponent<Animator>().SetController(controller);
    model.AddComponent<AnimatorEvents>();
    details.model = Ref<Entity>(model);
    return model;
}

void FitCollider(PlayerModelDetails& d, const Fit& fit) {
    d.colliderCenter = fit.colliderCenter;
    d.colliderRadius = fit.colliderRadius;
    d.colliderHeight = fit.colliderHeight;
    d.colliderAxis = kAlongBody;
    d.scaleMult = fit.scaleMult;
    d.modelNormalYPos = 0;
    d.modelSwimYPos = fit.swimY;
}

// Trails at the waterline, the fast-run pair beside the hind legs.
void PlaceWaterTrails(PlayerModelDetails& d, float halfWidth, float backZ) {
    // `backZ` is negative for a point behind the centre; both callers pass minus half the body
    // length.
    d.waterTrailEffectYPos = 0.05f;
    d.turboWaterXPos = halfWidth;
    d.turboWaterZPos = backZ;
}

// The lambda keeps its own copies of the species and the controller, because it runs later, when
// the arguments are gone. Inside it the order counts: the body is dressed before its renderers are
// collected, and the footstep flag is set before the sounds are assigned.
Template QuadrupedTemplate(const Species& species, const Controller& controller) {
    return {species.name, [species, controller](Entity& root) {
                auto& details = root.AddComponent<PlayerModelDetails>();
                Entity& model = MakeModel(root, details, controller);
                const QuadrupedShape& s = species.shape;
                const Rig rig = QuadrupedRig(s);
                BodyBuilder builder(model, rig, species.name, species.fur);
                DressQuadruped(builder, s, species.look);
                if (species.features) species.features(builder, s);
                // The rig was built from this same shape, so the flag also decides whether there
                // is a rider bone to dress and to carry the Rider component.
                if (s.hasRider) {
                    DressRider(builder, s.bodyRadius * 0.9f, s.bodyRadius * 1.1f);
                    builder.BoneOf(bones::kRider).entity().AddComponent<Rider>();
                }

                FitCollider(details, species.fit);
                details.canSwim = true;
                details.canChangeModelPos = true;
                details.playFootStepSound = true;
                PlaceWaterTrails(details, s.hipWidth * 0.5f + s.legRadius, -s.bodyLength * 0.5f);
                // A marker on the head bone moves with the head, so whatever starts at the snout
                // follows the animation. The attack effect shares this point.
                details.throwTransform = Ref<Transform>(builder.Marker(bones::kHead, "Throw", SnoutTip(s, species.look)));
                details.idleEffectParentTransform = Ref<Transform>(builder.BoneOf(bones::kHead));
                details.attackEffectParentTransform = details.throwTransform;
                details.actionEffectsParentTransform = Ref<Transform>(builder.BoneOf(bones::kBody));
                details.myRenderers = builder.PaintedRenderers();
                // The species name doubles as the prefix of its clip names, so renaming an animal
                // here loses its voice unless the sounds are renamed too.
                audio::AssignBodySounds(details, root.scene().resources(), species.name);
                effects::AddActionEffects(root);
                if (species.withCollar) {
                    // The larger estimate wins, so that the collar clears both head and body: a
                    // head radius of 0.2 and a body radius of 0.36 give 0.14 and 0.162, and 0.162
                    // is used.
                    const float neck = std::max(s.headRadius * 0.7f, s.bodyRadius * 0.45f);
                    details.weapon = Ref<Entity>(MakeCollar(builder, neck));
                }
            }};
}

// Follows the same steps as QuadrupedTemplate, but sets flight instead of swimming and adds
// neither features nor a collar.
Template BirdTemplate(const Bird& bird, const Controller& controller) {
    return {bird.name, [bird, controller](Entity& root) {
                auto& details = root.AddComponent<PlayerModelDetails>();
                Entity& model = MakeModel(root, details, controller);
                const BirdShape& s = bird.shape;
                const Rig rig = BirdRig(s);
                BodyBuilder builder(model, rig, bird.name, bird.fur);
                DressBird(builder, s, bird.look);
                if (s.hasRider) {
                    DressRider(builder, s.bodyRadius * 0.8f, s.bodyRadius * 0.9f);
                    builder.BoneOf(bones::kRider).entity().AddComponent<Rider>();
                }

                FitCollider(details, bird.fit);
                // It flies wherever it moves, rises when it runs, dips to strike, and can climb
                // high above the island; it beats its wings instead of stepping.
                details.canFly = true;
                details.canFlyOnWalk = true;
                details.canHighFly = true;
                details.canChangeModelPos = true;
                details.canShowWaterTrail = false;
                // Heights of the model above the root: 1.2 in normal flight, half that while
                // striking, and 30 when flying high.
                details.modelFlyingYPos = 1.2f;
                details.modelAttackYPos = 0.6f;
                details.modelHighFlyingYPos = 30;
                PlaceWaterTrails(details, s.bodyRadius, -s.bodyLength * 0.5f);
                details.throwTransform = Ref<Transform>(builder.Marker(bones::kHead, "Throw", BeakTip(s)));
                details.idleEffectParentTransform = Ref<Transform>(builder.BoneOf(bones::kHead));
                details.attackEffectParentTransform = details.throwTransform;
                details.actionEffectsParentTransform = Ref<Transform>(builder.BoneOf(bones::kBody));
                details.myRenderers = builder.PaintedRenderers();
                audio::AssignBodySounds(details, root.scene().resources(), bird.name);
                effects::AddActionEffects(root);
            }};
}

// --- The animals' own features ----------------------------------------------------------------

void WolfRuff(BodyBuilder& b, const QuadrupedShape& s) {
    PartMesh ruff;
    // Slightly wider than the body itself, so the fur stands out around the neck; the 0.8 flattens
    // it along the body.
    ruff.Add(*P::Ball(s.bodyRadius * 1.05f), {0, 0.05f, 0}, {}, {1, 1.05f, 0.8f});
    b.Attach(bones::kNeck, Layer::kFur, ruff);
}

void FoxBrush(BodyBuilder& b, const QuadrupedShape& s) {
    // The bushy brush with its white tip.
    PartMesh brush;
    // Turns the droop into a direction: 0 degrees points straight back, and 30 gives (0, -0.5,
    // -0.87), back and down. The ball is stretched 2.2 times along z and tilted by the same angle,
    // so its long axis lies along the tail.
    const float a = s.tailDroop * math::kDeg2Rad;
    const Vector3 along{0, -std::sin(a), -std::cos(a)};
    brush.Add(*P::Ball(s.tailRadius * 1.4f), along * (s.tailLength * 0.55f), {-s.tailDroop, 0, 0}, {1, 1, 2.2f});
    b.Attach(bones::kTail, Layer::kFur, brush);
}

void SaberFangs(BodyBuilder& b, const QuadrupedShape& s) {
    PartMesh fangs;
    // Measured forward from the head bone as shares of the head, so the fangs keep their place if
    // the head is resized. A length of 0.3 and a radius of 0.15 give 0.06 + 0.06 + 0.135 = 0.255.
    const float z = 0.2f * s.headLength + 0.4f * s.headRadius + 0.45f * s.headLength;
    AddSnoutPair(fangs, s, {0, 0, z}, {{0.3f, -0.3f, 0}, {0, -1.2f, 0.15f}, 0.09f, 1.2f}, {0.95f, 0.92f, 0.82f});
    b.Attach(bones::kHead, Layer::kDetail, fangs);
}

void BearHump(BodyBuilder& b, const QuadrupedShape& s) {
    PartMesh hump;
    // Placed over the shoulders, 0.3 of the body length forward. Its top is at 0.8 + 0.85 * 0.9 =
    // 1.565 body radii above the bone, well clear of the back.
    hump.Add(*P::Ball(s.bodyRadius * 0.85f), {0, s.bodyRadius * 0.8f, s.bodyLength * 0.3f}, {}, {1.1f, 0.9f, 1.2f});
    b.Attach(bones::kBody, Layer::kFur, hump);
}

// Antlers go on the detail layer with a colour of their own, while the mane is on the fur layer
// and passes none. The mane's block is as long as the neck and tilted by the neck's raise, so it
// lies along it.
void ElkAntlers(BodyBuilder& b, const QuadrupedShape& s) {
    const Color antler{0.82f, 0.74f, 0.58f};
    PartMesh antlers;
    AddAntlers(antlers, s,
               {{0.45f, 0.8f, 0.1f}, {0.3f, 0.45f, -0.15f}, 0.025f, {0.4f, 0.75f}, {0.05f, 0.18f, 0.12f}, 0.018f},
               antler);
    b.Attach(bones::kHead, Layer::kDetail, antlers);
    PartMesh mane;
    mane.Add(*P::Block({0.06f, 0.12f, s.neckLength}), {0, 0.1f, 0}, {-s.neckRaise, 0, 0});
    b.Attach(bones::kNeck, Layer::kFur, mane);
}

void RhinoHorns(BodyBuilder& b, const QuadrupedShape& s) {
    const Color horn{0.55f, 0.48f, 0.38f};
    PartMesh horns;
    const float hr = s.headRadius;
    const Vector3 tip = SnoutTip(s, QuadrupedLook{});
    const Vector3 front = tip + Vector3{0, hr * 0.3f, -hr * 0.2f};
    // The end points are sqrt(1.8² + 0.8²), about 1.97 head radii apart, which fits the limb's
    // length of 2. Change the offset and the length together; the back horn is matched in the same
    // way, 0.87 to 0.9.
    horns.AddBetween(*P::Limb(hr * 0.22f, hr * 2.0f), front, front + Vector3{0, hr * 1.8f, hr * 0.8f}, horn);
    const Vector3 back = front + Vector3{0, hr * 0.1f, -hr * 0.9f};
    horns.AddBetween(*P::Limb(hr * 0.16f, hr * 0.9f), back, back + Vector3{0, hr * 0.85f, hr * 0.2f}, horn);
    b.Attach(bones::kHead, Layer::kDetail, horns);
    PartMesh hump;
    hump.Add(*P::Ball(s.bodyRadius * 0.7f), {0, s.bodyRadius * 0.6f, s.bodyLength * 0.3f}, {}, {1, 0.8f, 1.3f});
    b.Attach(bones::kBody, Layer::kFur, hump);
}

// --- The bodies -------------------------------------------------------------------------------

Species Wolf() {
    // The wolf is the yardstick: its scaleMult is 1, and it keeps the default gait and attack
    // times that the other four-legged animals override.
    QuadrupedShape s{0.5f, 0.045f, 0.6f, 0.16f, 0.2f, 0.24f, 35, 0.3f, 0.1f, 0.4f, 0.05f, 35};
    QuadrupedLook look;
    look.tailBush = 1.3f;
    return {"Wolf", s, look, {0.56f, 0.56f, 0.6f}, {{0, 0.4f, 0.03f}, 0.4f, 1.5f, -0.5f, 1.0f}, WolfRuff};
}

Species ArcticFox() {
    QuadrupedShape s{0.22f, 0.022f, 0.3f, 0.085f, 0.1f, 0.12f, 35, 0.17f, 0.06f, 0.3f, 0.045f, 20};
    // Shorter cycles than the bigger animals have, so the small legs move faster.
    s.walkCycle = 0.7f;
    s.runCycle = 0.36f;
    s.attackSeconds = 0.6f;
    QuadrupedLook look;
    look.earSize = 1.3f;
    look.snoutLength = 0.6f;
    look.pawShade = {0.85f, 0.85f, 0.88f};
    return {"ArcticFox", s, look, {0.95f, 0.95f, 0.97f}, {{0, 0.22f, -0.05f}, 0.22f, 0.95f, -0.22f, 0.6f}, FoxBrush};
}

Species Sabertooth() {
    QuadrupedShape s{0.6f, 0.07f, 0.8f, 0.24f, 0.3f, 0.22f, 25, 0.32f, 0.15f, 0.25f, 0.06f, 40};
    s.walkCycle = 1.1f;
    s.runCycle = 0.55f;
    s.stride = 22;
    s.gallop = 36;
    s.attackSeconds = 0.9f;
    QuadrupedLook look;
    look.earSize = 0.6f;
    look.snoutLength = 0.4f;
    return {"Sabertooth", s, look, {0.8f, 0.6f, 0.36f}, {{0, 0.5f, 0.1f}, 0.5f, 1.9f, -0.62f, 1.25f}, SaberFangs};
}

Species Bear() {
    QuadrupedShape s{0.62f, 0.1f, 0.95f, 0.36f, 0.42f, 0.22f, 10, 0.34f, 0.17f, 0.1f, 0.06f, 30};
    // The slowest cycles and shortest stride of the four playable animals give the bear its
    // weight.
    s.walkCycle = 1.3f;
    s.runCycle = 0.6f;
    s.stride = 20;
    s.gallop = 30;
    s.attackSeconds = 1.0f;
    QuadrupedLook look;
    look.earSize = 0.5f;
    look.snoutLength = 0.45f;
    look.pawShade = {0.45f, 0.45f, 0.45f};
    return {"Bear", s, look, {0.42f, 0.28f, 0.17f}, {{0, 0.62f, 0.15f}, 0.62f, 2.1f, -0.7f, 1.4f}, BearHump};
}

Species ElkRider() {
    QuadrupedShape s{0.95f, 0.05f, 1.0f, 0.3f, 0.32f, 0.55f, 55, 0.45f, 0.12f, 0.25f, 0.05f, 60};
    s.walkCycle = 1.2f;
    s.runCycle = 0.6f;
    s.stride = 22;
    s.gallop = 36;
    s.attackSeconds = 0.9f;
    s.hasRider = true;
    s.riderSeatZ = 0.05f;
    QuadrupedLook look;
    look.earSize = 0.8f;
    look.snoutLength = 0.6f;
    look.pawShade = {0.25f, 0.22f, 0.2f};
    // The name has to end in "Rider", because WildQuadruped cuts that ending off to name the wild
    // animal.
    Species elk{"ElkRider", s, look, {0.55f, 0.4f, 0.27f}, {{0, 0.75f, 0.15f}, 0.75f, 2.6f, -0.95f, 1.5f}, ElkAntlers};
    elk.withCollar = false;
    return elk;
}

Species RhinoRider() {
    QuadrupedShape s{0.6f, 0.11f, 1.5f, 0.5f, 0.55f, 0.3f, -5, 0.6f, 0.25f, 0.3f, 0.04f, 60};
    s.walkCycle = 1.4f;
    s.runCycle = 0.7f;
    s.stride = 18;
    s.gallop = 28;
    s.attackSeconds = 1.0f;
    s.hasRider = true;
    // Negative, so the rider sits behind the middle of the back, where the elk's sits slightly
    // ahead.
    s.riderSeatZ = -0.15f;
    QuadrupedLook look;
    look.earSize = 0.5f;
    look.snoutLength = 0.5f;
    look.pawShade = {0.35f, 0.33f, 0.3f};
    Species rhino{"RhinoRider", s, look, {0.45f, 0.33f, 0.22f}, {{0, 0.8f, 0.25f}, 0.8f, 3.0f, -0.8f, 1.8f}, RhinoHorns};
    rhino.withCollar = false;
    return rhino;
}

Bird EagleRider() {
    // The fit below has a swim height of 0, since this body is never marked as able to swim here.
    BirdShape s{0.5f, 1.5f, 0.32f, 1.0f, 1.1f, 0.6f, 0.3f, 0.16f, 0.5f};
    s.hasRider = true;
    s.riderSeatZ = -0.05f;
    return {"EagleRider", s, BirdLook{}, {0.36f, 0.24f, 0.15f}, {{0, 0.5f, 0}, 0.5f, 2.2f, 0, 1.6f}};
}

// One state machine serves every body, birds included, and takes its timing from the four-legged
// clips. Each call builds a new one, so the template lists call it once and pass it round.
std::shared_ptr<const AnimatorController> SharedController() { return PlayerAnimator::Build(QuadrupedClips::Timing()); }

// This rig serves only to make the clips; the template builds an equal one from the same shape for
// the body itself.
Controller QuadrupedController(const std::shared_ptr<const AnimatorController>& shared, const Species& species) {
    const Rig rig = QuadrupedRig(species.shape);
    return PlayerAnimator::ForBody(shared, QuadrupedClips::Make(rig, species.shape, species.name));
}

// The companions' own small machine: its triggers "Idle", "Run" and "Eat" cut to the body's
// clip of that name; nothing else moves it.
std::shared_ptr<const AnimatorController> CompanionController(const ClipSet& clips) {
    auto c = std::make_shared<AnimatorController>("Companion");
    // Each name does triple duty as trigger, state and clip name, so the three must stay the same.
    for (const char* state : {PlayerAnimator::kIdle, PlayerAnimator::kRun, PlayerAnimator::kEat}) {
        c->AddTrigger(state);
        auto clip = clips.find(state);
        // A clip missing from the set still gets its state, with no clip in it, so the trigger
        // stays valid.
        c->AddState(state, clip == clips.end() ? nullptr : clip->second);
        // Also into itself, so a trigger for the state it is in is used up, not left pending.
        c->AddAnyStateTransition(state).WhenTrigger(state).Crossfade(0.2f).CanTransitionToSelf();
    }
    c->SetDefaultState(PlayerAnimator::kIdle);
    return c;
}

// A tameable animal as it stands in the world, before anyone rides it: the riding body's
// animal without the rider, animated on its own.
Template WildQuadruped(Species species) {
    // The species is a copy, so these changes leave the riding body alone. The rider goes first,
    // before the rig and clips are made, so that neither contains its bone.
    species.shape.hasRider = false;
    // "ElkRider" becomes "Elk" and "RhinoRider" becomes "Rhino". The last five letters are cut
    // without a check, so pass only names with that ending.
    species.name = species.name.substr(0, species.name.size() - std::string("Rider").size());
    const auto controller =
        CompanionController(QuadrupedClips::Make(QuadrupedRig(species.shape), species.shape, species.name));
    // There is no details component and no "Model" child here: animator and meshes go directly on
    // the entity given.
    return {species.name, [species, controller](Entity& model) {
                model.AddComponent<Animator>().SetController(controller);
                const Rig rig = QuadrupedRig(species.shape);
                BodyBuilder builder(model, rig, species.name, species.fur);
                DressQuadruped(builder, species.shape, species.look);
                if (species.features) species.features(builder, species.shape);
            }};
}

// The same steps as WildQuadruped, with the name written out instead of cut from the riding
// body's.
Template WildBird(Bird bird) {
    bird.shape.hasRider = false;
    bird.name = "Eagle";
    const Rig rig = BirdRig(bird.shape);
    const auto controller = CompanionController(BirdClips::Make(rig, bird.shape, bird.name));
    return {bird.name, [bird, controller](Entity& model) {
                model.AddComponent<Animator>().SetController(controller);
                const Rig birdRig = BirdRig(bird.shape);
                BodyBuilder builder(model, birdRig, bird.name, bird.fur);
                DressBird(builder, bird.shape, bird.look);
            }};
}

}  // namespace

std::shared_ptr<const AnimatorController> CompanionControllerFor(int characterIndex) {
    // The order has to match CharacterTemplates, since the index picks from both: 0 is the wolf, 3
    // the bear. An index outside 0 to 3, such as -1 or 4, falls back to the wolf.
    const Species playable[] = {Wolf(), ArcticFox(), Sabertooth(), Bear()};
    if (characterIndex < 0 || characterIndex >= 4) characterIndex = 0;
    const Species& species = playable[characterIndex];
    // Clips are made for the chosen animal only, but anew on each call, so callers do well to keep
    // the result.
    return CompanionController(QuadrupedClips::Make(QuadrupedRig(species.shape), species.shape, species.name));
}

// Elk, rhino, eagle: the same order as RidingTemplates, so a wild animal and its riding body share
// a position.
std::vector<Template> TameableBodies() {
    return {WildQuadruped(ElkRider()), WildQuadruped(RhinoRider()), WildBird(EagleRider())};
}

std::vector<Template> CharacterTemplates() {
    // One controller is shared by all four bodies, and ForBody puts each animal's own clips over
    // it.
    const auto shared = SharedController();
    std::vector<Template> templates;
    for (const Species& species : {Wolf(), ArcticFox(), Sabertooth(), Bear()}) {
        templates.push_back(QuadrupedTemplate(species, QuadrupedController(shared, species)));
    }
    return templates;
}

std::vector<Template> RidingTemplates() {
    const auto shared = SharedController();
    std::vector<Template> templates;
    for (const Species& species : {ElkRider(), RhinoRider()}) {
        templates.push_back(QuadrupedTemplate(species, QuadrupedController(shared, species)));
    }
    const Bird eagle = EagleRider();
    const Rig rig = BirdRig(eagle.shape);
    // The eagle uses the same shared machine as the mounts above, with clips made for the bird's
    // rig.
    templates.push_back(BirdTemplate(eagle, PlayerAnimator::ForBody(shared, BirdClips::Make(rig, eagle.shape, eagle.name))));
    return templates;
}

}  // namespace fp::content
