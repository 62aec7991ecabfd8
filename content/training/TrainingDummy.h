#pragma once
// A straw dummy on a post that takes the player's bites, spells and blasts the way a creature
// will: through PlayerPrey. It sways at every hit, falls at zero health and can then be eaten;
// a fallen or eaten dummy stands up again at full health after a while, so a player can keep
// practising. Creatures replace it in the world once they exist.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/core/math/Color.h"
#include "game/player/PlayerPrey.h"

namespace fp {
class Collider;
class Entity;
class Material;
}  // namespace fp

namespace fp::content {

class TrainingDummy : public Component, public PlayerPrey {
public:
    static constexpr const char* kStandUp = "StandUp";

    // Damage of 0 or less changes nothing; a fallen dummy takes no more.
    void ApplyDamage(int damage) override;
    // Only a fallen dummy can be eaten.
    void Eaten() override;
    void StandUp();

    bool IsDown() const { return isDown; }

    // Authored.
    int maxHealth = 1500;
    float reviveTime = 6;  // seconds after falling or being eaten
    Ref<Entity> figure;    // the part that sways and falls
    Ref<Collider> bodyCollider;
    Ref<Collider> eatZone;  // trigger, on while fallen
    std::shared_ptr<Material> strawMat;

    // Counts for the state dump and the tests.
    int health = 0;
    int hitCount = 0;
    int lastDamage = 0;
    int totalDamage = 0;
    int timesEaten = 0;
    bool isDown = false;
    bool isEaten = false;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void FallDown();
    void SetStanding(bool standing);

    float swayTime = -1;  // seconds since the last hit; negative while still
    float fallAngle = 0;  // degrees the figure leans, eased towards its target
    Color strawColor;
};

// The dummy as the world places it: root on the "Enemy" layer with a solid box and the eat zone.
Template TrainingDummyTemplate();

}  // namespace fp::content
