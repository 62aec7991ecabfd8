// What a state dump records of the companions: the mate's and each tamed animal's state and
// whom they go after, and how far each shelter stands.
#include "engine/core/Entity.h"
#include "engine/inspect/StateWriters.h"
#include "game/companions/Mate.h"
#include "game/companions/RideAskPopup.h"
#include "game/companions/Shelter.h"
#include "game/companions/TamedAnimal.h"
#include "game/companions/TamedAnimalArea.h"
#include "game/gameflow/MyDataController.h"

namespace fp {
namespace {

// Having no transform is written as JSON null, which keeps it distinct from an entity whose name
// is empty.
nlohmann::json NameOf(const Transform* transform) {
    return transform ? nlohmann::json(transform->entity().name()) : nlohmann::json(nullptr);
}

const StateWriter<Mate> mate([](const Mate& m, nlohmann::json& out) {
    out["state"] = ToString(m.state());
    out["canFollow"] = m.canFollow;
    out["following"] = NameOf(m.playerTransform.Get());
    // This comes from the saved progress, not from the mate: MateFound records the find, while
    // canFollow is set by Activate, so the two can differ.
    out["found"] = MyDataController::IsMateFound();
});

const StateWriter<TamedAnimal> tamed([](const TamedAnimal& a, nlohmann::json& out) {
    out["number"] = a.number;
    out["state"] = ToString(a.state());
    out["target"] = NameOf(a.target());
    // Both unlock flags are looked up by number, so two animals sharing a number report the same
    // values.
    out["tamed"] = MyDataController::IsTamedAnimalUnlocked(a.number);
    out["ridingUnlocked"] = MyDataController::IsTamedAnimalRidingUnlocked(a.number);
    out["rideGoal"] = a.rideGoal;
});

const StateWriter<TamedAnimalArea> area([](const TamedAnimalArea& a, nlohmann::json& out) {
    out["hasSeenTargetFood"] = a.hasSeenTargetFood;
});

const StateWriter<Shelter> shelter([](const Shelter& s, nlohmann::json& out) {
    out["shelterNumber"] = s.shelterNumber;
    out["pieces"] = s.Pieces().size();
    // Read together with the total above: 2 raised of 5 pieces is a shelter partly built.
    out["raised"] = s.RaisedPieces();
    out["unlocked"] = MyDataController::IsShelterUnlocked(s.shelterNumber);
});

const StateWriter<RideAskPopup> ask([](const RideAskPopup& p, nlohmann::json& out) {
    // The popup counts as asking for as long as it holds an action.
    out["asking"] = p.HasAction();
});

}  // namespace
}  // namespace fp
