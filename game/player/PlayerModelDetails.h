#pragma once
// Authored record on each character model: what the body can do, where its model sits in each
// situation, its collider shape, effects, death pose and sounds. The state machine, the player
// assembly and the sound player read it; nothing here changes at run time.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/core/math/Vector3.h"

namespace fp {

class AudioClip;
class Entity;
class SkinnedBodyRenderer;
class Transform;

class PlayerModelDetails : public Component {
public:
    using Clip = std::shared_ptr<const AudioClip>;

    Ref<Entity> model;  // carries the animator and its AnimatorEvents

    Template idleEffectTemplate;    // may be absent
    Template attackEffectTemplate;  // may be absent
    Ref<Transform> idleEffectParentTransform;
    Ref<Transform> attackEffectParentTransform;
    Ref<Transform> actionEffectsParentTransform;

    // The player's capsule collider for this body.
    Vector3 colliderCenter{0, 0, 0};
    float colliderRadius = 0.5f;
    float colliderHeight = 2.0f;
    int colliderAxis = 1;  // 0 x, 1 y, 2 z

    bool canSwim = false;
    bool canFly = false;
    bool canChangeModelPos = false;
    bool canFlyOnWalk = false;
    bool canHighFly = false;
    bool playFootStepSound = false;
    bool canShowWaterTrail = true;

    // Local y of the model on ground, swimming, flying and attacking.
    float modelNormalYPos = 0;
    float modelSwimYPos = 0;
    float modelFlyingYPos = 0;
    float modelAttackYPos = 0;
    float modelHighFlyingYPos = 0;  // height gained when high flight starts

    float waterTrailEffectYPos = 0.34f;
    float scaleMult = 1;  // scales the attack reach, the trails' lengths and child sphere colliders
    float turboWaterXPos = 0;  // mirrored for every other fast-run trail
    float turboWaterZPos = 0;

    Ref<Transform> throwTransform;
    std::vector<Ref<SkinnedBodyRenderer>> myRenderers;

    Vector3 deathLocalPos{0, 0, 0};
    Vector3 deathLocalAngles{0, 0, 0};
    bool changeTransformOnDeath = false;

    Ref<Entity> weapon;  // shown once unlocked; may be absent

    std::vector<Clip> attackClips;
    std::vector<Clip> deathClips;
    std::vector<Clip> startingClips;
    std::vector<Clip> randomClips;
    std::vector<Clip> jumpClips;
    Clip flyingClip;
    Clip runningClip;
    Clip swimmingClip;
    Clip footStepClip;
    Clip eatingClip;
    Clip drinkingClip;
    Clip pickUpClip;
    Clip dropClip;
    Clip footStepBeforeClip;
    Clip animalRideClip;
};

}  // namespace fp
