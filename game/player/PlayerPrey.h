#pragma once
// What the player's attacks and meals ask of a creature. The creature's public face implements
// it; the player's coordinator finds it on the entity an attack or an eat zone reports, so the
// player needs nothing else of the creatures.
namespace fp {

class PlayerPrey {
public:
    virtual ~PlayerPrey() = default;

    virtual void ApplyDamage(int damage) = 0;
    virtual void Eaten() = 0;
};

}  // namespace fp
