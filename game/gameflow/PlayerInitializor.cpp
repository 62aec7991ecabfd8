#include "game/gameflow/PlayerInitializor.h"

#include "engine/core/Scene.h"

namespace fp {

void PlayerInitializor::SetupPlayer(const Template& characterTemplate, std::shared_ptr<Texture> tatooTexture,
                                    std::shared_ptr<Material>, Vector2 offset, int damage,
                                    int healthValue, bool weapon) {
    SetupCharacterModel(characterTemplate);
    tatoo = std::move(tatooTexture);
    tatooOffset = offset;
    damageValue = damage;
    health = healthValue;
    showWeapon = weapon;
}

void PlayerInitializor::EditCharacter(const Template& characterTemplate) {
    if (model) scene().Destroy(*model);
    SetupCharacterModel(characterTemplate);
}

Entity& PlayerInitializor::SetupCharacterModel(const Template& characterTemplate) {
    Entity& body = scene().Instantiate(characterTemplate, &transform());
    body.transform().SetLocalPosition(Vector3::Zero());
    body.transform().SetLocalEulerAngles(Vector3::Zero());
    model = Ref<Entity>(body);
    characterName = characterTemplate.name;
    return body;
}

}  // namespace fp
