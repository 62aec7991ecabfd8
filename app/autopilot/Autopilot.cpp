/*
 * Plays the game through simulated touches: polled as an input source, it reads the scene and
 * turns what it finds into stick pushes, taps and held buttons. A thought answers popups first,
 * then logs deaths and quest progress, picks one aim (a chaser, a low meter or the nearest quest
 * goal) and acts on it. The aim is chosen afresh every time, so whatever must last between
 * thoughts, such as clocks, detours and given-up food, sits in members. Those clocks run on the
 * unscaled time handed to Poll.
 */
#include "app/autopilot/Autopilot.h"

#include <array>
#include <cmath>
#include <limits>

#include "app/StateDump.h"
#include "content/world/IslandWorld.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/companions/TamedAnimal.h"
#include "game/creatures/EnemyActions.h"
#include "game/gameflow/GameController.h"
#include "game/player/PlayerActions.h"
#include "game/quests/MiniQuest.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestController.h"
#include "game/quests/QuestData.h"
#include "game/quests/WaterQuest.h"
#include "game/ui/hud/DecreasingSlider.h"
#include "game/ui/hud/GameUI.h"
#include "game/world/EatingItem.h"

namespace fp::app {
namespace {

const std::string kPlay = "Canvas/MainMenu/PlayButton";
// Must stay above the paths built from it: strings in one source file are initialised in order of
// appearance.
const std::string kHud = "Canvas/GameHUD/";
const std::string kStick = kHud + "Joystick";
const std::string kRestart = kHud + "GameOverPopup/Panel/RestartButton";
const std::string kRideYes = kHud + "RideAskPopup/Panel/YesButton";
const std::string kResume = kHud + "PausePopup/Panel/ResumeButton";
const std::string kAttack = kHud + "AttackButton";
const std::string kDrink = kHud + "DrinkButton";
const std::string kEat = kHud + "EatButton";
const std::string kMushroom = kHud + "MushroomButton";

constexpr float kFightReach = 4.5f;  // close enough to bite
constexpr float kChasedReach = 9;    // a creature this close and chasing is dealt with
constexpr std::array<float, 4> kTameDistances = {8, 12, 5, 16};
constexpr double kTameWaitSeconds = 6;  // a mushroom's flight and the animal's walk to it
constexpr float kFleeHealth = 0.3f;     // below this share of health, run from a chaser
constexpr double kStuckSeconds = 4;     // pushing for this long without getting anywhere
// Getting farther than this from the last marked place restarts the stuck clock.
constexpr float kStuckDistance = 1.5f;
constexpr double kDetourSeconds = 2.5;
// Food that is no nearer after this long is out of reach for now (across a river, up a cliff).
constexpr double kApproachSeconds = 25;
// The distance must shrink by more than this to count as getting nearer.
constexpr float kApproachGain = 2;
// How long given-up food is passed over before it may be tried again.
constexpr double kGiveUpSeconds = 120;

// Every line carries the game time, so a soak's log reads as a timeline.
template <typename... Parts>
void Say(double now, const Parts&... parts) {
    Log::Info("autopilot ", static_cast<long long>(now), " s: ", parts...);
}
template <typename... Parts>
void Warn(double now, const Parts&... parts) {
    Log::Warning("autopilot ", static_cast<long long>(now), " s: ", parts...);
}

// Drops the height. In the flat vectors used here, y is the world's z.
Vector2 Flat(Vector3 v) {
    return {v.x, v.z};
}

// A missing slider or one without a range counts as full, which avoids a division by zero and
// keeps a meter that cannot be read from looking low.
float Share(const DecreasingSlider* slider) {
    if (!slider || slider->MaxValue() <= 0) return 1;
    return slider->CurrentValue() / slider->MaxValue();
}

GroundRules IslandRules() {
    const content::IslandTerrain& terrain = content::IslandWorld::Terrain();
    GroundRules rules;
    // Both callbacks keep a reference to the terrain, so it must live as long as the steering that
    // uses these rules.
    rules.heightAt = [&terrain](Vector2 p) { return terrain.HeightAt(p.x, p.y); };
    rules.underWater = [&terrain](Vector2 p) { return terrain.IsUnderWater(p.x, p.y); };
    // Creatures stick on the lake's west shore; another fix is on its way, so keep off it.
    rules.keepOut.push_back({{18, 22}, {30, 40}});
    return rules;
}

}  // namespace

Autopilot::Autopilot(Scene& scene, std::optional<std::string> stallDumpPrefix)
    : scene_(scene), stallDumpPrefix_(std::move(stallDumpPrefix)), hand_(scene, kStick) {}

void Autopilot::Poll(double unscaledTime, std::vector<InputEvent>& out) {
    // Runs on every poll, ahead of the time check, so a tap can end between two thoughts.
    hand_.EndOfTap(out);
    if (unscaledTime < nextThink_) return;
    // Counted from now and not from the missed due time, so a long gap leads to one thought and
    // not a burst of them.
    nextThink_ = unscaledTime + kThinkSeconds;
    Think(unscaledTime, out);
}

void Autopilot::Think(double now, std::vector<InputEvent>& out) {
    now_ = now;
    // Built on the first thought, so the constructor does not need the terrain.
    if (!steering_) steering_ = std::make_unique<GroundSteering>(IslandRules());
    if (AnswerPopups(now, out)) return;
    GameController* game = GameController::SharedController();
    GameUI* hud = game ? game->gameUI.Get() : nullptr;
    Entity* player = scene_.FindWithTag("Player");
    if (!hud || !player || !hand_.Shown(kStick)) {
        // Without a HUD, a player or a visible stick there is nothing to play; the stick is
        // centred so that no old push lingers.
        hand_.Steer({}, out);
        return;
    }
    if (!inGame_) {
        inGame_ = true;
        // The stall clock starts with play, so time spent on the title screen does not count.
        progressAt_ = now;
        Say(now, "in the game");
    }
    if (hud->IsGameOver()) {
        NoteDeath(now);
        hand_.Steer({}, out);
        hand_.Release(out);
        return;
    }
    FollowQuest(now);
    const std::optional<Aim> aim = ChooseAim(*hud, *player);
    if (!aim) {
        hand_.Steer({}, out);
        hand_.Release(out);
        return;
    }
    Act(now, *aim, *player, *hud, out);
}

// True means a popup used up this thought and the normal play below it must wait.
bool Autopilot::AnswerPopups(double now, std::vector<InputEvent>& out) {
    // For half a second after a popup tap the popups are left alone, which gives the scene time to
    // react before the same button could be tapped again.
    if (now - lastTapAt_ < 0.5) return false;
    auto tap = [&](const std::string& path, const char* line) {
        if (!hand_.Shown(path)) return false;
        // The stick is centred before the tap, and the time is noted only if the tap went through,
        // so a failed one may be retried on the next thought.
        hand_.Steer({}, out);
        if (!hand_.Tap(path, out)) return false;
        lastTapAt_ = now;
        if (line) Say(now, "", line);
        return true;
    };
    if (tap(kPlay, "game started from the title screen")) return true;
    if (hand_.Shown(kRestart)) {
        NoteDeath(now);
        if (tap(kRestart, "restart after death")) {
            dead_ = false;
            inGame_ = false;
            questIndex_ = -1;  // the restarted game logs its quest again
        }
        // True even when the tap did not go through: with the restart button showing, there is no
        // play to go on with. The state above is reset only after a real tap.
        return true;
    }
    if (tap(kRideYes, "riding")) return true;
    if (tap(kResume, nullptr)) return true;
    return false;
}

// Called both when the game is over and when the restart button shows, whichever is seen first.
// The dead_ flag keeps it to one log line per death until a restart clears it.
void Autopilot::NoteDeath(double now) {
    if (dead_) return;
    dead_ = true;
    GameController* game = GameController::SharedController();
    GameUI* hud = game ? game->gameUI.Get() : nullptr;
    if (!hud) {
        Say(now, "death in quest ", questIndex_);
        return;
    }
    Say(now, "death in quest ", questIndex_, " (health ", Share(hud->healthSlider.Get()),
        ", hunger ", Share(hud->hungerSlider.Get()), ", thirst ", Share(hud->thirstSlider.Get()),
        ")");
}

// Progress means a new quest index or fewer open goals; either restarts the stall clock and allows
// a new stall warning.
void Autopilot::FollowQuest(double now) {
    GameController* game = GameController::SharedController();
    QuestController* quests = game ? game->questController.Get() : nullptr;
    Quest* quest = quests ? quests->LiveQuest() : nullptr;
    // With no live quest the index is -1, so the end of the chain shows up as a change of index
    // like any other.
    const int index = quest ? quest->myIndex : -1;
    const std::size_t open = quest ? quest->OpenGoals().size() : 0;
    if (index != questIndex_) {
        if (quest) {
            const QuestData* data = quests->GetQuestData();
            Say(now, "quest ", index, " started: ", data ? data->title : "");
        } else if (questIndex_ >= 0) {
            Say(now, "quest chain finished");
        }
        if (index > furthestQuest_) furthestQuest_ = index;
        questIndex_ = index;
        openGoals_ = open;
        progressAt_ = now;
        stallNoted_ = false;
        return;
    }
    // Only a drop counts: going from 3 open goals to 2 is progress, while a rise just updates the
    // stored count.
    if (open < openGoals_) {
        Say(now, "goal reached in quest ", index, ", ", open, " left");
        progressAt_ = now;
        stallNoted_ = false;
    }
    openGoals_ = open;
    if (quest && !stallNoted_ && now - progressAt_ >= kStallSeconds) NoteStall(now, index);
}

void Autopilot::NoteStall(double now, int questIndex) {
    stallNoted_ = true;
    Warn(now, "quest ", questIndex, " stalled: no goal met in ",
         static_cast<long long>(now - progressAt_), " s");
    // The warning above is logged in any case; the dump is written only when a prefix was given.
    if (!stallDumpPrefix_) return;
    // With the prefix "run" and quest 4 the file is "run.stall-quest-4.json". A later stall in the
    // same quest writes over it.
    const std::string path =
        *stallDumpPrefix_ + ".stall-quest-" + std::to_string(questIndex) + ".json";
    StateDump::RegisterEngineWriters();
    if (StateDump::WriteFile(scene_, path)) Say(now, "state at the stall in ", path);
}

// Picks the single most urgent aim, in the order chaser, thirst, hunger, quest goal. Returns
// nothing when no branch applies, and the caller then stands still.
std::optional<Autopilot::Aim> Autopilot::ChooseAim(GameUI& hud, Entity& player) {
    using A = Aim::Act;
    const Vector3 at = player.transform().position();
    auto distance = [&](const Entity& e) {
        return (Flat(e.transform().position()) - Flat(at)).Magnitude();
    };

    // A creature on our heels comes first: bite back while healthy, run while weak.
    const float health = Share(hud.healthSlider.Get());
    EnemyActions* chaser = nullptr;
    // Starting at the reach makes one variable serve as both the limit and the nearest so far: a
    // chaser at 9 units or more is ignored.
    float chaserDistance = kChasedReach;
    for (EnemyActions* enemy : scene_.FindObjectsOfType<EnemyActions>()) {
        if (!enemy->IsAlive() || !enemy->IsFollowingPlayer()) continue;
        const float d = distance(enemy->entity());
        if (d < chaserDistance) chaser = enemy, chaserDistance = d;
    }
    if (chaser) {
        // A share of 0.29 flees and one of 0.31 fights.
        return Aim{chaser->transform().position(), &chaser->entity(),
                   health < kFleeHealth ? A::kFlee : A::kFight};
    }

    // Low meters next, until they are full again.
    const float thirst = Share(hud.thirstSlider.Get()), hunger = Share(hud.hungerSlider.Get());
    // Two thresholds keep the aim from flickering: a meter is served once it falls below the low
    // mark, then up to the full mark as long as the button is still held. Without the second mark
    // the drink would stop as soon as the low mark was passed.
    const bool thirsty =
        thirst < kLowMeter || (meterNeed_ && hand_.held() == kDrink && thirst < kFullMeter);
    const bool hungry =
        hunger < kLowMeter || (meterNeed_ && hand_.held() == kEat && hunger < kFullMeter);
    // Cleared only after both tests have read it; the branches below set it again if the need goes
    // on.
    meterNeed_ = false;
    if (thirsty) {
        const auto& layout = content::IslandWorld::Terrain().layout();
        // Aims 25 units along the world's z from the lake's centre. The point need not be reached,
        // since Act stops and drinks as soon as the drink button shows.
        const Vector2 lake = layout.lakeCentre + Vector2{0, 25};
        meterNeed_ = true;
        return Aim{{lake.x, layout.lakeLevel, lake.y}, nullptr, A::kDrink};
    }
    if (hungry) {
        Entity* food = nullptr;
        float best = std::numeric_limits<float>::max();
        for (EatingItem* item : scene_.FindObjectsOfType<EatingItem>()) {
            if (GivenUp(item->entity())) continue;
            const float d = distance(item->entity());
            if (d < best) food = &item->entity(), best = d;
        }
        // Carries on with the same best distance, so loose food and edible creatures compete in
        // one search for the nearest.
        for (EnemyActions* enemy : scene_.FindObjectsOfType<EnemyActions>()) {
            const float d = distance(enemy->entity());
            if (enemy->CanBeEaten() && !GivenUp(enemy->entity()) && d < best)
                food = &enemy->entity(), best = d;
        }
        // When no food is left to try, control falls through to the quest goal instead of waiting
        // hungry.
        if (food) {
            meterNeed_ = true;
            TrackApproach(*food, best);
            return Aim{food->transform().position(), food, A::kEat};
        }
    }

    // Then the nearest open goal of the live quest.
    GameController* game = GameController::SharedController();
    QuestController* quests = game ? game->questController.Get() : nullptr;
    Quest* quest = quests ? quests->LiveQuest() : nullptr;
    if (!quest) return std::nullopt;
    MiniQuest* goal = nullptr;
    float best = std::numeric_limits<float>::max();
    for (MiniQuest* open : quest->OpenGoals()) {
        const float d = distance(open->entity());
        if (d < best) goal = open, best = d;
    }
    if (!goal) return std::nullopt;
    Entity& e = goal->entity();
    // Walking into the goal is the default; the component tests below replace it for goals that
    // need something else.
    Aim aim{e.transform().position(), &e, A::kWalkInto};
    // A hunted creature is fought while it lives; a goal still open on its carcass is to eat it.
    if (auto* creature = e.GetComponent<EnemyActions>()) {
        aim.act = creature->IsAlive() ? A::kFight : A::kEat;
    } else if (e.GetComponent<WaterQuest>()) {
        aim.act = A::kDrink;
    } else if (e.GetComponent<EatingItem>()) {
        aim.act = A::kEat;
    } else if (auto* animal = e.GetComponent<TamedAnimal>(); animal && !animal->rideGoal) {
        aim.act = A::kTame;
    }
    return aim;
}

// Entries are matched by entity and lapse by time, so the same food may be chosen again once its
// pause is over.
bool Autopilot::GivenUp(const Entity& food) const {
    for (const GivenUpFood& g : givenUp_) {
        if (g.food.Get() == &food && now_ < g.until) return true;
    }
    return false;
}

void Autopilot::TrackApproach(Entity& food, float distance) {
    // A new target or a real gain restarts the clock. With a best of 20, only a distance below 18
    // counts, so circling in front of an obstacle does not pass for progress.
    if (approaching_.Get() != &food || distance < approachBest_ - kApproachGain) {
        approaching_ = Ref<Entity>(food);
        approachBest_ = distance;
        approachAt_ = now_;
        return;
    }
    if (now_ - approachAt_ > kApproachSeconds) {
        Say(now_, "giving up on the ", food.name(), " out of reach ", static_cast<int>(distance),
            " units away");
        givenUp_.push_back({Ref<Entity>(food), now_ + kGiveUpSeconds});
        // Forgotten here so that a later attempt at the same food starts with a fresh distance and
        // clock.
        approaching_.Reset();
    }
}

// Carries out the aim for one thought. Apart from eating and drinking with the button in view,
// each act lets go of a held button before it moves or taps.
void Autopilot::Act(double now, const Aim& aim, Entity& player, GameUI& hud,
                    std::vector<InputEvent>& out) {
    using A = Aim::Act;
    const float d = (Flat(aim.at) - Flat(player.transform().position())).Magnitude();
    switch (aim.act) {
        case A::kFlee:
            hand_.Release(out);
            SteerTowards(now, aim.at, player, out, true);
            return;
        case A::kDrink:
        case A::kEat: {
            const std::string& button = aim.act == A::kDrink ? kDrink : kEat;
            // A button that hid under the finger (the food is gone) no longer counts as held.
            if (hand_.Shown(button)) {
                // Moving ends eating and drinking: stand still with the button held.
                hand_.Steer({}, out);
                hand_.Hold(button, out);
                return;
            }
            hand_.Release(out);
            SteerTowards(now, aim.at, player, out);
            return;
        }
        case A::kFight:
            hand_.Release(out);
            // Bites are at least 0.6 s apart, and only a tap that went through starts the wait.
            // Steering goes on in between to stay on a moving target.
            if (d < kFightReach && now - lastAttackAt_ > 0.6) {
                if (hand_.Tap(kAttack, out)) lastAttackAt_ = now;
            }
            SteerTowards(now, aim.at, player, out);
            return;
        case A::kTame: {
            // Where a thrown mushroom comes to rest depends on the ground and the throw, so each
            // throw that tames nothing is tried from the next distance in turn.
            hand_.Release(out);
            // Cycles through 8, 12, 5 and 16 units. With 8, the player walks in from beyond 9.5,
            // backs off below 6.5 and throws from the band between.
            const float reach = kTameDistances[tameTry_ % kTameDistances.size()];
            const Vector3 forward = player.transform().forward();
            const Vector2 to = Flat(aim.at) - Flat(player.transform().position());
            // A dot product of 0.95 allows about 18 degrees to either side. The length test keeps
            // a zero vector from being normalised when player and animal share a spot.
            const bool facing = to.Magnitude() > 0 &&
                                Vector2::Dot(Flat(forward).Normalized(), to.Normalized()) > 0.95f;
            if (d > reach + 1.5f) {
                SteerTowards(now, aim.at, player, out);
            } else if (d < reach - 1.5f) {
                SteerTowards(now, aim.at, player, out, true);
            } else if (!facing) {
                TurnTowards(aim.at, player, out);
            } else {
                hand_.Steer({}, out);
                // Waits for the last throw to play out, so the player stands still meanwhile and
                // does not waste mushrooms.
                if (now - lastMushroomAt_ > kTameWaitSeconds && hand_.Tap(kMushroom, out)) {
                    if (lastMushroomAt_ > 0) ++tameTry_;
                    lastMushroomAt_ = now;
                    Say(now, "mushroom thrown from ", static_cast<int>(d), " units");
                }
            }
            return;
        }
        case A::kWalkInto:
            hand_.Release(out);
            SteerTowards(now, aim.at, player, out);
            return;
    }
    (void)hud;
}

// Turns on the spot with a fixed sideways push and no forward drive, so the distance chosen for a
// throw is not lost. Heights are dropped, so a slope does not affect the angle.
void Autopilot::TurnTowards(Vector3 target, Entity& player, std::vector<InputEvent>& out) {
    Vector3 forward = player.transform().forward();
    forward.y = 0;
    Vector3 to = target - player.transform().position();
    to.y = 0;
    const float angle = Vector3::SignedAngle(forward, to, Vector3::Up());
    hand_.Steer({angle > 0 ? 0.6f : -0.6f, 0}, out);
}

// Turns a target into one stick push: detect being stuck, ask the steering for a heading, bend it
// during a detour, then convert it into turn and drive relative to where the player faces.
void Autopilot::SteerTowards(double now, Vector3 target, Entity& player,
                             std::vector<InputEvent>& out, bool away) {
    const Transform& self = player.transform();
    const Vector2 from = Flat(self.position());
    Vector2 goal = Flat(target);
    // Mirrors the threat through the player: at (10, 0) with a threat at (7, 0) the goal becomes
    // (13, 0).
    if (away) goal = from + (from - goal);

    // Pushing without getting anywhere: a sidestep for a while, to the other side next time.
    if ((Flat(lastPlace_) - from).Magnitude() > kStuckDistance) {
        lastPlace_ = self.position();
        lastPlaceAt_ = now;
    } else if (now - lastPlaceAt_ > kStuckSeconds && now > detourUntil_) {
        detourUntil_ = now + kDetourSeconds;
        detourTurn_ = -detourTurn_;
        lastPlaceAt_ = now;
    }

    std::optional<Vector2> heading = steering_->Heading(from, goal);
    // When the steering finds no heading, the straight line is tried rather than stopping.
    if (!heading) heading = (goal - from).Normalized();
    if (now < detourUntil_) {
        // The detour turn is in degrees; the two lines below rotate the heading by it in the flat
        // plane.
        const float r = detourTurn_ * 3.14159265f / 180.0f;
        heading = Vector2{heading->x * std::cos(r) - heading->y * std::sin(r),
                          heading->x * std::sin(r) + heading->y * std::cos(r)};
    }
    // The stick turns the animal (x) and drives it forward (y): turn towards the heading, and
    // slow down for sharp turns.
    const Vector3 ahead{heading->x, 0, heading->y};
    Vector3 forward = self.forward();
    forward.y = 0;
    const float angle = Vector3::SignedAngle(forward, ahead, Vector3::Up());
    // Proportional up to 30 degrees, then full: 15 degrees off gives a push of 0.5. This eases the
    // turn as the heading comes into line.
    const float turn = std::fmax(-1.0f, std::fmin(1.0f, angle / 30.0f));
    const float distance = (goal - from).Magnitude();
    // Near the goal a wide turn would circle it for good: turn on the spot first.
    float push = std::fabs(angle) > 70 ? 0.35f : 1.0f;
    // At 90 degrees off, a goal 20 units away still gets a forward push of 0.35, while one 5 units
    // away gets none.
    if (distance < 8 && std::fabs(angle) > 35) push = 0;
    hand_.Steer({turn, push}, out);
}

}  // namespace fp::app
