/*
 * Exercises a registry of components that is changed while it is being walked. Entities and
 * components belong to a scene, and the registry only lists them, leaving out those that are
 * disabled or destroyed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Scene.h"

namespace fp::test {
namespace {

struct Driven : Component {
    int visits = 0;
};

TEST(ComponentRegistryTest, WalksLiveEnabledComponentsOverASnapshot) {
    Scene scene;
    ComponentRegistry<Driven> registry;
    auto& a = scene.CreateEntity("a").AddComponent<Driven>();
    auto& b = scene.CreateEntity("b").AddComponent<Driven>();
    auto& c = scene.CreateEntity("c").AddComponent<Driven>();
    registry.Add(a);
    registry.Add(a);  // once only
    registry.Add(b);
    registry.Add(c);

    // Removing a later one during the walk does not cut this walk short, nor crash.
    registry.ForEachLive([&](Driven& d) {
        ++d.visits;
        // The walk has only reached the first component here, so the third is removed before its
        // turn, yet it is still visited once.
        if (&d == &a) registry.Remove(c);
    });
    EXPECT_EQ(a.visits, 1);
    EXPECT_EQ(c.visits, 1);
    b.SetEnabled(false);
    scene.Destroy(a.entity());
    // Destruction takes effect when the frame ends, so a step is needed before looking.
    scene.Step(1);
    EXPECT_TRUE(registry.Live().empty()) << "a is gone, b is disabled, c was removed";
}

TEST(ComponentRegistryTest, WhatJoinsDuringAWalkIsVisitedFromTheNextWalkInJoiningOrder) {
    Scene scene;
    ComponentRegistry<Driven> registry;
    std::vector<Driven*> joiners;
    for (int i = 0; i < 20; ++i) joiners.push_back(&scene.CreateEntity("j").AddComponent<Driven>());
    auto& first = scene.CreateEntity("first").AddComponent<Driven>();
    registry.Add(first);
    registry.ForEachLive([&](Driven&) {
        // Twenty additions arrive while the single registered component is being visited.
        for (Driven* joiner : joiners) registry.Add(*joiner);  // grows the list under the walk
        registry.Remove(first);
        registry.Add(first);  // leaves and joins again: now last
    });
    for (Driven* joiner : joiners) EXPECT_EQ(joiner->visits, 0);
    std::vector<Driven*> expected = joiners;
    expected.push_back(&first);
    // Leaving gave up the first place, so the component that rejoined comes after the twenty
    // joiners.
    EXPECT_EQ(registry.Live(), expected);
}

}  // namespace
}  // namespace fp::test
