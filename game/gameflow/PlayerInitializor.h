#pragma once
// Turns a freshly spawned player into the playable animal. For now it builds the chosen body
// under the player and keeps what it was given; fitting the collider, the tattoo passes, the
// coordinator and the camera come with the player assembly work.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector2.h"

namespace fp {

class Texture;
class Material;

class PlayerInitializor : public Component {
public:
    Ref<Transform> lookAtTarget;
    Ref<Transform> homeTransform;

    void SetupPlayer(const Template& characterTemplate, std::shared_ptr<Texture> tatoo,
                     std::shared_ptr<Material> tatooMat, Vector2 tatooOffset, int damageValue,
                     int health, bool showWeapon);
    void EditCharacter(const Template& characterTemplate);

    // What the last SetupPlayer received.
    std::string characterName;
    std::shared_ptr<Texture> tatoo;
    Vector2 tatooOffset{0, 0};
    int damageValue = 0;
    int health = 0;
    bool showWeapon = false;
    Ref<Entity> model;

private:
    Entity& SetupCharacterModel(const Template& characterTemplate);
};

}  // namespace fp
