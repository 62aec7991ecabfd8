#pragma once
// What the player's coordinator asks of the world objects its body touches, found by tag on the
// touched entity (a tamed animal's areas: on their parent). Each object's component implements
// its interface (the pickups, companions and taming work fill those in); an object without one
// is left alone.
namespace fp {

class Transform;

// A food item: the meal in its eat zone completed.
class PlayerFood {
public:
    virtual ~PlayerFood() = default;
    virtual void Eaten() = 0;
};

// The weapon and the collectables ("Weapon", "Collectable").
class PlayerPickup {
public:
    virtual ~PlayerPickup() = default;
    virtual void PickUp() = 0;
};

// A magic item that unlocks a recipe ("CollectableMagicItem").
class PlayerMagicItem {
public:
    virtual ~PlayerMagicItem() = default;
    virtual void Collect() = 0;
};

// A bonfire ("Bonfire"); lighting it again does nothing.
class PlayerBonfire {
public:
    virtual ~PlayerBonfire() = default;
    virtual void LightUp() = 0;
};

// A log that builds shelters ("Log", on contact).
class PlayerLog {
public:
    virtual ~PlayerLog() = default;
    virtual void Touch() = 0;
};

// A tamed animal, through its areas ("TamedAnimalArea", "TamedAnimalRideArea").
class PlayerTameable {
public:
    virtual ~PlayerTameable() = default;
    virtual void ShowMushroomMessage() = 0;
    virtual void AskForRide() = 0;
};

// The player's mate ("Mate", on contact).
class PlayerMate {
public:
    virtual ~PlayerMate() = default;
    // True only the first time the mate is found.
    virtual bool MateFound(Transform& player) = 0;
    virtual void Setup(bool canRaycast) = 0;
    // Takes the player to follow, allows following and starts it.
    virtual void FollowPlayer(Transform& player) = 0;
};

}  // namespace fp
