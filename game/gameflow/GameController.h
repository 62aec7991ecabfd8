#pragma once
// The one controller of the game scene: runs the once-per-process start-up, applies the stored
// graphics quality, wires the sound settings, starts a game when the menu asks (spawns and
// dresses the player, hands the HUD its values, resumes quests and places creatures, the mate,
// shelters and tamed animals), shows message popups and swaps the player's body for riding.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"

namespace fp {

class MainUI;
class SettingsUI;
class GameUI;
class GetPointsUI;
class CharacterEditor;
class LocalEnemyGenerator;
class AmbushController;
class QuestController;
class SoundManager;
class Shelter;
class TamedAnimal;
class SkyClock;
class MovementJoystick;
class Canvas;
class Light;
class Camera;

class GameController : public Component {
public:
    // --- Authored references and lists ---
    Ref<MainUI> mainUI;
    Ref<SettingsUI> settingsUI;
    Ref<GameUI> gameUI;
    Ref<GetPointsUI> getPointsUI;
    Ref<CharacterEditor> characterEditor;
    Ref<LocalEnemyGenerator> localEnemyGenerator;
    Ref<AmbushController> ambushController;
    Ref<QuestController> questController;
    Ref<SoundManager> soundManager;
    Template mateTemplate;
    std::vector<Ref<Shelter>> shelters;
    Ref<SkyClock> todTime;
    Ref<MovementJoystick> joystick;
    Ref<Entity> menuUIObj;
    Ref<Canvas> uiCanvas;
    Ref<Light> shadowLight;  // may be absent
    LayerMask groundLayer = 0;
    LayerMask enemyLayer = 0;
    std::vector<Ref<Transform>> playerSpawnPoints;  // at least one
    std::vector<Ref<Transform>> portPoints;
    std::vector<Template> characters;
    std::vector<Template> tamedCharacters;       // riding body of tamed animal n at n - 1
    std::vector<Template> tamedAnimalTemplates;  // tamed animal n at n - 1
    Template playerTemplate;
    Ref<Camera> cutSceneCamera;

    // --- Run time ---
    bool isUsingControls = false;
    bool isGameActive = false;

    static GameController* SharedController() { return sharedInstance.Get(); }
    // True once the once-per-process start-up has run.
    static bool HasInitControllers() { return hasInitControllers; }
    // Back to process start (tests).
    static void ResetProcessState();

    bool IsUsingControl() const { return isUsingControls; }
    void SetIsUsingControl(bool value) { isUsingControls = value; }
    bool IsGameActive() const { return isGameActive; }
    void SetIsGameActive(bool value) { isGameActive = value; }

    void StartGame();
    void ChangeQuality(int quality);
    float GetSfxVolume() const;
    float GetMusicVolume() const;
    void OnSfxVolumeChanged(float volume);
    void OnMusicVolumeChanged(float volume);
    float GetMyStrength() const;
    float GetMyAttack() const;
    float GetMyStamina() const;
    void InitGameUI(int spawnIndex);
    void SetupPlayer(Entity& playerObj, int characterIndex, int tatooIndex,
                     const std::string& playerName, int health, int attack);
    void SetupMate(Transform& playerTransform);
    // The tamed animals whose riding is stored, at the first shelter's standing points.
    void SetupTamedAnimals();
    // These two remove only animals that SetupTamedAnimals placed: a quest's animal stays.
    void RemoveTamedAnimal(int number);
    void RemoveAllTamedAnimals();
    void RideTamedAnimal(int number);
    void AddPopup(const std::string& msg, const std::string& btnTitle,
                  std::function<void()> ButtonCallback);
    void RemovePopup();
    void UnlockShelterGroup(int shelterNumber);
    void UnlockWeapon();

    // The quality table's rows.
    struct QualityRow {
        int textureLimit;
        bool softShadows;
        float shadowDistance;
    };
    static QualityRow QualityFor(int quality);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnDayNight(bool isDay);
    void DestroyEntitiesOf(const std::vector<Entity*>& entities);

    std::vector<Ref<TamedAnimal>> placedTamedAnimals_;

    static Ref<GameController> sharedInstance;
    static bool hasInitControllers;
};

}  // namespace fp
