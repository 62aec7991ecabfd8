/*
 * Exercises the player's hub alone in a small scene, with lambdas in the place of the components
 * that normally subscribe. Commands must pass their arguments on to their own event, queries must
 * return an answer from their subscribers, and a port must report completion after a delay. Most
 * subscribers write a line into the shared `calls` list, which the tests compare with what they
 * expect. Only the port tests need scene time to advance; the other calls answer immediately.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "game/player/PlayerController.h"

namespace fp::test {
namespace {

class PlayerControllerTest : public ::testing::Test {
protected:
    // Declared first because the two references below are initialised from it, in declaration
    // order.
    Scene scene;
    Entity& player = scene.CreateEntity("Player");
    PlayerController& hub = player.AddComponent<PlayerController>();
    std::vector<std::string> calls;
};

// With nobody listening a query must still return something. False means no fast run, no drinking
// and, even for 1000 damage, no death.
TEST_F(PlayerControllerTest, QueriesAnswerFalseWithoutSubscribers) {
    EXPECT_FALSE(hub.CanFastRun(true));
    EXPECT_FALSE(hub.CanDrink(true));
    EXPECT_FALSE(hub.ApplyDamage(1000));
}

TEST_F(PlayerControllerTest, QueriesAnswerTheLastSubscriber) {
    // The two subscribers give opposite answers, so the result shows whose counts: for true the
    // first says true and the second false, and the hub must say false.
    hub.OnSetFastRun.Add([](bool flag) { return flag; });
    hub.OnSetFastRun.Add([](bool flag) { return !flag; });
    EXPECT_FALSE(hub.CanFastRun(true));
    EXPECT_TRUE(hub.CanFastRun(false));

    // Answers true from 260 upwards, so 100 and exactly 260 show that the amount reaches the
    // subscriber.
    hub.OnApplyDamage.Add([](int damage) { return damage >= 260; });
    EXPECT_FALSE(hub.ApplyDamage(100));
    EXPECT_TRUE(hub.ApplyDamage(260));

    hub.OnSetDrink.Add([](bool flag) { return flag; });
    EXPECT_TRUE(hub.CanDrink(true));
}

// Every command must reach its own event with its own arguments, and only that event.
TEST_F(PlayerControllerTest, CommandsRaiseTheirEvents) {
    Entity& target = scene.CreateEntity("Wolf");
    // Subscribers capture with [=] and so hold their own copy of this helper; the copy still
    // writes to the fixture's list through `this`.
    auto note = [this](std::string what) { calls.push_back(std::move(what)); };
    hub.OnInit.Add([=](int d, int h, bool w) {
        note("Init " + std::to_string(d) + " " + std::to_string(h) + " " + std::to_string(w));
    });
    hub.OnInitMovement.Add([=] { note("InitMovement"); });
    hub.OnAttack.Add([=] { note("Attack"); });
    hub.OnJump.Add([=] { note("Jump"); });
    hub.OnEatStart.Add([=] { note("EatStart"); });
    hub.OnEatEnd.Add([=](bool eaten) { note(std::string("EatEnd ") + (eaten ? "eaten" : "kept")); });
    hub.OnDrinkStart.Add([=] { note("DrinkStart"); });
    hub.OnDrinkEnd.Add([=] { note("DrinkEnd"); });
    hub.OnDeath.Add([=] { note("Death"); });
    // The cast cuts off the fraction to keep the expected text simple. The health event does the
    // same, which is why 78.9 is expected as 78.
    hub.OnApplyMagic.Add([=](MagicType type, float damage) {
        note("Magic " + Name(type) + " " + std::to_string(static_cast<int>(damage)));
    });
    hub.OnReceiveReward.Add([=](int points, const std::string& name) {
        note("Reward " + std::to_string(points) + " " + name);
    });
    hub.OnLookAt.Add([=](Transform& t) { note("LookAt " + t.entity().name()); });
    hub.OnStopLookAt.Add([=] { note("StopLookAt"); });
    hub.OnIncreaseHealth.Add([=](float health) { note("Health " + std::to_string(static_cast<int>(health))); });
    hub.OnUnlockWeapon.Add([=] { note("UnlockWeapon"); });
    hub.OnLaunchMushroom.Add([=] { note("Mushroom"); });
    hub.OnStartHighFly.Add([=] { note("StartHighFly"); });
    hub.OnEndHighFly.Add([=] { note("EndHighFly"); });

    const std::vector<std::pair<std::function<void()>, std::string>> cases = {
        {[&] { hub.Init(55, 260, true); }, "Init 55 260 1"},
        {[&] { hub.InitMovement(); }, "InitMovement"},
        {[&] { hub.Attack(); }, "Attack"},
        {[&] { hub.Jump(); }, "Jump"},
        {[&] { hub.EatStart(); }, "EatStart"},
        {[&] { hub.EatEnd(true); }, "EatEnd eaten"},
        {[&] { hub.EatEnd(false); }, "EatEnd kept"},
        {[&] { hub.DrinkStart(); }, "DrinkStart"},
        {[&] { hub.DrinkEnd(); }, "DrinkEnd"},
        {[&] { hub.Die(); }, "Death"},
        {[&] { hub.ApplyMagic(MagicType::kIceBall, 65); }, "Magic kIceBall 65"},
        {[&] { hub.ReceiveReward(30, "Wolf"); }, "Reward 30 Wolf"},
        {[&] { hub.LookAt(target.transform()); }, "LookAt Wolf"},
        {[&] { hub.StopLookAt(); }, "StopLookAt"},
        {[&] { hub.IncreaseHealth(78.9f); }, "Health 78"},
        {[&] { hub.UnlockWeapon(); }, "UnlockWeapon"},
        {[&] { hub.LaunchMushroom(); }, "Mushroom"},
        {[&] { hub.StartHighFly(); }, "StartHighFly"},
        {[&] { hub.EndHighFly(); }, "EndHighFly"},
    };
    // Comparing the whole list with a single entry catches a missing event, a wrong argument and
    // an extra event alike.
    for (const auto& [command, expected] : cases) {
        calls.clear();
        command();
        EXPECT_EQ(calls, std::vector<std::string>{expected});
    }
}

TEST_F(PlayerControllerTest, PortCompletesOneSecondLaterWithoutAPortSubscriber) {
    hub.OnPortComplete.Add([this] { calls.push_back("complete"); });
    hub.Port({10, 0, 5});
    // The checks at 0.9 and 1.1 seconds bracket the one-second delay without depending on the
    // exact frame in which it ends.
    scene.Advance(0.9f);
    EXPECT_TRUE(calls.empty());
    scene.Advance(0.2f);
    EXPECT_EQ(calls, std::vector<std::string>{"complete"});
}

TEST_F(PlayerControllerTest, PortRaisesThePositionAtOnceAndEachPortCompletes) {
    std::vector<Vector3> ports;
    hub.OnPort.Add([&](Vector3 pos) { ports.push_back(pos); });
    hub.OnPortComplete.Add([this] { calls.push_back("complete"); });
    // Ports at 0 and 0.5 seconds are due at about 1 and 1.5. The checks at 1.1 and 1.6 must find
    // one and then two completions, so a new port neither cancels nor merges with a pending one.
    hub.Port({1, 2, 3});
    scene.Advance(0.5f);
    hub.Port({4, 5, 6});
    EXPECT_EQ(ports, (std::vector<Vector3>{{1, 2, 3}, {4, 5, 6}}));
    scene.Advance(0.6f);
    EXPECT_EQ(calls.size(), 1u);
    scene.Advance(0.5f);
    EXPECT_EQ(calls.size(), 2u);
}

}  // namespace
}  // namespace fp::test
