#pragma once
// The main camera as the content builds it (a camera tagged "MainCamera" with the rig, a path
// follower and a waypoint path among its children) and an animal spawned in a world entity,
// with the look-at point one unit above its root.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/math/Quaternion.h"
#include "engine/path/PathFollower.h"
#include "engine/path/WaypointPath.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraLocalController.h"
#include "tests/game/controls/GameWithJoystickFixture.h"

namespace fp::test {

class CameraRigFixture : public GameWithJoystickFixture {
protected:
    static constexpr Vector3 kSpawn{10, 0, 20};
    static constexpr Vector3 kStartingPos{0, 3, -6};
    static constexpr Vector3 kStartingAngles{15, 0, 0};

    CameraRigFixture() {
        world = &scene.CreateEntity("World");
        player = &scene.CreateEntity("Player", &world->transform());
        player->SetTag("Player");
        player->transform().SetPosition(kSpawn);
        player->transform().SetEulerAngles({0, 90, 0});
        lookAt = &scene.CreateEntity("LookAt", &player->transform()).transform();
        lookAt->SetLocalPosition({0, 1, 0});

        camera = &scene.CreateEntity("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<Camera>();
        rig = &camera->AddComponent<CameraLocalController>();
        rig->startingPos = kStartingPos;
        rig->startingEulerAngles = kStartingAngles;
        rig->speed = 1;
    }

    // A loop round the animal, authored in the camera's space: Init first puts the camera in
    // front of the animal, facing it, and then leaves the path where that put it.
    WaypointPath& AddPath(float followerSpeed = 12) {
        follower = &camera->AddComponent<PathFollower>();
        follower->speed = followerSpeed;
        path = &scene.CreateEntity("Path", &camera->transform()).AddComponent<WaypointPath>();
        path->SetPoints({{0, 0, 0}, {6, 1, 6}, {0, 1, 12}, {-6, 1, 6}});
        return *path;
    }

    // Starts the fly-around the way the player assembly does.
    void StartFlyAround(float pathScale = 1) {
        rig->Init(player->transform(), *lookAt, pathScale, [this] { ++completions; });
    }

    // A rig in play: no path, so the fly-around ends at once.
    void StartLive() {
        StartFlyAround();
        scene.Step(2);
        ASSERT_EQ(rig->state(), CameraState::kLiveRotation);
    }

    float DistanceToPlayPosition() const {
        return Vector3::Distance(camera->transform().localPosition(), kStartingPos);
    }

    Entity* world = nullptr;
    Entity* player = nullptr;
    Transform* lookAt = nullptr;
    Entity* camera = nullptr;
    CameraLocalController* rig = nullptr;
    PathFollower* follower = nullptr;
    WaypointPath* path = nullptr;
    int completions = 0;
};

}  // namespace fp::test
