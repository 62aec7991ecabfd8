#pragma once
// The eat zones the player's body stands in. The player may stand in two at once (two kills, a
// kill and berries): leaving one must keep the meal of the other in reach, so every zone entered
// is kept until it is left or its meal is eaten.
#include <vector>

#include "engine/core/Object.h"

namespace fp {

class Collider;
class Entity;

class EatZones {
public:
    enum class Kind { kPrey, kFood };

    void Enter(Collider& zone, Kind kind);
    // Answers whether the zone was one of those entered.
    bool Exit(const Collider& zone);
    // Every zone of the meal's entity: it is gone even if its colliders stay a moment longer.
    void Forget(const Entity& meal);
    // The entity of the latest zone of the kind still entered, or null.
    Entity* Latest(Kind kind) const;
    // Zones that are gone without an exit count no longer.
    bool Empty() const;

private:
    struct Entry {
        Ref<Collider> zone;
        Ref<Entity> entity;
        Kind kind;
    };
    bool Live(const Entry& entry) const;

    std::vector<Entry> entries_;
};

}  // namespace fp
