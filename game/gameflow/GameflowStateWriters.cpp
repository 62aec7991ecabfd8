// What a state dump records of the game flow: whether a game runs and takes the controls.
#include "engine/inspect/StateWriters.h"
#include "game/gameflow/GameController.h"

namespace fp {
namespace {

const StateWriter<GameController> controller([](const GameController& g, nlohmann::json& out) {
    out["isGameActive"] = g.isGameActive;
    out["isUsingControls"] = g.isUsingControls;
});

}  // namespace
}  // namespace fp
