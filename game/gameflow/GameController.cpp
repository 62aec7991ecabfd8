/*
 * Takes a scene from the menu into play and ties its sounds, quests, creatures and interface
 * together. OnCreate claims the shared slot and runs the once-per-process start-up; OnStart then
 * applies the stored quality and connects the settings page, sound manager and day clock.
 * StartGame spawns the player, derives its health and attack from stored upgrades, swaps the menu
 * for the HUD and sets up quests, mate, shelters and tamed animals. The animals placed here are
 * tracked in placedTamedAnimals_, so riding can rebuild that group and leave others alone.
 * References such as the HUD or sound manager are tested first, and an absent one skips its step.
 */
#include "game/gameflow/GameController.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Light.h"
#include "engine/render/QualitySettings.h"
#include "engine/sky/SkyClock.h"
#include "engine/ui/Canvas.h"
#include "game/ads/AdsManager.h"
#include "game/audio/PlayerSoundPlayer.h"
#include "game/audio/SoundManager.h"
#include "game/companions/Mate.h"
#include "game/companions/Shelter.h"
#include "game/companions/TamedAnimal.h"
#include "game/creatures/AmbushController.h"
#include "game/creatures/LocalEnemyGenerator.h"
#include "game/environment/DayNightClock.h"
#include "game/gameflow/GameData.h"
#include "game/gameflow/Initializor.h"
#include "game/gameflow/MyDataController.h"
#include "game/gameflow/PlayerInitializor.h"
#include "game/player/PlayerController.h"
#include "game/quests/QuestController.h"
#include "game/services/VellGameCenter.h"
#include "game/ui/hud/GameUI.h"
#include "game/ui/hud/Popup.h"
#include "game/ui/menus/CharacterEditor.h"
#include "game/ui/menus/SettingsUI.h"

