#pragma once
// A flat floor (top at y = 0, 100 x 100) with real physics, and helpers to add boxes and a
// character standing on the floor, for the follow-camera kit and its character controller.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/controls/VirtualInput.h"

namespace fp::test {

class KitWorld : public ::testing::Test {
protected:
    KitWorld() {
        VirtualInput::ResetProcessState();
        PhysicsWorld::Of(scene);
        Box({0, -0.5f, 0}, {100, 1, 100});
    }
    ~KitWorld() override { VirtualInput::ResetProcessState(); }

    Entity& Box(Vector3 position, Vector3 size, Quaternion rotation = Quaternion::Identity()) {
        Entity& box = scene.CreateEntity("Box");
        box.transform().SetPositionAndRotation(position, rotation);
        box.AddComponent<BoxCollider>(size);
        return box;
    }
    // A capsule 2 high and 0.5 round with its feet at `feet`.
    CharacterController& Character(Vector3 feet = {0, 0, 0}) {
        Entity& entity = scene.CreateEntity("Character");
        entity.transform().SetPosition(feet);
        return entity.AddComponent<CharacterController>();
    }
    void Stick(float horizontal, float vertical) {
        VirtualInput::SetAxis(VirtualInput::Axis::Horizontal, horizontal);
        VirtualInput::SetAxis(VirtualInput::Axis::Vertical, vertical);
    }

    Scene scene;
};

}  // namespace fp::test
