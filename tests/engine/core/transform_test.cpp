/*
 * Exercises the entity hierarchy: world and local poses, re-parenting, active state and lookups.
 * The fixture gives each test a scene with a child entity under a parent. Changes go through
 * SetParent, SetActive and the pose setters, and the tests then read derived values such as world
 * position, activeInHierarchy and Path. Vector comparisons use the tolerant operator==, so small
 * rotation errors do not matter.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Scene.h"

namespace fp::test {
namespace {

class TransformTest : public ::testing::Test {
protected:
    Scene scene;
    Entity& parent = scene.CreateEntity("parent");
    // Declared last because it needs both the scene and the parent's transform when it is
    // constructed.
    Entity& child = scene.CreateEntity("child", &parent.transform());
};

TEST_F(TransformTest, ChildWorldPoseComposesParentTranslationRotationAndScale) {
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetEulerAngles({0, 90, 0});
    parent.transform().SetLocalScale({2, 2, 2});
    child.transform().SetLocalPosition({0, 0, 1});
    // Yaw 90 turns forward into right; the parent's scale doubles the offset.
    EXPECT_EQ(child.transform().position(), (Vector3{12, 0, 0}));
    EXPECT_EQ(child.transform().forward(), Vector3::Right());
    EXPECT_EQ(child.transform().InverseTransformPoint({12, 0, 0}), Vector3::Zero());
    // The inverse also undoes the scale: the world offset of 2 becomes the local offset of 1
    // again.
    EXPECT_EQ(parent.transform().InverseTransformPoint(child.transform().position()),
              (Vector3{0, 0, 1}));
    EXPECT_EQ(child.transform().lossyScale(), (Vector3{2, 2, 2}));
}

TEST_F(TransformTest, SettingWorldValuesOnAChildSolvesForLocalOnes) {
    parent.transform().SetPosition({0, 5, 0});
    parent.transform().SetEulerAngles({0, 180, 0});
    // The world offset from the parent is (1, 0, 1); undoing the parent's half turn about Y
    // negates x and z, and the heights cancel.
    child.transform().SetPosition({1, 5, 1});
    EXPECT_EQ(child.transform().localPosition(), (Vector3{-1, 0, -1}));
    child.transform().SetRotation(Quaternion::Identity());
    // Compared by angle because q and -q describe the same rotation, so their components may
    // differ in sign.
    EXPECT_NEAR(Quaternion::Angle(child.transform().localRotation(), Quaternion::Euler(0, 180, 0)),
                0, 1e-3);
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseUnlessAskedNot) {
    parent.transform().SetPosition({3, 0, 0});
    Entity& other = scene.CreateEntity("other");
    other.transform().SetPosition({0, 0, 7});
    child.transform().SetLocalPosition({1, 0, 0});
    child.transform().SetParent(&other.transform());
    // The world position 3 + 1 = 4 survives the move, so the local position under other becomes
    // (4, 0, -7).
    EXPECT_EQ(child.transform().position(), (Vector3{4, 0, 0}));
    EXPECT_EQ(child.parent(), &other);
    // With false the local numbers are kept as they are, and without a parent they now read as the
    // world position.
    child.transform().SetParent(nullptr, false);
    EXPECT_EQ(child.transform().position(), (Vector3{4, 0, -7}));
    // The roots are parent, other and the detached child.
    EXPECT_EQ(scene.roots().size(), 3u);
}

TEST_F(TransformTest, RefusesToParentUnderItsOwnDescendant) {
    // Accepting this would close a loop, and a walk up the parents would never reach null. The
    // call is ignored and both links stay as they were.
    parent.transform().SetParent(&child.transform());
    EXPECT_EQ(child.parent(), &parent);
    EXPECT_EQ(parent.parent(), nullptr);
}

TEST_F(TransformTest, LookAtTurnsForwardTowardsTheTarget) {
    parent.transform().SetPosition({1, 1, 1});
    // The direction is (0, 0, -5), so only its sign along Z decides the result, not its length.
    parent.transform().LookAt(Vector3{1, 1, -4});
    EXPECT_EQ(parent.transform().forward(), Vector3::Back());
    EXPECT_EQ(parent.transform().up(), Vector3::Up());
}

TEST_F(TransformTest, MovingUnderAnInactiveParentDeactivates) {
    struct Probe : Component {
        int enables = 0, disables = 0;
        void OnEnable() override { ++enables; }
        void OnDisable() override { ++disables; }
    };
    Entity& sleeper = scene.CreateEntity("sleeper");
    sleeper.SetActive(false);
    // Adding the probe to an active entity already calls OnEnable once, which is why the count
    // after the round trip is 2 and not 1.
    auto& p = child.AddComponent<Probe>();
    child.transform().SetParent(&sleeper.transform());
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_EQ(p.disables, 1);
    child.transform().SetParent(&parent.transform());
    EXPECT_EQ(p.enables, 2);
}

// The cached activeInHierarchy against the definition (every flag up the chain), after each
// change that can move it: flags high and low in the chain, re-parenting in and out of
// inactive branches.
TEST_F(TransformTest, ActiveInHierarchyFollowsEveryFlagAndParentChange) {
    Entity& leaf = scene.CreateEntity("leaf", &child.transform());
    Entity& sleeper = scene.CreateEntity("sleeper");
    Entity* const all[] = {&parent, &child, &leaf, &sleeper};
    // Recomputes the state from the activeSelf flags alone, so it cannot share a mistake with the
    // cached value.
    auto expected = [](const Entity& e) {
        for (const Entity* a = &e; a != nullptr; a = a->parent()) {
            if (!a->activeSelf()) return false;
        }
        return true;
    };
    // The steps build on each other and their order matters. After step 3 the parent is on again,
    // but the child's own flag still holds child and leaf inactive. In step 10 the leaf moves
    // under an active parent with its own flag off, so it becomes active only in step 11. Step 14
    // must leave the leaf alone, as it now hangs under the detached child.
    const std::function<void()> steps[] = {
        [&] { parent.SetActive(false); },
        [&] { child.SetActive(false); },
        [&] { parent.SetActive(true); },
        [&] { child.SetActive(true); },
        [&] { sleeper.SetActive(false); },
        [&] { child.transform().SetParent(&sleeper.transform()); },
        [&] { sleeper.SetActive(true); },
        [&] { leaf.SetActive(false); },
        [&] { sleeper.SetActive(false); },
        [&] { leaf.transform().SetParent(&parent.transform()); },
        [&] { leaf.SetActive(true); },
        [&] { child.transform().SetParent(nullptr); },
        [&] { leaf.transform().SetParent(&child.transform()); },
        [&] { parent.SetActive(false); },
    };
    int step = 0;
    for (const auto& change : steps) {
        change();
        ++step;
        // All four are checked after each change, since one flag or link can affect a whole branch
        // and must not affect the others.
        for (const Entity* e : all) {
            EXPECT_EQ(e->activeInHierarchy(), expected(*e)) << e->name() << " after step " << step;
        }
    }
}

TEST_F(TransformTest, QueriesByNamePathTagAndType) {
    child.SetTag("Water");
    child.transform().SetParent(&parent.transform());
    Entity& grandchild = scene.CreateEntity("leaf", &child.transform());
    EXPECT_EQ(scene.Find("parent/child/leaf"), &grandchild);
    EXPECT_EQ(scene.Find("leaf"), &grandchild);
    // A search from a transform is relative to it, so the path leaves out the parent's own name,
    // unlike the scene-wide search.
    EXPECT_EQ(parent.transform().Find("child/leaf"), &grandchild.transform());
    EXPECT_EQ(scene.FindWithTag("Water"), &child);
    EXPECT_EQ(grandchild.Path(), "parent/child/leaf");
    parent.SetActive(false);
    EXPECT_EQ(scene.FindWithTag("Water"), nullptr) << "queries see active entities only";
    EXPECT_EQ(scene.Find("leaf"), nullptr);
}

}  // namespace
}  // namespace fp::test