namespace fp {

Ref<GameController> GameController::sharedInstance;
// Static, so it outlives a scene reload: the controller of a reloaded scene finds it true and
// leaves OnCreate before the start-up calls.
bool GameController::hasInitControllers = false;

// Initializor and MyDataController guard themselves with flags of their own, each with its own
// ResetProcessState, which is not called here.
void GameController::ResetProcessState() {
    sharedInstance.Reset();
    hasInitControllers = false;
    SoundManager::ResetProcessState();
    PlayerSoundPlayer::ResetProcessState();
    // A game quit from the pause popup leaves its advertisement showing for the next scene.
    AdsManager::Shared().Reset();
}

// --- Hooks ---------------------------------------------------------------------------------------

void GameController::OnCreate() {
    // The first controller keeps the slot for as long as it lives; a second one created meanwhile
    // does not replace it.
    if (!sharedInstance) sharedInstance = Ref<GameController>(this);
    if (hasInitControllers) return;
    hasInitControllers = true;
    Screen::SetNeverSleep(true);
    Initializor::Initialize();
    // Stores the default quality on a first launch. It has to come before OnStart reads the
    // quality, because a missing value reads as 0 and not as the default.
    MyDataController::Initialize();
    if (Platform::Current() == PlatformKind::kIPhone) {
        if (VellGameCenter* leaderboard = VellGameCenter::Shared()) leaderboard->Authenticate();
    }
}

void GameController::OnStart() {
    ChangeQuality(MyDataController::GetCurrentQuality());
    if (settingsUI) {
        // The settings page is initialised before the sound manager, whose starting volumes are
        // read from it a few lines below.
        settingsUI->Init();
        settingsUI->OnSfxChanged.Add(this, &GameController::OnSfxVolumeChanged);
        settingsUI->OnMusicChanged.Add(this, &GameController::OnMusicVolumeChanged);
    }
    if (soundManager) {
        soundManager->Init(GetSfxVolume(), GetMusicVolume());
        soundManager->PlayMenuBackgroundSound();
        AdsManager::OnMuteAudioSources.Add(soundManager.Get(), &SoundManager::MuteBackgroundSources);
        // An advertisement asked for just before a reload (quitting, restarting) is still
        // playing: this scene's sounds start muted, as the old scene's were.
        if (AdsManager::Shared().IsShowing()) soundManager->MuteBackgroundSources(true);
    }
    // The clock and the DayNightClock on the same entity both report through OnDayNight, so the
    // sound manager may be told the same phase twice.
    if (todTime) todTime->dayNightCallback = [this](bool isDay) { OnDayNight(isDay); };
    if (todTime) {
        if (auto* rules = todTime->GetComponent<DayNightClock>()) {
            rules->OnPlayBackgroundSound = [this](bool isDay) { OnDayNight(isDay); };
        }
    }
}

void GameController::OnDestroy() {
    if (settingsUI) {
        settingsUI->OnSfxChanged.Remove(this, &GameController::OnSfxVolumeChanged);
        settingsUI->OnMusicChanged.Remove(this, &GameController::OnMusicVolumeChanged);
    }
    if (soundManager) {
        // The event belongs to the AdsManager class and not to the scene, so this scene's sound
        // manager has to be taken off it when the scene goes.
        AdsManager::OnMuteAudioSources.Remove(soundManager.Get(), &SoundManager::MuteBackgroundSources);
    }
    // The next scene's controller takes over once this one reads as none.
    if (GameController* shared = sharedInstance.Get(); shared && shared != this) {
        scene().Destroy(*shared);
    }
}

void GameController::OnDayNight(bool isDay) {
    if (soundManager) soundManager->SetIsDay(isDay);
}

// --- Quality and volumes -------------------------------------------------------------------------

GameController::QualityRow GameController::QualityFor(int quality) {
    switch (quality) {
        case 0: return {2, false, 0};
        case 1: return {1, false, 25};
        case 2: return {0, true, 50};
        default: return {0, false, 50};
    }
}

void GameController::ChangeQuality(int quality) {
    QualityRow row = QualityFor(quality);
    QualitySettings::SetTextureLimit(row.textureLimit);
    QualitySettings::SetShadowDistance(row.shadowDistance);
    // The light has two states here, soft or none. Level 1 therefore sets a shadow distance of 25
    // while this light casts no shadows.
    if (shadowLight) shadowLight->shadows = row.softShadows ? LightShadows::kSoft : LightShadows::kNone;
}

// Without a settings page the effects play at full volume and the music at 0.8.
float GameController::GetSfxVolume() const { return settingsUI ? settingsUI->GetSfxVolume() : 1.0f; }
float GameController::GetMusicVolume() const {
    return settingsUI ? settingsUI->GetMusicVolume() : 0.8f;
}

void GameController::OnSfxVolumeChanged(float volume) {
    if (soundManager) soundManager->ChangeSfxVolume(volume);
}

void GameController::OnMusicVolumeChanged(float volume) {
    if (soundManager) soundManager->ChangeBackgroundVolume(volume);
}

// The stored upgrade is a fraction from 0 to 0.99 added to a base of one. With health 260, an
// upgrade of 0 gives 260, 0.1 gives 286 and the cap of 0.99 gives about 517.4. Attack and stamina
// follow the same formula with their own starting values.
float GameController::GetMyStrength() const {
    return (MyDataController::GetUpgradeValue(UpgradeType::kStrength) + 1) *
           GameData::healthStartingVal;
}
float GameController::GetMyAttack() const {
    return (MyDataController::GetUpgradeValue(UpgradeType::kAttack) + 1) *
           GameData::attackStartingValue;
}
float GameController::GetMyStamina() const {
    return (MyDataController::GetUpgradeValue(UpgradeType::kStamina) + 1) *
           GameData::staminaStartingValue;
}

// --- Starting a game -----------------------------------------------------------------------------

void GameController::StartGame() {
    // Checked before anything changes, so a scene without these leaves the menu up. The index
    // drawn below also needs a list that is not empty.
    if (playerSpawnPoints.empty() || !playerTemplate) {
        Log::Error("GameController on ", entity().name(), ": no spawn points or player template");
        return;
    }
    // The result indexes the list directly, so the upper bound passed to Range must be exclusive:
    // with 4 points it may yield 0 to 3.
    int spawnIndex = Random::Shared().Range(0, static_cast<int>(playerSpawnPoints.size()));
    Transform* spawn = playerSpawnPoints[static_cast<std::size_t>(spawnIndex)].Get();
    // An empty entry in the list falls back to the world origin and does not stop the game from
    // starting.
    Vector3 spawnPosition = spawn ? spawn->position() : Vector3::Zero();

    // Filled inside the Build callback and dereferenced right after it, so Build has to run the
    // callback before it returns.
    Entity* player = nullptr;
    scene().Build([&] {
        player = &scene().Instantiate(playerTemplate);
        player->transform().SetPosition(spawnPosition);
    });

    int character = MyDataController::GetMyCurrentCharacter();
    int tatoo = MyDataController::GetMyCurrentTatoo(character);
    std::string name = MyDataController::GetMyName();
    // The casts drop the fraction: a strength of 517.4 becomes 517 health, and an attack of 60.5
    // becomes 60.
    SetupPlayer(*player, character, tatoo, name, static_cast<int>(GetMyStrength()),
                static_cast<int>(GetMyAttack()));

    if (menuUIObj) menuUIObj->SetActive(false);
    if (gameUI) gameUI->entity().SetActive(true);
    // The HUD entity is switched on before its values are handed over. The spawn index goes along
    // so the HUD knows which point was drawn.
    InitGameUI(spawnIndex);
    if (soundManager) soundManager->PlayGameBackgroundSound();

    if (questController) {
        // Strictly greater: with enemyPlacementQuest at 3, a next quest of 3 places nothing here
        // and 4 does. The index is read before the quest controller's own Init runs. A scene
        // without a quest controller gets neither the local enemies nor the ambush.
        if (questController->GetNextQuestIndex() > questController->enemyPlacementQuest) {
            if (localEnemyGenerator) localEnemyGenerator->Init(player->transform());
            if (ambushController) ambushController->ScheduleAmbush(player->transform());
        }
        questController->Init();
    }
    SetupMate(player->transform());
    for (auto& shelter : shelters) {
        if (shelter) shelter->Init();
    }
    SetupTamedAnimals();
}

void GameController::InitGameUI(int spawnIndex) {
    // The meter starts from the player's own whole count: a fractional remainder would leave the
    // animal alive after the hit its coordinator reported as the kill.
    const float health = static_cast<float>(static_cast<int>(GetMyStrength()));
    if (gameUI) gameUI->Init(health, GetMyAttack(), GetMyStamina(), portPoints, spawnIndex);
}

// Gathers the looks from the character editor and the body from this controller's list, then
// passes both to the PlayerInitializor. Without an editor the texture and material stay null and
// the offset stays zero.
void GameController::SetupPlayer(Entity& playerObj, int characterIndex, int tatooIndex,
                                 const std::string& /*playerName*/, int health, int attack) {
    std::shared_ptr<Texture> texture;
    Vector2 offset{0, 0};
    std::shared_ptr<Material> tatooMat;
    if (characterEditor) {
        const auto& tatoos = characterEditor->tatoos;
        if (!tatoos.empty()) {
            // A tattoo index outside the list falls back to the first one: with 3 tattoos, a
            // stored 5 reads as 0. The enclosing check for an empty list is what makes entry 0
            // available.
            bool inRange = tatooIndex >= 0 && tatooIndex < static_cast<int>(tatoos.size());
            texture = tatoos[inRange ? static_cast<std::size_t>(tatooIndex) : 0].tatooTexture;
        }
        const auto& showcase = characterEditor->characters;
        if (characterIndex >= 0 && characterIndex < static_cast<int>(showcase.size())) {
            offset = showcase[static_cast<std::size_t>(characterIndex)].tatooOffset;
        }
        tatooMat = characterEditor->tatooMat;
    }
    // A bad stored index is replaced by 0, which still needs the check for an empty list below
    // before it can be used as an index.
    if (characterIndex < 0 || characterIndex >= static_cast<int>(characters.size())) {
        Log::Error("no character body ", characterIndex, "; using the first");
        characterIndex = 0;
    }
    if (characters.empty()) {
        Log::Error("GameController has no character bodies");
        return;
    }
    bool showWeapon = MyDataController::IsWeaponUnlocked();
    if (auto* initializor = playerObj.GetComponent<PlayerInitializor>()) {
        // Attack goes in before health here, the reverse of this method's own parameters. Both are
        // ints, so the compiler would not notice a swap.
        initializor->SetupPlayer(characters[static_cast<std::size_t>(characterIndex)], texture,
                                 tatooMat, offset, attack, health, showWeapon);
    }
}

void GameController::SetupMate(Transform& playerTransform) {
    if (!MyDataController::IsMateFound() || !mateTemplate) return;
    Entity& mate = scene().Instantiate(mateTemplate);
    // The instance keeps the template's own scale; only its place changes.
    mate.transform().SetPosition(playerTransform.position() - Vector3{20, 0, 60});
    if (auto* behaviour = mate.GetComponent<Mate>()) behaviour->Activate(playerTransform);
}

void GameController::SetupTamedAnimals() {
    Shelter* home = shelters.empty() ? nullptr : shelters.front().Get();
    for (std::size_t i = 0; i < tamedAnimalTemplates.size(); ++i) {
        // Animal numbers start at 1 and list positions at 0, so template 0 is animal 1. Testing
        // the unlock first keeps a missing standing point from being reported for an animal the
        // player does not have yet.
        if (!MyDataController::IsTamedAnimalRidingUnlocked(static_cast<int>(i) + 1)) continue;
        if (!home || i >= home->standingPointsTransforms.size() || !home->standingPointsTransforms[i]) {
            Log::Error("the first shelter has no standing point for tamed animal ", i + 1);
            continue;
        }
        Entity& animal = scene().Instantiate(tamedAnimalTemplates[i]);
        animal.transform().SetPosition(home->standingPointsTransforms[i]->position());
        // Adds to the list without looking for animals already placed, so a repeat call needs
        // RemoveAllTamedAnimals first, as RideTamedAnimal does.
        if (auto* tamed = animal.GetComponent<TamedAnimal>()) placedTamedAnimals_.emplace_back(*tamed);
    }
}

void GameController::DestroyEntitiesOf(const std::vector<Entity*>& entities) {
    // Callers collect the entities beforehand, so destroying one cannot disturb the list or search
    // they were found in.
    for (Entity* e : entities) scene().Destroy(*e);
}

void GameController::RemoveTamedAnimal(int number) {
    std::vector<Entity*> doomed;
    std::vector<Ref<TamedAnimal>> kept;
    for (const Ref<TamedAnimal>& placed : placedTamedAnimals_) {
        TamedAnimal* animal = placed.Get();
        // References whose animal is already gone are dropped from the list along the way.
        if (!animal) continue;
        if (animal->number == number) {
            doomed.push_back(&animal->entity());
        } else {
            kept.push_back(placed);
        }
    }
    // The tracked list is brought up to date before anything is destroyed, so it holds no entry
    // for a doomed animal during the destruction.
    placedTamedAnimals_ = std::move(kept);
    DestroyEntitiesOf(doomed);
}

void GameController::RemoveAllTamedAnimals() {
    std::vector<Entity*> doomed;
    for (const Ref<TamedAnimal>& placed : placedTamedAnimals_) {
        if (TamedAnimal* animal = placed.Get()) doomed.push_back(&animal->entity());
    }
    placedTamedAnimals_.clear();
    DestroyEntitiesOf(doomed);
}

void GameController::RideTamedAnimal(int number) {
    if (number < 1 || number > static_cast<int>(tamedCharacters.size())) {
        Log::Error("no riding body for tamed animal ", number);
        return;
    }
    if (auto* initializor = scene().FindObjectOfType<PlayerInitializor>()) {
        initializor->EditCharacter(tamedCharacters[static_cast<std::size_t>(number - 1)]);
    }
    // Rebuilding the group brings back the animal ridden before, then the newly ridden one is
    // taken away. Going from animal 1 to animal 2 thus leaves 1 at its standing point and removes
    // 2, whose body the player now wears.
    RemoveAllTamedAnimals();
    SetupTamedAnimals();
    RemoveTamedAnimal(number);
}

// --- Popups and world events ---------------------------------------------------------------------

void GameController::AddPopup(const std::string& msg, const std::string& btnTitle,
                              std::function<void()> ButtonCallback) {
    // Runs before the template lookup, so an older message disappears even when the new one cannot
    // be shown.
    RemovePopup();
    const Template* recipe = scene().resources().FindTemplate("Popup");
    if (!recipe) {
        Log::Error("no \"Popup\" template; message not shown: ", msg);
        return;
    }
    Entity& popupEntity = scene().Instantiate(*recipe);
    if (uiCanvas) popupEntity.transform().SetParent(&uiCanvas->transform(), false);
    // Scale and depth are set after parenting because both are local to the canvas. Only z is
    // replaced; x and y keep the template's placement.
    popupEntity.transform().SetLocalScale({1, 1, 1});
    Vector3 local = popupEntity.transform().localPosition();
    popupEntity.transform().SetLocalPosition({local.x, local.y, -2500});
    if (auto* popup = popupEntity.GetComponent<Popup>()) popup->Init(msg, btnTitle, std::move(ButtonCallback));
}

void GameController::RemovePopup() {
    // Every popup still standing, so only the newest one survives even within one frame.
    std::vector<Entity*> doomed;
    for (Popup* popup : scene().FindObjectsOfType<Popup>()) doomed.push_back(&popup->entity());
    DestroyEntitiesOf(doomed);
}

void GameController::UnlockShelterGroup(int shelterNumber) {
    for (auto& shelter : shelters) {
        // The loop does not stop at the first match, so shelters that share a number are unlocked
        // together.
        if (shelter && shelter->shelterNumber == shelterNumber) shelter->UnlockGroup();
    }
}

void GameController::UnlockWeapon() {
    // Reaches a player already in the scene. One spawned later gets its weapon from the stored
    // flag that SetupPlayer reads.
    if (auto* player = scene().FindObjectOfType<PlayerController>()) player->UnlockWeapon();
}

}  // namespace fp
