// The game's modules describe their own components to the state dump.
#include "engine/inspect/StateWriters.h"

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "game/camera/CameraLocalController.h"
#include "game/gameflow/GameController.h"
#include "game/player/PlayerActions.h"
#include "game/player/PlayerLocalController.h"
#include "game/ui/hud/GameUI.h"

namespace fp {
namespace {

TEST(GameStateWriters, EachModuleRegistersTheFieldsOfItsComponents) {
    struct Case {
        const char* type;
        std::function<std::unique_ptr<Component>()> make;
        nlohmann::json expected;
    };
    const Case cases[] = {
        {"PlayerActions",
         [] {
             auto a = std::make_unique<PlayerActions>();
             a->myState = PlayerState::kRun;
             a->isOnWater = true;
             return a;
         },
         {{"state", "run"},
          {"isOnWater", true},
          {"isInAir", false},
          {"isHighFlying", false},
          {"isFastRun", false},
          {"isControllable", false}}},
        {"PlayerLocalController",
         [] {
             auto c = std::make_unique<PlayerLocalController>();
             c->myHealth = 517;
             c->damageValue = 109;
             return c;
         },
         {{"myHealth", 517}, {"damageValue", 109}}},
        {"GameController",
         [] {
             auto g = std::make_unique<GameController>();
             g->isGameActive = true;
             return g;
         },
         {{"isGameActive", true}, {"isUsingControls", false}}},
        {"CameraLocalController",
         [] { return std::make_unique<CameraLocalController>(); },
         {{"state", "none"}, {"isReverting", false}}},
        {"GameUI",
         [] {
             auto h = std::make_unique<GameUI>();
             h->health = 260;
             h->healthDisplay = 200;
             h->stamina = 10;
             return h;
         },
         {{"health", 260.0f}, {"healthDisplay", 200.0f}, {"stamina", 10.0f}}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<Component> component = c.make();
        nlohmann::json out = nlohmann::json::object();
        StateWriters::Write(*component, out);
        EXPECT_EQ(out, c.expected) << c.type;
    }
}

}  // namespace
}  // namespace fp
