#pragma once
// Turns a freshly spawned, bodiless player into the playable animal: builds the chosen body
// under it, fits the capsule to the body, paints the tattoo over every renderer, adds and wires
// the coordinator, initialises the player through the hub, starts the camera's opening flight
// and hands the player to the HUD. Riding swaps the body without rebuilding the rest.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector2.h"

namespace fp {

class Material;
class PlayerController;
class PlayerModelDetails;
class Texture;

class PlayerInitializor : public Component {
public:
    // --- Authored on the player template ---
    Ref<Transform> lookAtTarget;   // what the camera looks at during its opening flight
    Ref<Transform> homeTransform;  // left behind where the player spawned

    // Once per game, right after the player is spawned.
    void SetupPlayer(const Template& characterTemplate, std::shared_ptr<Texture> tatoo,
                     std::shared_ptr<Material> tatooMat, Vector2 tatooOffset, int damageValue,
                     int health, bool showWeapon);
    // Riding a tamed animal: its riding body, without a tattoo.
    void EditCharacter(const Template& characterTemplate);
    void InitializeCharacter(const Template& characterTemplate, std::shared_ptr<Texture> tatoo,
                             std::shared_ptr<Material> tatooMat, Vector2 tatooOffset);
    // Null when the body lacks its details (then the collider is left as it was).
    PlayerModelDetails* SetupCharacterModel(const Template& characterTemplate);

    // --- What the player was dressed with ---
    std::string characterName;  // the current body's template
    Ref<Entity> model;          // the current body
    std::shared_ptr<Texture> tatoo;
    Vector2 tatooOffset{0, 0};
    int damageValue = 0;
    int health = 0;
    bool showWeapon = false;

private:
    void PaintTatoo(PlayerModelDetails& details, const Material& tatooMat) const;
    void StartOpeningFlight(PlayerController* hub);
};

}  // namespace fp
