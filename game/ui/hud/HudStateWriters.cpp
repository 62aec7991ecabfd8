// What a state dump records of the HUD: the meters it shows.
#include "engine/inspect/StateWriters.h"
#include "game/ui/hud/GameUI.h"

namespace fp {
namespace {

const StateWriter<GameUI> hud([](const GameUI& h, nlohmann::json& out) {
    out["health"] = h.health;
    out["healthDisplay"] = h.healthDisplay;
    out["stamina"] = h.stamina;
});

}  // namespace
}  // namespace fp
