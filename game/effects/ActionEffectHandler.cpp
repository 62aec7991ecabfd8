/*
 * Builds up to three effect instances from templates, parks them inactive at zero scale below a
 * shared parent, and plays them by switching them on. InitEffect records the local pose of an
 * instance in homes_, and ResetEffect looks it up there to bring the instance back after it has
 * been moved. The play calls do nothing while the references are empty, so one of the Init
 * overloads has to come first.
 */
#include "game/effects/ActionEffectHandler.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

namespace fp {

void ActionEffectHandler::Init(float volume) {
    sfxVolume = volume;
    // Forgets poses whose instances are gone, so that repeated initialisation does not pile up
    // dead entries.
    std::erase_if(homes_, [](const HomePose& home) { return !home.effect; });
    deathEffect = InitEffect(deathEffectTemplate);
    takeDamageEffect = InitEffect(takeDamageEffectTemplate);
    attackBeginEffect = InitEffect(attackBeginEffectTemplate);
}

void ActionEffectHandler::Init(Transform& parent, float volume) {
    // Has to be stored first: the other Init builds the instances, and InitEffect hangs them below
    // this transform.
    effectsParentTransform = &parent;
    Init(volume);
}

Ref<Entity> ActionEffectHandler::InitEffect(const Template& effectTemplate) {
    if (!effectTemplate) return nullptr;
    // Built inactive, so the effect's own start-up (a burst, a sound) waits for its cue.
    Template hidden{effectTemplate.name, [&effectTemplate](Entity& root) {
                        effectTemplate.build(root);
                        root.SetActive(false);
                    }};
    Entity& effect = scene().Instantiate(hidden);
    Transform& t = effect.transform();
    // Read before the reparenting and written back after it, so the pose authored in the template
    // holds relative to the new parent.
    const Vector3 localPosition = t.localPosition();
    const Vector3 localEuler = t.localEulerAngles();
    t.SetParent(effectsParentTransform.Get(), false);
    t.SetLocalPosition(localPosition);
    t.SetLocalEulerAngles(localEuler);
    t.SetLocalScale(Vector3::Zero());
    // At a scale of 0 particles kept in the effect's own space would all sit on one point; in
    // world space they leave it with their own speeds.
    for (ParticleSystem* particles : effect.GetComponentsInChildren<ParticleSystem>(true))
        particles->simulationSpace = ParticleSpace::kWorld;
    for (AudioSource* source : effect.GetComponentsInChildren<AudioSource>(true))
        source->SetVolume(sfxVolume);
    effect.SetActive(false);
    homes_.push_back({&effect, localPosition, localEuler});
    return &effect;
}

void ActionEffectHandler::ResetEffect(const Ref<Entity>& effect) {
    if (!effect) return;
    Transform& t = effect->transform();
    // Back below the parent first, since the stored pose is relative to it; PlayDeathEffect may
    // have moved the instance elsewhere.
    t.SetParent(effectsParentTransform.Get(), false);
    for (const HomePose& home : homes_) {
        if (home.effect != effect) continue;
        t.SetLocalPosition(home.localPosition);
        t.SetLocalEulerAngles(home.localEulerAngles);
        t.SetLocalScale(Vector3::Zero());
    }
    effect->SetActive(false);
}

void ActionEffectHandler::ResetEffects() {
    ResetEffect(deathEffect);
    ResetEffect(takeDamageEffect);
    ResetEffect(attackBeginEffect);
}

// Leaves parent and pose as they are, unlike ResetEffect.
void ActionEffectHandler::DisableEffect(const Ref<Entity>& effect) {
    if (effect) effect->SetActive(false);
}

void ActionEffectHandler::DisableEffects() {
    DisableEffect(deathEffect);
    DisableEffect(takeDamageEffect);
    DisableEffect(attackBeginEffect);
}

bool ActionEffectHandler::CanPlayDeathEffect() const {
    return static_cast<bool>(deathEffect);
}

void ActionEffectHandler::PlayDeathEffect(Transform* effectsParent) {
    if (!deathEffect) return;
    deathEffect->SetActive(true);
    // Keeps its place in the world: it stands where the character was when the model hides.
    deathEffect->transform().SetParent(effectsParent);
}

void ActionEffectHandler::PlayTakeDamageEffect() {
    Restart(takeDamageEffect);
}

void ActionEffectHandler::PlayAttackBeginEffect() {
    Restart(attackBeginEffect);
}

void ActionEffectHandler::Restart(const Ref<Entity>& effect) {
    if (!effect) return;
    // Switching on an instance that is already on would not restart it, so it goes off first.
    if (effect->activeSelf()) effect->SetActive(false);
    effect->SetActive(true);
}

}  // namespace fp
