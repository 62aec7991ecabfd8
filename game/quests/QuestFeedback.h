#pragma once
// What quests and pickups tell the player, through the scene's game controller: HUD lines and
// sounds. Each is skipped when the controller or its HUD or sound manager is missing.
#include <string>

namespace fp {

class Transform;
class GameUI;
class SoundManager;

class QuestFeedback {
public:
    static constexpr float kMessageDuration = 0.25f;
    static constexpr int kMessageLoops = 4;

    static GameUI* Hud();
    static SoundManager* Sound();
    static void ShowQuestTitle(const std::string& title);
    static void Flash(const std::string& message);
    static void PlayQuestCompleteSound();
    // Moves `object` under the game controller's parent, out of any quest entity.
    static void KeepOutOfQuests(Transform& object);
};

}  // namespace fp
