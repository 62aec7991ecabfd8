#pragma once
// A flat physics world for the companions: a ground slab whose top is y = 0, the game controller
// with its sound manager, a HUD with the mushroom arrow and the ride question, and a first
// shelter whose three standing points are trigger boxes.
#include <gtest/gtest.h>

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/ads/AdsManager.h"
#include "game/ads/RemoteConfigManager.h"
#include "engine/audio/AudioClip.h"
#include "game/audio/SoundManager.h"
#include "game/companions/RideAskPopup.h"
#include "game/companions/Shelter.h"
#include "game/gameflow/GameController.h"
#include "game/gameflow/Initializor.h"
#include "game/quests/MiniQuest.h"
#include "game/ui/hud/GameUI.h"
#include "tests/game/StoreFixture.h"

namespace fp::test {

// Counts a goal's completions the way a quest would see them.
struct GoalWatch {
    int completed = 0;
    void OnComplete(MiniQuest&) { ++completed; }
};

class CompanionsTest : public StoreFixture {
protected:
    static constexpr float kStep = 0.02f;

    CompanionsTest() {
        GameController::ResetProcessState();
        Initializor::ResetProcessState();
        AdsManager::Shared().Reset();
        RemoteConfigManager::Shared().SetSourcePath(FROSTPAW_CONTENT_DATA_DIR "/remote_config.json");
        Entity& ground = scene.CreateEntity("Ground");
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<BoxCollider>(Vector3(400, 1, 400));

        Entity& root = scene.CreateEntity("Game");
        game = &root.AddComponent<GameController>();
        sounds = &scene.CreateEntity("Sound", &root.transform()).AddComponent<SoundManager>();
        game->soundManager = Ref<SoundManager>(*sounds);
        // The animal eats for as long as its munching lasts.
        sounds->tamingEatClip = AudioClip::Tone(300, 1.5f);
        Entity& hudEntity = scene.CreateEntity("HUD", &root.transform());
        hud = &hudEntity.AddComponent<GameUI>();
        game->gameUI = Ref<GameUI>(*hud);
        Entity& arrow = scene.CreateEntity("MushroomArrow", &hudEntity.transform());
        arrow.SetActive(false);
        hud->mushroomArrow = Ref<Entity>(arrow);
        Entity& ask = scene.CreateEntity("RideAsk", &hudEntity.transform());
        popup = &ask.AddComponent<RideAskPopup>();
        ask.SetActive(false);
        hud->rideAskPopup = Ref<RideAskPopup>(*popup);

        Entity& home = scene.CreateEntity("Shelter1");
        shelter = &home.AddComponent<Shelter>();
        for (int i = 0; i < 3; ++i) {
            Entity& point = scene.CreateEntity("StandingPoint", &home.transform());
            point.SetTag("StandingPoint");
            point.transform().SetPosition({-20.0f + 20.0f * static_cast<float>(i), 1, 25});
            point.AddComponent<BoxCollider>(Vector3(3, 2, 3)).SetIsTrigger(true);
            shelter->standingPointsTransforms.emplace_back(point.transform());
        }
        game->shelters.emplace_back(*shelter);
    }
    ~CompanionsTest() override {
        scene.Load(nullptr);
        GameController::ResetProcessState();
        Initializor::ResetProcessState();
        AdsManager::Shared().Reset();
    }

    void Steps(int count) { scene.Step(count, kStep); }
    void Seconds(float seconds) { scene.Advance(seconds, kStep); }

    // A body with a box collider and a rigid body, resting on the ground.
    Entity& Body(const char* name, Vector3 position, Vector3 size) {
        Entity& e = scene.CreateEntity(name);
        e.transform().SetPosition(position);
        e.AddComponent<BoxCollider>(size, Vector3(0, size.y / 2, 0));
        e.AddComponent<Rigidbody>().SetConstraints(RigidbodyConstraints::kFreezeRotation);
        return e;
    }

    Scene scene;
    GameController* game = nullptr;
    SoundManager* sounds = nullptr;
    GameUI* hud = nullptr;
    RideAskPopup* popup = nullptr;
    Shelter* shelter = nullptr;
};

}  // namespace fp::test
