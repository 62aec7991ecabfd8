#pragma once
// A flat world for thrown objects: a ground slab whose top is y = 0, a thrower standing at the
// origin facing +z with a throw point, and builders for a spell ball and a mushroom made the way
// the content makes them (box collider off, kinematic body, a flying and an explosion effect).
#include <gtest/gtest.h>

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/effects/MagicBall.h"
#include "game/effects/Projectile.h"

namespace fp::test {

class EffectsTest : public ::testing::Test {
protected:
    static constexpr float kStep = 0.02f;  // one physics step per frame
    static constexpr int kEnemyLayer = 9;

    EffectsTest() {
        scene.layers().SetName(kEnemyLayer, "Enemy");
        Entity& ground = scene.CreateEntity("Ground");
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<BoxCollider>(Vector3(200, 1, 200));
        Entity& player = scene.CreateEntity("Player");
        thrower = &player.transform();
        Entity& point = scene.CreateEntity("ThrowPoint", thrower);
        point.transform().SetLocalPosition({0, 1, 0.5f});
        throwPoint = &point.transform();
    }

    void Steps(int count) { scene.Step(count, kStep); }
    void Seconds(float seconds) { scene.Advance(seconds, kStep); }

    static void MakeThrowable(Entity& e, float bounciness) {
        auto& box = e.AddComponent<BoxCollider>(Vector3(0.3f, 0.3f, 0.3f));
        box.SetMaterial({0.6f, bounciness});
        box.SetEnabled(false);
        e.AddComponent<Rigidbody>().SetIsKinematic(true);
    }

    MagicBall& Ball(float bounciness = 0.6f) {
        Entity& e = scene.CreateEntity("Ball", throwPoint);
        MakeThrowable(e, bounciness);
        e.GetComponent<Rigidbody>()->SetConstraints(RigidbodyConstraints::kFreezeRotation);
        auto& ball = e.AddComponent<MagicBall>();
        Entity& flying = scene.CreateEntity("Flying", &e.transform());
        Entity& explosion = scene.CreateEntity("Explosion", &e.transform());
        explosion.SetActive(false);
        ball.fireballEffect = &flying;
        ball.explosionEffect = &explosion;
        return ball;
    }

    Projectile& Mushroom() {
        Entity& e = scene.CreateEntity("Mushroom", throwPoint);
        e.SetTag("TamingMushroom");
        MakeThrowable(e, 0.4f);
        return e.AddComponent<Projectile>();
    }

    Entity& Enemy(Vector3 position, int layer = kEnemyLayer) {
        Entity& e = scene.CreateEntity("Enemy");
        e.SetLayer(layer);
        e.transform().SetPosition(position);
        e.AddComponent<BoxCollider>(Vector3(1, 2, 1), Vector3(0, 1, 0));
        return e;
    }

    Scene scene;
    Transform* thrower = nullptr;
    Transform* throwPoint = nullptr;
};

}  // namespace fp::test
