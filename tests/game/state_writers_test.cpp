// The game's modules describe their own components to the state dump.
#include "engine/inspect/StateWriters.h"

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "game/camera/CameraLocalController.h"
#include "game/gameflow/GameController.h"
#include "game/player/PlayerActions.h"
#include "game/player/PlayerLocalController.h"
#include "game/quests/Quest.h"
#include "game/ui/hud/GameUI.h"

namespace fp {
namespace {

// Each case builds a component without a scene, sets some fields and compares the complete JSON
// object. A field added to, renamed in or dropped from one of these writers therefore has to be
// changed here too, including those left at their defaults.
TEST(GameStateWriters, EachModuleRegistersTheFieldsOfItsComponents) {
    struct Case {
        // Only names the case in a failure message. Write receives the component alone, so the
        // writer is chosen from the object and not from this text.
        const char* type;
        std::function<std::unique_ptr<Component>()> make;
        // The JSON library reads a braced list as an object when every element is a pair starting
        // with a string, and as an array otherwise. That is how pendingThrows becomes an array of
        // objects, and why the empty openGoals list is spelled out as an array.
        nlohmann::json expected;
    };
    const Case cases[] = {
        {"PlayerActions",
         [] {
             auto a = std::make_unique<PlayerActions>();
             a->myState = PlayerState::kAttack;
             a->isOnWater = true;
             a->isInvincible = true;
             a->attackRadius = 2.5f;
             a->currentMagicType = MagicType::kIceBall;
             a->magicDamageValue = 65;
             // The first throw is magic, and its damage of 65.8 is reported as 65, with the
             // fraction dropped. The second has its flag set, so it is reported as a mushroom,
             // with neither its magic type nor a damage.
             a->pendingThrows = {{false, MagicType::kFireball, 65.8f},
                                 {true, MagicType::kFireball, 0}};
             return a;
         },
         {{"state", "attack"},
          {"isOnWater", true},
          {"isInAir", false},
          {"isHighFlying", false},
          {"isFastRun", false},
          {"isControllable", false},
          {"isInvincible", true},
          {"isSecondAttack", false},
          {"attackRadius", 2.5f},
          {"currentMagicType", "kIceBall"},
          {"magicDamageValue", 65.0f},
          {"pendingThrows", {{{"kind", "kFireball"}, {"damage", 65}}, {{"kind", "mushroom"}}}}}},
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
        {"Quest",
         [] {
             auto q = std::make_unique<Quest>();
             // One of three small quests is done, yet openGoals stays empty, because the counters
             // alone do not create goals and none are attached.
             q->myIndex = 4;
             q->completeOnAllMiniQuests = true;
             q->totalMiniQuests = 3;
             q->completedMiniQuests = 1;
             return q;
         },
         {{"myIndex", 4},
          {"completeOnAllMiniQuests", true},
          {"totalMiniQuests", 3},
          {"completedMiniQuests", 1},
          {"openGoals", nlohmann::json::array()}}},
        {"CameraLocalController",
         [] { return std::make_unique<CameraLocalController>(); },
         {{"state", "none"}, {"isReverting", false}}},
        {"GameUI",
         [] { return std::make_unique<GameUI>(); },
         // Without its widgets the HUD reports no meters rather than made-up values.
         {{"health", nullptr},
          {"hunger", nullptr},
          {"thirst", nullptr},
          {"stamina", nullptr},
          {"eatProgress", nullptr},
          {"levelProgress", nullptr},
          {"level", -1},
          {"points", nullptr},
          {"currentScore", 0},
          {"currentKills", 0},
          {"hasPlayer", false},
          {"isGameOver", false},
          {"scoresStored", false},
          {"isDrinking", false},
          {"isDrinkHeld", false},
          {"isEatButtonPressed", false},
          {"canRunFast", false},
          {"isInGamePanelShowing", false},
          {"isDrinkingEnabled", true},
          {"isEatingEnabled", true}}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<Component> component = c.make();
        // Starts as an empty object, so a writer that adds nothing leaves {} and fails, since each
        // case expects at least two fields.
        nlohmann::json out = nlohmann::json::object();
        StateWriters::Write(*component, out);
        EXPECT_EQ(out, c.expected) << c.type;
    }
}

}  // namespace
}  // namespace fp
