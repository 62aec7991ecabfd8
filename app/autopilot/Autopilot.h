#pragma once
// Plays the game as a player would, for soak runs and demos: from the title screen it starts a
// game, then follows the quest chain with a finger on the movement stick and another on the HUD's
// buttons. It only reads the scene (the live quest's goals, where things are, the meters, the
// ground) to decide; everything it does arrives as touch events through the input system.
// It logs a line per event: game started, quest started, goal reached, death, restart, and a
// quest that made no progress for kStallSeconds (with a state dump when a path is given).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/autopilot/GroundSteering.h"
#include "app/autopilot/TouchHand.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector3.h"
#include "engine/platform/InputEvent.h"

namespace fp {
class Entity;
class GameUI;
class Scene;
}  // namespace fp

namespace fp::app {

class Autopilot final : public InputSource {
public:
    static constexpr double kStallSeconds = 300;  // game seconds without a goal met
    static constexpr double kThinkSeconds = 0.1;  // between decisions
    static constexpr float kLowMeter = 0.35f;     // drink or eat below this share
    static constexpr float kFullMeter = 0.95f;    // and stop above this one

    // `stallDumpPrefix`: when set, a stalled quest N writes "<prefix>.stall-quest-N.json".
    Autopilot(Scene& scene, std::optional<std::string> stallDumpPrefix);
    void Poll(double unscaledTime, std::vector<InputEvent>& out) override;

    int furthestQuest() const { return furthestQuest_; }

private:
    struct Aim {
        Vector3 at;
        Entity* entity = nullptr;
        enum class Act { kWalkInto, kFight, kTame, kDrink, kEat, kFlee } act = Act::kWalkInto;
    };

    void Think(double now, std::vector<InputEvent>& out);
    bool AnswerPopups(double now, std::vector<InputEvent>& out);
    void FollowQuest(double now);
    std::optional<Aim> ChooseAim(GameUI& hud, Entity& player);
    void Act(double now, const Aim& aim, Entity& player, GameUI& hud, std::vector<InputEvent>& out);
    void SteerTowards(double now, Vector3 target, Entity& player, std::vector<InputEvent>& out,
                      bool away = false);
    void TurnTowards(Vector3 target, Entity& player, std::vector<InputEvent>& out);
    void NoteStall(double now, int questIndex);
    void NoteDeath(double now);
    bool GivenUp(const Entity& food) const;
    void TrackApproach(Entity& food, float distance);

    Scene& scene_;
    std::optional<std::string> stallDumpPrefix_;
    TouchHand hand_;
    std::unique_ptr<GroundSteering> steering_;
    double nextThink_ = 0;
    double lastTapAt_ = -10;
    double lastAttackAt_ = -10;
    double lastMushroomAt_ = -10;
    bool inGame_ = false;
    bool dead_ = false;
    int questIndex_ = -1;
    std::size_t openGoals_ = 0;
    int furthestQuest_ = -1;
    double progressAt_ = 0;
    bool stallNoted_ = false;
    // Getting unstuck: where the animal was, and a sidestep heading held for a while.
    Vector3 lastPlace_;
    double lastPlaceAt_ = 0;
    double detourUntil_ = 0;
    float detourTurn_ = 90;
    bool meterNeed_ = false;
    std::size_t tameTry_ = 0;
    double now_ = 0;
    // Food it has not got nearer to for a while is left alone for a time.
    struct GivenUpFood {
        Ref<Entity> food;
        double until = 0;
    };
    std::vector<GivenUpFood> givenUp_;
    Ref<Entity> approaching_;
    float approachBest_ = 0;
    double approachAt_ = 0;
};

}  // namespace fp::app
