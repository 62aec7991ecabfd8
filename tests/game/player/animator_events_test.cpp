/*
 * Sends clip event names to a model as messages and checks which of the component's event lists
 * each one raises.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "game/player/AnimatorEvents.h"

namespace fp::test {
namespace {

// Clip events arrive as messages by name; each must reach its own list and no other.
TEST(PlayerAnimatorEvents, ClipEventsRaiseTheirLists) {
    Scene scene;
    Entity& model = scene.CreateEntity("Model");
    auto& events = model.AddComponent<AnimatorEvents>();
    std::vector<std::string> raised;
    const std::vector<std::pair<std::string, Event<void()>*>> lists = {
        {"Throw", &events.OnThrow},           {"AttackComplete", &events.OnAttackComplete},
        {"DeathComplete", &events.OnDeathComplete}, {"JumpComplete", &events.OnJumpComplete},
        {"EatComplete", &events.OnEatComplete}, {"Walk", &events.OnWalkStep},
        {"Run", &events.OnRunStep},           {"WalkBefore", &events.OnWalkBeforeStep},
        {"RunBefore", &events.OnRunBeforeStep},
    };
    for (const auto& [name, list] : lists) {
        // The init-capture gives each handler its own copy of the name, since C++17 does not let a
        // lambda capture a structured binding directly.
        list->Add([&raised, name = name] { raised.push_back(name); });
    }
    for (const auto& [name, list] : lists) {
        raised.clear();
        EXPECT_TRUE(model.SendMessage(name));
        // Comparing the whole vector also catches a list raised twice or a second list raised
        // along with it.
        EXPECT_EQ(raised, std::vector<std::string>{name});
    }
    raised.clear();
    // This message is accepted, so SendMessage returns true, yet it raises none of the nine lists.
    EXPECT_TRUE(model.SendMessage("PlayAudio"));
    EXPECT_TRUE(raised.empty());
}

}  // namespace
}  // namespace fp::test
