#pragma once
// A headless scene stepped one physics step per frame, and the pieces the physics tests build:
// terrain, boxes, capsule bodies and a probe that writes down every callback it gets.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TerrainCollider.h"

namespace fp::test {

// Lines like "contact enter Ground" or "trigger stay Lava" (the other side's entity).
class Probe : public Component {
public:
    void OnTriggerEnter(Collider& own, Collider& other) override { Write("trigger enter", own, other); }
    void OnTriggerStay(Collider& own, Collider& other) override { Write("trigger stay", own, other); }
    void OnTriggerExit(Collider& own, Collider& other) override { Write("trigger exit", own, other); }
    void OnContactEnter(const Contact& c) override { Write("contact enter", c); }
    void OnContactStay(const Contact& c) override { Write("contact stay", c); }
    void OnContactExit(const Contact& c) override { Write("contact exit", c); }

    int Count(const std::string& line) const {
        return static_cast<int>(std::count(log.begin(), log.end(), line));
    }
    // Lines other than stays, in order.
    std::vector<std::string> Changes() const {
        std::vector<std::string> kept;
        for (const auto& line : log) {
            if (line.find(" stay ") == std::string::npos) kept.push_back(line);
        }
        return kept;
    }

    std::vector<std::string> log;
    std::vector<Collider*> owns;  // the receiver's collider of each trigger line
    std::vector<Contact> contacts;
    std::function<void(const std::string&)> onLine;

private:
    void Write(const std::string& what, Collider& own, Collider& other) {
        owns.push_back(&own);
        Add(what + " " + other.entity().name());
    }
    void Write(const std::string& what, const Contact& c) {
        contacts.push_back(c);
        Add(what + " " + (c.entity ? c.entity->name() : std::string("?")));
    }
    void Add(const std::string& line) {
        log.push_back(line);
        if (onLine) onLine(line);
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    static constexpr float kStep = 0.02f;

    void Steps(int count) { scene.Step(count, kStep); }
    PhysicsWorld& world() { return PhysicsWorld::Of(scene); }

    // A flat or shaped terrain of `resolution` samples per side starting at `origin`.
    Entity& Terrain(int resolution, float cellSize, const std::function<float(int, int)>& height,
                    Vector3 origin = Vector3::Zero()) {
        std::vector<float> heights(static_cast<std::size_t>(resolution * resolution));
        for (int z = 0; z < resolution; ++z) {
            for (int x = 0; x < resolution; ++x) heights[static_cast<std::size_t>(z * resolution + x)] = height(x, z);
        }
        Entity& e = scene.CreateEntity("Ground");
        e.transform().SetPosition(origin);
        e.AddComponent<TerrainCollider>(HeightGrid(resolution, cellSize, heights));
        return e;
    }
    Entity& FlatGround(float height = 0) {
        return Terrain(17, 2.0f, [height](int, int) { return height; }, {-16, 0, -16});
    }
    Entity& Box(const std::string& name, Vector3 position, Vector3 size, bool trigger = false) {
        Entity& e = scene.CreateEntity(name);
        e.transform().SetPosition(position);
        e.AddComponent<BoxCollider>(size).SetIsTrigger(trigger);
        return e;
    }
    // A capsule body standing with its feet at `feet`.
    Entity& CapsuleBody(const std::string& name, Vector3 feet, float radius = 0.5f, float height = 2.0f) {
        Entity& e = scene.CreateEntity(name);
        e.transform().SetPosition(feet);
        e.AddComponent<CapsuleCollider>(radius, height, Vector3(0, height * 0.5f, 0));
        e.AddComponent<Rigidbody>().SetConstraints(RigidbodyConstraints::kFreezeRotation);
        return e;
    }
    Entity& Ball(const std::string& name, Vector3 position, float radius = 0.5f) {
        Entity& e = scene.CreateEntity(name);
        e.transform().SetPosition(position);
        e.AddComponent<SphereCollider>(radius);
        e.AddComponent<Rigidbody>();
        return e;
    }

    Scene scene;
};

}  // namespace fp::test
