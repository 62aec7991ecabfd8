/*
 * Drives the game controller through a scene built in code, covering start-up, quality settings,
 * upgrade-derived values, the start of a run, companions, popups and reloads. Start-up work runs
 * once per process, so the fixture clears the process-wide state around a test; otherwise an
 * earlier test would leave it already done. A test usually calls Load, which builds the scene and
 * steps one frame, then StartGame, and reads the outcome from the controller's collaborators or
 * the preference store. Anything start-up should see, such as a stored quality, has to be written
 * before Load, and anything the spawned player should see before StartGame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/render/Light.h"
#include "engine/render/QualitySettings.h"
#include "engine/sky/SkyClock.h"
#include "engine/ui/Canvas.h"
#include "game/ads/AdsManager.h"
#include "game/ads/RemoteConfigManager.h"
#include "game/audio/SoundManager.h"
#include "game/companions/Mate.h"
#include "game/companions/Shelter.h"
#include "game/companions/TamedAnimal.h"
#include "game/creatures/AmbushController.h"
#include "game/creatures/LocalEnemyGenerator.h"
#include "game/gameflow/GameController.h"
#include "game/gameflow/Initializor.h"
#include "game/gameflow/MyDataController.h"
#include "game/gameflow/PlayerInitializor.h"
#include "game/quests/QuestController.h"
#include "game/services/VellGameCenter.h"
#include "engine/platform/Platform.h"
#include "game/ui/hud/DecreasingSlider.h"
#include "game/ui/hud/GameUI.h"
#include "engine/ui/ProgressBar.h"
#include "game/ui/hud/Popup.h"
#include "game/ui/menus/CharacterEditor.h"
#include "game/ui/menus/SettingsUI.h"
#include "tests/game/StoreFixture.h"

namespace fp::test {
namespace {

// A small game scene: the controller with every collaborator, two spawn points, two bodies, a
// first shelter with three standing points and three tamed animals.
void BuildGameScene(Scene& scene) {
    Entity& root = scene.CreateEntity("Game");
    auto& controller = root.AddComponent<GameController>();
    auto child = [&](const char* name) -> Entity& { return scene.CreateEntity(name, &root.transform()); };

    controller.settingsUI = Ref<SettingsUI>(child("Settings").AddComponent<SettingsUI>());
    controller.soundManager = Ref<SoundManager>(child("Sound").AddComponent<SoundManager>());
    Entity& hud = child("HUD");
    // The HUD starts hidden so that a test can tell StartGame switched it on.
    hud.SetActive(false);
    controller.gameUI = Ref<GameUI>(hud.AddComponent<GameUI>());
    Entity& healthMeter = scene.CreateEntity("Health", &hud.transform());
    healthMeter.AddComponent<ProgressBar>();
    controller.gameUI->healthSlider = Ref<DecreasingSlider>(healthMeter.AddComponent<DecreasingSlider>());
    controller.menuUIObj = Ref<Entity>(child("Menu"));
    controller.questController = Ref<QuestController>(child("Quests").AddComponent<QuestController>());
    controller.localEnemyGenerator =
        Ref<LocalEnemyGenerator>(child("Creatures").AddComponent<LocalEnemyGenerator>());
    controller.ambushController = Ref<AmbushController>(child("Ambush").AddComponent<AmbushController>());
    controller.todTime = Ref<SkyClock>(child("Sky").AddComponent<SkyClock>());
    controller.uiCanvas = Ref<Canvas>(child("Canvas").AddComponent<Canvas>());
    controller.shadowLight = Ref<Light>(child("Sun").AddComponent<Light>());
    auto& editor = child("Editor").AddComponent<CharacterEditor>();
    editor.tatoos.resize(2);
    // One list of tattoo offsets per character, with a single entry in each. Character 1 has only
    // (0.75, 0), which is what a stored tattoo index beyond the list falls back to.
    editor.characters = {{{0.25f, 0.5f}}, {{0.75f, 0.0f}}};
    controller.characterEditor = Ref<CharacterEditor>(editor);

    // The spawn points differ in x, so a player's position tells which one was used.
    for (float x : {100.0f, 200.0f}) {
        Entity& spawn = child("Spawn");
        spawn.transform().SetPosition({x, 5, 0});
        controller.playerSpawnPoints.emplace_back(spawn.transform());
    }
    // The tag set here is what Player() searches for; without it the spawned player could not be
    // found.
    controller.playerTemplate = {"Player", [](Entity& player) {
                                     player.SetTag("Player");
                                     player.AddComponent<PlayerInitializor>();
                                 }};
    // These bodies have a name and no builder: the tests read which body was chosen, not what it
    // looks like.
    controller.characters = {{"Wolf", nullptr}, {"Fox", nullptr}};
    // Riders are listed in the order of the animal numbers, which start at 1, so animal 2 maps to
    // index 1, the RhinoRider.
    controller.tamedCharacters = {{"ElkRider", nullptr}, {"RhinoRider", nullptr}, {"EagleRider", nullptr}};
    for (int n = 1; n <= 3; ++n) {
        // The number is captured by value because the builder runs later, when the loop variable
        // is gone.
        controller.tamedAnimalTemplates.push_back(
            {"Tamed" + std::to_string(n), [n](Entity& e) { e.AddComponent<TamedAnimal>().number = n; }});
    }
    auto& shelter = child("Shelter1").AddComponent<Shelter>();
    // Standing point i lies at x = 10 * i and serves animal i + 1, so animal 3 belongs at (20, 0,
    // 50).
    for (int i = 0; i < 3; ++i) {
        Entity& point = scene.CreateEntity("Stand", &shelter.transform());
        point.transform().SetPosition({10.0f * static_cast<float>(i), 0, 50});
        shelter.standingPointsTransforms.emplace_back(point.transform());
    }
    controller.shelters.emplace_back(shelter);
    controller.mateTemplate = {"Mate", [](Entity& e) { e.AddComponent<Mate>(); }};
}

// Owns the scene and the process-wide state around it; the preference store comes from the base
// fixture.
class GameControllerTest : public StoreFixture {
protected:
    GameControllerTest() {
        GameController::ResetProcessState();
        Initializor::ResetProcessState();
        AdsManager::Shared().Reset();
        RemoteConfigManager::Shared().SetSourcePath(FROSTPAW_CONTENT_DATA_DIR "/remote_config.json");
        // The popup template is registered on the scene's resources rather than in BuildGameScene,
        // and stays available after Load has built the objects.
        scene.resources().AddTemplate({"Popup", [](Entity& e) { e.AddComponent<Popup>(); }});
    }
    ~GameControllerTest() override {
        // The scene is emptied before the resets, so its objects are gone by the time the shared
        // state they were wired to is cleared.
        scene.Load(nullptr);
        GameController::ResetProcessState();
        Initializor::ResetProcessState();
        AdsManager::Shared().Reset();
    }
    void Load() {
        scene.Load(BuildGameScene);
        scene.Step(1);
    }
    // Valid only once a scene has been loaded. It looks the controller up on each call, so after a
    // reload it yields the new scene's controller, while a reference kept from before would
    // dangle.
    GameController& controller() { return *GameController::SharedController(); }
    // Null until StartGame has spawned a player.
    Entity* Player() { return scene.FindWithTag("Player"); }

    Scene scene;
};

TEST_F(GameControllerTest, FirstLaunchStoresAndAppliesHighQuality) {
    Load();
    // The default of -1 separates a missing key from a stored quality of 0.
    EXPECT_EQ(store().GetInt("QualityKey", -1), 2);
    EXPECT_EQ(QualitySettings::TextureLimit(), 0);
    EXPECT_FLOAT_EQ(QualitySettings::ShadowDistance(), 50);
    EXPECT_EQ(controller().shadowLight->shadows, LightShadows::kSoft);
    EXPECT_TRUE(Screen::NeverSleep());
    EXPECT_EQ(controller().soundManager->music, "menu");
    EXPECT_TRUE(AdsManager::Shared().IsInitialized());
}

TEST_F(GameControllerTest, OnlyTheIPhoneStartUpSignsInToTheLeaderboard) {
    VellGameCenter leaderboard;
    VellGameCenter::SetShared(&leaderboard);
    for (PlatformKind platform : {PlatformKind::kDesktop, PlatformKind::kAndroid, PlatformKind::kIPhone}) {
        // Without this reset only the first platform would run the start-up, and the later loads
        // would prove nothing about signing in.
        GameController::ResetProcessState();
        Platform::Set(platform);
        scene.Load(BuildGameScene);
    }
    Platform::Set(PlatformKind::kDesktop);
    // The leaderboard is a local object, so the shared pointer must be cleared before the test
    // returns. The platform is process-wide too and goes back to desktop for the tests that
    // follow.
    VellGameCenter::SetShared(nullptr);
    EXPECT_EQ(leaderboard.authenticateCount, 1);
    GameController::ResetProcessState();
    Platform::Set(PlatformKind::kIPhone);
    scene.Load(BuildGameScene);  // no service: the sign-in is skipped
    Platform::Set(PlatformKind::kDesktop);
}

TEST_F(GameControllerTest, QualityTableRows) {
    struct Row {
        int quality, limit;
        LightShadows shadows;
        float distance;
    };
    // Qualities outside 0 to 2 get full textures and a distance of 50 but no shadows, as the rows
    // for 7 and -1 show.
    const Row rows[] = {{0, 2, LightShadows::kNone, 0},
                        {1, 1, LightShadows::kNone, 25},
                        {2, 0, LightShadows::kSoft, 50},
                        {7, 0, LightShadows::kNone, 50},
                        {-1, 0, LightShadows::kNone, 50}};
    Load();
    for (const Row& row : rows) {
        controller().ChangeQuality(row.quality);
        EXPECT_EQ(QualitySettings::TextureLimit(), row.limit) << row.quality;
        EXPECT_EQ(controller().shadowLight->shadows, row.shadows) << row.quality;
        EXPECT_FLOAT_EQ(QualitySettings::ShadowDistance(), row.distance) << row.quality;
    }
    // Once the light is destroyed the controller's Ref to it is empty, and ChangeQuality must cope
    // with that.
    scene.Destroy(controller().shadowLight->entity());
    scene.Step(1);
    controller().ChangeQuality(0);  // no light: only the global settings change
    EXPECT_EQ(QualitySettings::TextureLimit(), 2);
}

TEST_F(GameControllerTest, StoredLowQualityIsAppliedAtStart) {
    // The stored 0 must survive the first-launch step, even though 0 is also what a store without
    // any quality reads as.
    MyDataController::SetCurrentQuality(0);
    Load();
    EXPECT_EQ(QualitySettings::TextureLimit(), 2);
    EXPECT_FLOAT_EQ(QualitySettings::ShadowDistance(), 0);
    EXPECT_EQ(controller().shadowLight->shadows, LightShadows::kNone);
}

// Each value is its base times one plus the upgrade. With upgrades at their cap of 0.99 that gives
// 260 * 1.99 = 517.4, 55 * 1.99 = 109.45 and 10 * 1.99 = 19.9; the spawned player gets the whole
// numbers 517 and 109.
TEST_F(GameControllerTest, DerivedValuesFromTheUpgrades) {
    Load();
    EXPECT_FLOAT_EQ(controller().GetMyStrength(), 260);
    EXPECT_FLOAT_EQ(controller().GetMyAttack(), 55);
    EXPECT_FLOAT_EQ(controller().GetMyStamina(), 10);
    // Ten steps of 0.1 would reach 1.0 and are held at 0.99; the eleventh shows that the cap
    // holds.
    for (int i = 0; i < 11; ++i) {
        for (UpgradeType t : {UpgradeType::kStrength, UpgradeType::kAttack, UpgradeType::kStamina}) {
            MyDataController::IncrementUpgradeValue(t);
        }
    }
    EXPECT_NEAR(controller().GetMyStrength(), 517.4f, 1e-3);
    EXPECT_NEAR(controller().GetMyAttack(), 109.45f, 1e-3);
    EXPECT_NEAR(controller().GetMyStamina(), 19.9f, 1e-4);
    controller().StartGame();
    auto* initializor = Player()->GetComponent<PlayerInitializor>();
    EXPECT_EQ(initializor->health, 517);
    EXPECT_EQ(initializor->damageValue, 109);
    // The meter and the coordinator's count start equal, so the hit reported as the kill empties
    // the meter too.
    EXPECT_FLOAT_EQ(controller().gameUI->healthSlider->MaxValue(), 517);
}

TEST_F(GameControllerTest, StartGameSpawnsTheStoredBodyAtARandomSpawnPointAndShowsTheHud) {
    MyDataController::SetMyCurrentCharacter(1);
    // The tattoo comes first and the character second, so this stores tattoo 9 for character 1.
    MyDataController::SetMyCurrentTatoo(9, 1);  // outside the list: the first tattoo
    Load();
    // The seed makes the run repeatable, but either spawn point is accepted below, so the test
    // does not depend on the generator's sequence.
    Random::Shared().Seed(3);
    controller().StartGame();
    Entity* player = Player();
    ASSERT_NE(player, nullptr);
    const Vector3 at = player->transform().position();
    EXPECT_TRUE(at == controller().playerSpawnPoints[0]->position() ||
                at == controller().playerSpawnPoints[1]->position());
    auto* initializor = player->GetComponent<PlayerInitializor>();
    EXPECT_EQ(initializor->characterName, "Fox");
    EXPECT_EQ(initializor->tatooOffset, Vector2(0.75f, 0.0f));
    EXPECT_EQ(initializor->tatoo, controller().characterEditor->tatoos[0].tatooTexture);
    EXPECT_FALSE(controller().menuUIObj->activeSelf());
    EXPECT_TRUE(controller().gameUI->entity().activeSelf());
    EXPECT_TRUE(controller().IsGameActive());
    EXPECT_EQ(controller().soundManager->music, "game");
    EXPECT_TRUE(controller().questController->questsParent);
    EXPECT_FALSE(controller().shelters[0]->entity().activeSelf()) << "a shelter not yet built";
}

// The comparison is strict: a stored index equal to the placement quest starts nothing, and one
// above it starts both systems.
TEST_F(GameControllerTest, CreaturesAndAmbushesStartOnlyPastThePlacementQuest) {
    Load();
    const int placement = controller().questController->enemyPlacementQuest;
    for (int stored : {placement, placement + 1}) {
        // This key is written straight to the store, without the hashed prefix and doubled value
        // that VellPrefs adds.
        store().SetInt("currentQuestIndex", stored);
        // The state before the call is kept because both passes share one scene; only a change
        // from off to on counts as started.
        const bool before = controller().localEnemyGenerator->isInit();
        controller().StartGame();
        const bool started = controller().localEnemyGenerator->isInit() && !before;
        EXPECT_EQ(started, stored > placement) << stored;
        EXPECT_EQ(controller().ambushController->isAmbushScheduled(), started) << stored;
    }
}

TEST_F(GameControllerTest, MateIsPlacedOnlyOnceFound) {
    Load();
    controller().StartGame();
    EXPECT_EQ(scene.FindObjectOfType<Mate>(), nullptr);
    MyDataController::FoundMate();
    // The run has already begun without a mate, so the placement is asked for directly after the
    // mate is found.
    controller().SetupMate(Player()->transform());
    Mate* mate = scene.FindObjectOfType<Mate>();
    ASSERT_NE(mate, nullptr);
    // The offset is taken along the world axes: a player at (100, 5, 0) gets a mate at (80, 5,
    // -60).
    EXPECT_EQ(mate->transform().position(), Player()->transform().position() - Vector3(20, 0, 60));
    EXPECT_EQ(mate->playerTransform.Get(), &Player()->transform());
}

TEST_F(GameControllerTest, RidingAnimalTwoSwapsTheBodyAndLeavesTheOthersAtTheirStandingPoints) {
    // The unlocks come before StartGame so that all three animals are placed when the run begins.
    for (int n = 1; n <= 3; ++n) MyDataController::UnlockTamedAnimalRiding(n);
    Load();
    controller().StartGame();
    scene.Step(1);
    EXPECT_EQ(scene.FindObjectsOfType<TamedAnimal>().size(), 3u);
    controller().RideTamedAnimal(2);
    // The step lets the ridden animal leave the scene before the remaining ones are searched for.
    scene.Step(1);
    EXPECT_EQ(Player()->GetComponent<PlayerInitializor>()->characterName, "RhinoRider");
    std::vector<int> standing;
    for (TamedAnimal* animal : scene.FindObjectsOfType<TamedAnimal>()) {
        standing.push_back(animal->number);
        EXPECT_EQ(animal->transform().position(),
                  controller().shelters[0]->standingPointsTransforms[animal->number - 1]->position());
    }
    // The order in which the scene returns objects does not matter here, only which two are left.
    EXPECT_THAT(standing, ::testing::UnorderedElementsAre(1, 3));
}

// A new popup replaces the one before it, even within a single frame, so of three calls only the
// last popup is left after the step.
TEST_F(GameControllerTest, TwoPopupsInARowLeaveTheSecond) {
    Load();
    // The callbacks add 1, 10 and 100, so the total tells which ones ran: exactly 100 means the
    // third ran once and the others did not.
    int pressed = 0;
    controller().AddPopup("first", "Ok", [&] { ++pressed; });
    controller().AddPopup("second", "Ok", [&] { pressed += 10; });
    controller().AddPopup("third", "Ok", [&] { pressed += 100; });
    scene.Step(1);
    auto popups = scene.FindObjectsOfType<Popup>();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0]->message(), "third");
    EXPECT_EQ(popups[0]->transform().localPosition().z, -2500);
    EXPECT_EQ(popups[0]->transform().parent(), &controller().uiCanvas->transform());
    popups[0]->OnButtonPressed();
    EXPECT_EQ(pressed, 100);
}

TEST_F(GameControllerTest, SettingsAndDayNightReachTheSoundManager) {
    Load();
    controller().settingsUI->SetMusicVolume(0.3f);
    EXPECT_FLOAT_EQ(controller().soundManager->musicVolume, 0.3f);
    // The mute event is static, so it reaches the sound manager only through a subscription made
    // while the scene starts up.
    AdsManager::OnMuteAudioSources.Invoke(true);
    EXPECT_TRUE(controller().soundManager->muted);
    AdsManager::OnMuteAudioSources.Invoke(false);
    // Invoking the callback with false reports night without running the sky clock.
    controller().todTime->dayNightCallback(false);
    EXPECT_FALSE(controller().soundManager->IsDay());
}

TEST_F(GameControllerTest, ReloadRunsTheStartUpOnlyOnceButWiresTheNewScene) {
    Load();
    MyDataController::SetCurrentQuality(1);
    store().DeleteKey("QualityKey");  // a second first-launch step would store 2 again
    // Clearing the ads state lets a second start-up show itself: IsInitialized would become true
    // again.
    AdsManager::Shared().Reset();
    scene.Reload();
    scene.Step(2);
    EXPECT_FALSE(store().HasKey("QualityKey"));
    EXPECT_FALSE(AdsManager::Shared().IsInitialized()) << "the advertising start-up did not rerun";
    ASSERT_NE(GameController::SharedController(), nullptr);
    EXPECT_EQ(controller().soundManager->music, "menu");
    // The event outlives the old scene, so the new one has to connect its own sound manager.
    AdsManager::OnMuteAudioSources.Invoke(true);
    EXPECT_TRUE(controller().soundManager->muted) << "the new scene's sound manager is wired";
}

}  // namespace
}  // namespace fp::test
