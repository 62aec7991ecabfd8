/*
 * Remembers entered eat zones in order of entry, newest at the end. Zones can vanish without an
 * exit, so the queries skip entries whose collider or entity is gone, and the next Enter removes
 * them.
 */
#include "game/player/EatZones.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/physics/Collider.h"

namespace fp {

void EatZones::Enter(Collider& zone, Kind kind) {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [this](const Entry& e) { return !Live(e); }),
                   entries_.end());
    // Duplicates are kept on purpose: a zone entered twice stays in reach until its second Exit.
    entries_.push_back({Ref<Collider>(zone), Ref<Entity>(zone.entity()), kind});
}

bool EatZones::Exit(const Collider& zone) {
    // The last entry: an overlap counted twice is left twice.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        if (it->zone.Get() != &zone) continue;
        // A reverse iterator's base() lies one element further on, so stepping once before
        // converting makes erase hit the matched entry.
        entries_.erase(std::next(it).base());
        return true;
    }
    return false;
}

void EatZones::Forget(const Entity& meal) {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [&meal](const Entry& e) { return e.entity.Get() == &meal; }),
                   entries_.end());
}

// Searches from the newest entry back, so after leaving one zone the previous live one of that
// kind is offered again.
Entity* EatZones::Latest(Kind kind) const {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        if (it->kind == kind && Live(*it)) return it->entity.Get();
    }
    return nullptr;
}

bool EatZones::Empty() const {
    return std::none_of(entries_.begin(), entries_.end(),
                        [this](const Entry& e) { return Live(e); });
}

bool EatZones::Live(const Entry& entry) const {
    return entry.zone && entry.entity;
}

}  // namespace fp
