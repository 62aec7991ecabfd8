/*
 * Builds a playable animal onto a player entity that already exists, and can later give it another
 * body. SetupPlayer runs the whole sequence; EditCharacter repeats only the body step. Both reach
 * SetupCharacterModel, which records the new body in `model` and `characterName`, so the next swap
 * knows what to destroy. The PlayerModelDetails found on the body drives the rest: capsule size,
 * renderers to paint and abilities. When it is missing, those steps are skipped and the player
 * still gets its controls.
 */
#include "game/gameflow/PlayerInitializor.h"

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedBodyRenderer.h"
#include "game/audio/PlayerSoundPlayer.h"
#include "game/camera/CameraLocalController.h"
#include "game/gameflow/GameController.h"
#include "game/player/PlayerActionDetails.h"
#include "game/player/PlayerActions.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerLocalController.h"
#include "game/player/PlayerModelDetails.h"
#include "engine/ui/Button.h"
#include "game/ui/hud/GameUI.h"

namespace fp {

void PlayerInitializor::SetupPlayer(const Template& characterTemplate,
                                    std::shared_ptr<Texture> tatooTexture,
                                    std::shared_ptr<Material> tatooMat, Vector2 offset, int damage,
                                    int healthValue, bool weapon) {
    // Copied into the field here because the parameter is moved away a few lines below.
    tatoo = tatooTexture;
    tatooOffset = offset;
    damageValue = damage;
    health = healthValue;
    showWeapon = weapon;
    InitializeCharacter(characterTemplate, std::move(tatooTexture), std::move(tatooMat), offset);

    auto& coordinator = entity().AddComponent<PlayerLocalController>();
    coordinator.RegisterControllerEvents();
    PlayerController* hub = GetComponent<PlayerController>();
    if (!hub) Log::Error("player ", entity().name(), " has no PlayerController; it cannot be played");
    // The closures hold a Ref and test it on each call, so a coordinator event that arrives
    // without a live hub is dropped.
    const Ref<PlayerController> hubRef(hub);
    coordinator.OnShowDrinkButton = [hubRef](bool show) {
        if (hubRef && !hubRef->OnShowDrinkButton.Empty()) hubRef->OnShowDrinkButton(show);
    };
    coordinator.OnShowEatButton = [hubRef](bool show) {
        if (hubRef && !hubRef->OnShowEatButton.Empty()) hubRef->OnShowEatButton(show);
    };
    coordinator.OnUpdateHealth = [hubRef](int damageTaken) {
        if (hubRef && !hubRef->OnUpdateHealth.Empty()) hubRef->OnUpdateHealth(damageTaken);
    };
    // The forwarders are set before this call, so an event raised while the hub initialises
    // already has a way through.
    if (hub) hub->Init(damage, healthValue, weapon);

    StartOpeningFlight(hub);

    // Made a sibling of the player, so that the player's own movement does not carry it along.
    if (homeTransform) homeTransform->SetParent(transform().parent(), true);

    GameController* game = GameController::SharedController();
    if (GameUI* hud = game ? game->gameUI.Get() : nullptr; hud && hub) hud->AssignPlayer(hub, "");
}

// Movement is initialised by the completion callback, not by SetupPlayer: the rig receives the
// callback, or it runs here at once. With a null hub the callback does nothing.
void PlayerInitializor::StartOpeningFlight(PlayerController* hub) {
    const Ref<PlayerController> hubRef(hub);
    auto onComplete = [hubRef] {
        if (hubRef) hubRef->InitMovement();
    };
    Camera* camera = Camera::Main(scene());
    auto* rig = camera ? camera->entity().GetComponent<CameraLocalController>() : nullptr;
    if (rig && lookAtTarget) {
        rig->Init(transform(), *lookAtTarget, 1, std::move(onComplete));
    } else {
        // Without a camera rig there is no flight to wait for; the animal must still be playable.
        onComplete();
    }
}

void PlayerInitializor::InitializeCharacter(const Template& characterTemplate,
                                            std::shared_ptr<Texture> tatooTexture,
                                            std::shared_ptr<Material> tatooMat, Vector2 offset) {
    PlayerModelDetails* details = SetupCharacterModel(characterTemplate);
    if (!details || !tatooMat) return;
    // A copy takes the texture and offset, so the material the caller shares keeps its own values.
    Material paint(*tatooMat);
    paint.mainTexture = std::move(tatooTexture);
    paint.mainTextureOffset = offset;
    PaintTatoo(*details, paint);
}

// The tattoo goes in as an extra material at the end of each list, which leaves the body's own
// materials at their indices: a renderer with two materials gets the tattoo as its third.
void PlayerInitializor::PaintTatoo(PlayerModelDetails& details, const Material& tatooMat) const {
    for (const Ref<SkinnedBodyRenderer>& renderer : details.myRenderers) {
        if (!renderer) continue;
        Renderer::MaterialList passes = renderer->materials();
        // Each renderer its own instance: a later change to one body part's tattoo stays there.
        passes.push_back(std::make_shared<Material>(tatooMat));
        renderer->SetMaterials(std::move(passes));
    }
}

PlayerModelDetails* PlayerInitializor::SetupCharacterModel(const Template& characterTemplate) {
    Entity& body = scene().Instantiate(characterTemplate, &transform());
    // Zeroed so that the body sits exactly on the player entity, whatever offset or rotation the
    // template carries.
    body.transform().SetLocalPosition(Vector3::Zero());
    body.transform().SetLocalEulerAngles(Vector3::Zero());
    // Recorded before the details are checked, so that even a body without them can be found and
    // destroyed by the next EditCharacter.
    model = body;
    characterName = characterTemplate.name;

    auto* details = body.GetComponent<PlayerModelDetails>();
    if (!details) {
        Log::Warning("character body ", characterTemplate.name, " has no PlayerModelDetails");
        return nullptr;
    }
    // The capsule belongs to the player entity and outlives each body, so it has to be refitted
    // after every swap.
    if (auto* capsule = GetComponent<CapsuleCollider>()) {
        capsule->SetCenter(details->colliderCenter);
        capsule->SetRadius(details->colliderRadius);
        capsule->SetHeight(details->colliderHeight);
        capsule->SetDirection(details->colliderAxis);
    }
    return details;
}

// The order matters: actions are stopped and unhooked while the old body still exists, then the
// body is replaced, and actions are bound to the new one before they run again. Health, damage and
// the tattoo fields keep their values from SetupPlayer.
void PlayerInitializor::EditCharacter(const Template& characterTemplate) {
    PlayerActions* actions = GetComponent<PlayerActions>();
    if (actions) {
        actions->SetEnabled(false);
        actions->RemoveAnimatorGenericEvents();
    }
    if (model) scene().Destroy(*model);

    PlayerModelDetails* details = SetupCharacterModel(characterTemplate);
    if (details) {
        GameController* game = GameController::SharedController();
        if (GameUI* hud = game ? game->gameUI.Get() : nullptr; hud && hud->highFlyButton) {
            hud->highFlyButton->entity().SetActive(details->canHighFly);
        }
        if (actions) actions->InitModelItems(*details);
    }
    // Even a malformed body must not leave the player frozen.
    if (actions) actions->SetEnabled(true);
    if (auto* sounds = GetComponent<PlayerSoundPlayer>()) {
        // The old body is gone by then, so the new one's running sound is the one taken.
        sounds->Invoke("CheckRunningSound", 0.2f, &PlayerSoundPlayer::CheckRunningSound);
        auto* timings = GetComponentInChildren<PlayerActionDetails>(true);
        // A body without details passes a null clip, and a player without timings an interval of
        // 0, so the call is made in every case.
        sounds->CheckRideSound(details ? details->animalRideClip : nullptr,
                               timings ? timings->rideSoundInterval : 0);
    }
}

}  // namespace fp
