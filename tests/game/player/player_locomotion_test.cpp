/*
 * Drives the player's actions directly on flat ground, a slope and water, and checks how input
 * becomes state, speed, sound, effects and body movement. A test spawns a player with chosen body
 * options, starts its actions, lets it settle, then gives input and advances the scene before
 * reading the results. Input is stored when Move is called, while physics, animator and easing
 * follow as frames run, so the number of steps between the two matters. Tests that loop over
 * bodies destroy the old player and step once before building the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/game/player/PlayerFixture.h"

namespace fp::test {
namespace {

class PlayerLocomotion : public PlayerFixture {
protected:
    // A settled, initialised player.
    PlayerRig Ready(Vector3 position, const BodyOptions& options = {}) {
        // Sounds are recorded only after settling, so what the first ground or water contact plays
        // does not end up in the list.
        PlayerRig rig = SpawnPlayer(position, options);
        StartActions(rig);
        Settle();
        RecordSounds(*rig.actions);
        return rig;
    }

    void RecordSounds(PlayerActions& actions) {
        // Builds one subscriber per sound. Each keeps only the name's pointer, so the names must
        // be literals.
        auto record = [this](const char* name) { return [this, name] { sounds.push_back(name); }; };
        actions.OnPlaySwimSound.Add(record("PlaySwim"));
        actions.OnStopSwimSound.Add(record("StopSwim"));
        actions.OnPlayRunSound.Add(record("PlayRun"));
        actions.OnStopRunSound.Add(record("StopRun"));
        actions.OnPlayJumpSound.Add(record("Jump"));
        // Tests that loop call this again for each new player; clearing drops the sounds of the
        // one before.
        sounds.clear();
    }

    // In degrees as the transform reports them: facing west reads as 270, not -90. Compare across
    // the wrap with DeltaAngle.
    static float Yaw(const PlayerRig& rig) { return rig.player->transform().eulerAngles().y; }

    std::vector<std::string> sounds;
};

TEST_F(PlayerLocomotion, InputThresholdsPickWalkOrRun) {
    struct Case {
        Vector2 input;
        bool fastRun;
        PlayerState expected;
        // The forward speed the actions keep after any fast-run doubling, not the raw input.
        float storedSpeed;
    };
    // Forward speed runs from 4 upwards, so 3.9 still walks, while backwards already runs at -1.
    // Fast run doubles before the comparison: 2.5 becomes 5 and runs, 1.9 becomes 3.8 and still
    // walks.
    const Case cases[] = {
        {{0, 3.9f}, false, PlayerState::kWalk, 3.9f},
        {{0, 4}, false, PlayerState::kRun, 4},
        {{0, -1}, false, PlayerState::kRun, -1},
        {{10, 0}, false, PlayerState::kRun, 0},  // turning on the spot
        {{0, 0.5f}, false, PlayerState::kWalk, 0.5f},
        {{0, 0}, false, PlayerState::kIdle, 0},
        {{0, 2.5f}, true, PlayerState::kRun, 5},  // fast run doubles the speed
        {{0, 1.9f}, true, PlayerState::kWalk, 3.8f},
    };
    PlayerRig rig = Ready(OnFlatGround());
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "input (" << c.input.x << ", " << c.input.y << ")");
        // Set before Move, which stores the speed with the doubling already applied.
        rig.actions->SetFastRun(c.fastRun);
        rig.actions->Move(c.input);
        EXPECT_EQ(rig.actions->myState, c.expected);
        EXPECT_FLOAT_EQ(rig.actions->movingVec.y, c.storedSpeed);
    }
}

TEST_F(PlayerLocomotion, SwimmersNeverRunOnWater) {
    for (bool canSwim : {true, false}) {
        SCOPED_TRACE(canSwim ? "swimmer" : "non-swimmer");
        BodyOptions body;
        body.canSwim = canSwim;
        PlayerRig rig = Ready(OnWater(), body);
        // Without water contact the expected states would say nothing about swimming, so the test
        // stops here if the spawn missed the lake.
        ASSERT_TRUE(rig.actions->isOnWater);
        // 12 is far above the run threshold of 4, so a swimmer that walks has been held back by
        // the water and not by its input.
        rig.actions->Move({0, 12});
        scene.Step(3);
        EXPECT_EQ(rig.actions->myState, canSwim ? PlayerState::kWalk : PlayerState::kRun);
        scene.Destroy(*rig.player);
        // Completes the removal before the next player is spawned on the same spot; two bodies
        // there would push each other away.
        scene.Step(1);
    }
}

TEST_F(PlayerLocomotion, MovingSoundsFollowTheGroundAndTheBody) {
    struct Case {
        const char* name;
        bool onWater;
        bool canFly;
        bool footsteps;
        std::vector<std::string> expected;
    };
    // A flying body plays the run sound even over water. On land a body with footsteps plays no
    // loop, because its sound comes from the step events of its clips.
    const Case cases[] = {
        {"swimming", true, false, false, {"PlaySwim"}},
        {"swimming with footsteps", true, false, true, {"PlaySwim"}},
        {"flying over water", true, true, false, {"PlayRun"}},
        {"running on land", false, false, false, {"PlayRun"}},
        {"stepping on land", false, false, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BodyOptions body;
        body.canFly = c.canFly;
        body.playFootStepSound = c.footsteps;
        PlayerRig rig = Ready(c.onWater ? OnWater() : OnFlatGround(), body);
        rig.actions->Move({0, 2});
        EXPECT_EQ(sounds, c.expected);

        // Stopping on water silences the swim sound, and the run sound of bodies without steps.
        sounds.clear();
        rig.actions->Move({0, 0});
        std::vector<std::string> stopped;
        // Traced through the rows: swimming with footsteps expects StopSwim alone, flying over
        // water expects StopSwim and then StopRun, and both rows on land expect nothing.
        if (c.onWater) stopped.push_back("StopSwim");
        if (c.onWater && !c.footsteps) stopped.push_back("StopRun");
        EXPECT_EQ(sounds, stopped);
        scene.Destroy(*rig.player);
        scene.Step(1);
    }
}

TEST_F(PlayerLocomotion, FootstepClipEventsReachOnlyBodiesWithFootsteps) {
    struct Case {
        bool footsteps;
        bool onWater;
    };
    for (const Case c : {Case{true, false}, Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(testing::Message() << "footsteps " << c.footsteps << " water " << c.onWater);
        BodyOptions body;
        body.playFootStepSound = c.footsteps;
        PlayerRig rig = Ready(c.onWater ? OnWater() : OnFlatGround(), body);
        std::vector<std::string> steps;
        std::vector<bool> waterFlags;
        auto record = [&](const char* name) {
            return [&steps, &waterFlags, name](bool onWater) {
                steps.push_back(name);
                waterFlags.push_back(onWater);
            };
        };
        rig.actions->OnWalkStep.Add(record("Walk"));
        rig.actions->OnRunStep.Add(record("Run"));
        rig.actions->OnWalkBeforeStep.Add(record("WalkBefore"));
        rig.actions->OnRunBeforeStep.Add(record("RunBefore"));

        rig.actions->Move({0, 2});
        // Two clip lengths and a small margin, so the events of the second loop are sure to have
        // fired. The margin may start a third loop, hence the checks for at least 2.
        scene.Advance(kStepClipLength * 2 + 0.1f);
        if (c.footsteps) {
            EXPECT_GE(std::count(steps.begin(), steps.end(), "Walk"), 2);
            EXPECT_GE(std::count(steps.begin(), steps.end(), "RunBefore"), 2);
            // Only the first loop is compared in full, because the order within the clip is what
            // matters: each foot's notice comes before its step.
            EXPECT_EQ(std::vector<std::string>(steps.begin(), steps.begin() + 4),
                      (std::vector<std::string>{"WalkBefore", "Walk", "RunBefore", "Run"}));
            // Counting the matching flags and comparing with the total means that a single step
            // reported on the wrong surface fails.
            EXPECT_EQ(std::count(waterFlags.begin(), waterFlags.end(), c.onWater),
                      static_cast<long>(waterFlags.size()));
        } else {
            EXPECT_TRUE(steps.empty());
        }
        scene.Destroy(*rig.player);
        scene.Step(1);
    }
}

TEST_F(PlayerLocomotion, TurnsAndRunsAlongItsForwardDirection) {
    PlayerRig rig = Ready(OnFlatGround());
    const float startYaw = Yaw(rig);
    rig.actions->Move({40, 5});  // a full sideways deflection turns 80 degrees a second
    // Half a second at 80 degrees a second gives the 40 degrees expected below; the tolerance of
    // 1.5 covers frame rounding.
    scene.Advance(0.5f);
    EXPECT_NEAR(math::DeltaAngle(startYaw, Yaw(rig)), 40.0f, 1.5f);

    Vector3 velocity = rig.body->velocity();
    // The vertical part comes from ground contact and gravity and would distort the comparison
    // with the input speed of 5.
    velocity.y = 0;
    EXPECT_NEAR(velocity.Magnitude(), 5.0f, 0.5f);
    // A dot product of 0.98 allows about 11 degrees between travel and facing, since the velocity
    // may trail slightly behind the turn.
    EXPECT_GT(Vector3::Dot(velocity.Normalized(), rig.player->transform().forward()), 0.98f);
}

// Letting go after a run, by the stick's release or a small input, or stopping to eat, leaves
// the animal where it stands: on the ground's friction alone it slid on for metres, off the kill
// it had stopped on.
TEST_F(PlayerLocomotion, LettingGoStopsTheAnimalWhereItStands) {
    struct Case {
        Vector2 ending;
        bool eat;
    };
    // The three endings are the stick released, an input of (0.5, 0.5) that is too small to count,
    // and a release followed at once by eating.
    const Case cases[] = {{{0, 0}, false}, {{0.5f, 0.5f}, false}, {{0, 0}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ending with (" << c.ending.x << ", " << c.ending.y << ")"
                                        << (c.eat ? ", eating" : ""));
        PlayerRig rig = Ready(OnFlatGround());
        rig.actions->Move({0, 12});
        scene.Advance(0.5f);
        rig.actions->Move(c.ending);
        if (c.eat) rig.actions->StartEat();
        // Two steps are allowed for braking. The position is taken afterwards, so the 0.3 limit
        // measures sliding and not the stop itself.
        scene.Step(2);
        const Vector3 stopped = rig.player->transform().position();
        scene.Advance(2.5f);
        const Vector3 moved = rig.player->transform().position() - stopped;
        EXPECT_LT(Vector3(moved.x, 0, moved.z).Magnitude(), 0.3f);
        // The eating row leaves the final state open; for it only standing still matters.
        if (!c.eat) {
            EXPECT_EQ(rig.actions->myState, PlayerState::kIdle);
        }
        scene.Destroy(*rig.player);
        scene.Step(1);
    }
}

TEST_F(PlayerLocomotion, FrameTickFeedsTheAnimator) {
    PlayerRig rig = Ready(OnFlatGround());
    rig.actions->Move({0.5f, 3});
    // Input reaches the animator in the frame tick and not in Move, so one frame must pass before
    // its parameter is read.
    scene.Step(1);
    EXPECT_FLOAT_EQ(rig.animator->GetFloat("SpeedY"), 3);
    EXPECT_FLOAT_EQ(rig.actions->AnimSpeedX(), 0.5f);
    // Leaves the animator a few more frames to move from idle into the locomotion state.
    scene.Step(5);
    EXPECT_EQ(rig.animator->CurrentStateName(), "Locomotion");
}

// With a small stored input every state but jumping and death ends at the next frame tick.
TEST_F(PlayerLocomotion, SmallStoredInputFallsBackToIdle) {
    struct Case {
        PlayerState from;
        Vector2 stored;
        PlayerState expected;
    };
    // An input is small when x lies in [0, 1) and y is small too. The last three rows each step
    // just outside: x of 1, a negative x, and y of 1 all keep the state.
    const Case cases[] = {
        {PlayerState::kWalk, {0.5f, 0.5f}, PlayerState::kIdle},
        {PlayerState::kRun, {0.5f, 0.5f}, PlayerState::kIdle},
        {PlayerState::kAttack, {0.5f, 0.5f}, PlayerState::kIdle},
        {PlayerState::kGetHit, {0.5f, 0.5f}, PlayerState::kIdle},
        {PlayerState::kEating, {0, 0}, PlayerState::kIdle},
        {PlayerState::kJump, {0.5f, 0.5f}, PlayerState::kJump},
        {PlayerState::kDie, {0.5f, 0.5f}, PlayerState::kDie},
        {PlayerState::kRun, {1, 0.5f}, PlayerState::kRun},      // x outside [0, 1)
        {PlayerState::kWalk, {-0.5f, 0.5f}, PlayerState::kWalk},  // turning left counts
        {PlayerState::kAttack, {0, 1}, PlayerState::kAttack},
    };
    PlayerRig rig = Ready(OnFlatGround());
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << static_cast<int>(c.from) << " with (" << c.stored.x
                                        << ", " << c.stored.y << ")");
        // State and input are written past Move, because Move would choose the state itself and
        // combinations such as jumping with a leftover input could not be set up.
        rig.actions->myState = c.from;
        rig.actions->movingVec = c.stored;
        scene.Step(1);
        EXPECT_EQ(rig.actions->myState, c.expected);
    }
}

TEST_F(PlayerLocomotion, GroundedJumpLeavesTheGroundAndLandsIdle) {
    PlayerRig rig = Ready(OnFlatGround());
    // A walking input, so that the jump has a speed to clear and a moving sound to stop.
    rig.actions->Move({0, 2});
    rig.actions->Jump();
    EXPECT_EQ(rig.actions->myState, PlayerState::kJump);
    EXPECT_EQ(rig.actions->movingVec, Vector2(0, 0));
    EXPECT_FLOAT_EQ(rig.actions->AnimSpeedY(), 0);
    // PlayRun comes from Move. The jump then silences both moving sounds, whether they play or
    // not, before its own sound starts.
    EXPECT_EQ(sounds, (std::vector<std::string>{"PlayRun", "StopSwim", "StopRun", "Jump"}));

    scene.Step(3);
    const float launchSpeed = rig.body->velocity().y;
    // An impulse divided by the mass is the launch speed. The factor 0.8 leaves room for what
    // gravity takes away during the three steps.
    EXPECT_GT(launchSpeed, 0.8f * PlayerActions::kJumpImpulse / kPlayerMass);
    EXPECT_EQ(rig.animator->CurrentStateName(), "Jump");

    // In the air: steering and a second jump change nothing.
    sounds.clear();
    rig.actions->Move({0, 6});
    rig.actions->Jump();
    EXPECT_EQ(rig.actions->myState, PlayerState::kJump);
    EXPECT_EQ(rig.actions->movingVec, Vector2(0, 0));
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "Jump"), 0);
    scene.Step(3);
    // Gravity alone must be at work: a second impulse in the air would have raised the speed
    // instead of letting it drop.
    EXPECT_LT(rig.body->velocity().y, launchSpeed);

    // Long enough for the whole arc; the landing contact has to end the jump, and the input
    // cleared at take-off leaves the animal idle.
    scene.Advance(1.5f);
    EXPECT_EQ(rig.actions->myState, PlayerState::kIdle);
    EXPECT_EQ(rig.animator->CurrentStateName(), "Idle");
}

TEST_F(PlayerLocomotion, JumpNeedsGroundOnlyWhenRunning) {
    struct Case {
        const char* name;
        Vector3 spawn;
        Vector2 input;
        bool jumps;
    };
    const Vector3 highUp{0, 12, 0};
    // A forward input of 5 is a run and needs ground or water below it. The walk at 2 and standing
    // still may jump even 12 units up.
    const Case cases[] = {
        {"running on the ground", OnFlatGround(), {0, 5}, true},
        {"running on water", OnWater(), {0, 5}, true},
        {"running in the air", highUp, {0, 5}, false},
        {"walking in the air", highUp, {0, 2}, true},
        {"idle in the air", highUp, {0, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerRig rig = SpawnPlayer(c.spawn);
        StartActions(rig);
        // Ready is not used here because it would settle the player, and the ones spawned high up
        // would fall before they could jump.
        RecordSounds(*rig.actions);
        // Only spawns at the surface need to come to rest; the height of 12 marks the rows that
        // must still be in the air.
        if (c.spawn.y < 1) Settle();
        rig.actions->Move(c.input);
        // Drops the sounds of Move, so the list holds only what the jump attempt causes.
        sounds.clear();
        rig.actions->Jump();
        EXPECT_EQ(rig.actions->myState == PlayerState::kJump, c.jumps);
        if (!c.jumps) {
            // A refused jump still silences both moving sounds but plays no jump sound.
            EXPECT_EQ(sounds, (std::vector<std::string>{"StopSwim", "StopRun"}));
        }
        scene.Destroy(*rig.player);
        scene.Step(1);
    }
}

TEST_F(PlayerLocomotion, FirstAttackerKeepsThePlayersLook) {
    PlayerRig rig = Ready(OnFlatGround());
    Entity& east = scene.CreateEntity("Wolf");
    // East of the player is a yaw of 90 and west is 270, so the direction shows which of the two
    // it watches.
    east.transform().SetPosition({10, 0, 0});
    Entity& west = scene.CreateEntity("Bear");
    west.transform().SetPosition({-10, 0, 0});
    Entity& farAway = scene.CreateEntity("Boar");
    farAway.transform().SetPosition({0, 0, -25});

    rig.actions->LookAt(east.transform());
    // Ignored while the first target is held: after two seconds the player must face east, not
    // west.
    rig.actions->LookAt(west.transform());
    scene.Advance(2);
    EXPECT_NEAR(Yaw(rig), 90, 1);

    // Gives up the held target; only then can the same call for the other animal take effect.
    rig.actions->StopLookAt();
    rig.actions->LookAt(west.transform());
    scene.Advance(2);
    EXPECT_NEAR(Yaw(rig), 270, 1);

    rig.actions->StopLookAt();
    // Had this target at distance 25 been accepted, the player would turn towards 180. Staying at
    // 270 shows that it was turned down.
    rig.actions->LookAt(farAway.transform());  // beyond reach of attention
    scene.Advance(1);
    EXPECT_NEAR(Yaw(rig), 270, 1);
}

TEST_F(PlayerLocomotion, AlignsWithTheSlopeAndStandsUprightOffTerrain) {
    PlayerRig rig = Ready(OnSlope());
    // The body eases into the slope over several frames, so it gets three seconds before the angle
    // is compared.
    scene.Advance(3);
    EXPECT_LT(Vector3::Angle(rig.player->transform().up(), SlopeNormal()), 2.0f);

    PlayerRig swimmer = Ready(OnWater());
    // Tilted by 15 and 10 degrees on purpose. One frame must take both out at once on water and
    // keep the heading of 30.
    swimmer.player->transform().SetRotation(Quaternion::Euler(15, 30, 10));
    scene.Step(1);
    const Vector3 angles = swimmer.player->transform().eulerAngles();
    EXPECT_NEAR(angles.x, 0, 0.01f);
    EXPECT_NEAR(angles.z, 0, 0.01f);
    EXPECT_NEAR(angles.y, 30, 0.5f);
}

TEST_F(PlayerLocomotion, ModelEasesToTheHeightOfEachSituation) {
    struct Case {
        const char* name;
        bool canChangeModelPos;
        bool canFly;
        bool canSwim;
        Vector3 spawn;
        Vector2 input;
        float expected;
    };
    const BodyOptions heights;
    const Case cases[] = {
        {"flying forward", true, true, false, OnFlatGround(), {0, 5}, heights.modelFlyingYPos},
        {"flying backwards", true, true, false, OnFlatGround(), {0, -1}, heights.modelNormalYPos},
        {"swimming idle", true, false, true, OnWater(), {0, 0}, heights.modelSwimYPos},
        {"fixed model", false, true, false, OnFlatGround(), {0, 5}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BodyOptions body;
        body.canChangeModelPos = c.canChangeModelPos;
        body.canFly = c.canFly;
        body.canSwim = c.canSwim;
        PlayerRig rig = Ready(c.spawn, body);
        // Gives the model its new target height; the frames that follow do the moving.
        rig.actions->Move(c.input);
        scene.Step(1);
        // One frame covers ten frame-times of the way.
        EXPECT_NEAR(rig.model->transform().localPosition().y,
                    c.canChangeModelPos ? c.expected * 10 * Scene::kDefaultFrameSeconds : 0, 1e-3f);
        // The easing covers a share of the remaining way per frame, so a second brings it close
        // but not exactly there, hence the wider tolerance.
        scene.Advance(1);
        EXPECT_NEAR(rig.model->transform().localPosition().y, c.expected, 1e-2f);
        scene.Destroy(*rig.player);
        scene.Step(1);
    }

    // Setting the height directly must be ignored too, not just the heights that come from
    // movement.
    BodyOptions fixed;
    fixed.canChangeModelPos = false;
    PlayerRig rig = Ready(OnFlatGround(), fixed);
    rig.actions->SetModelYPos(3);
    scene.Advance(1);
    EXPECT_FLOAT_EQ(rig.model->transform().localPosition().y, 0);
}

TEST_F(PlayerLocomotion, DeadModelEasesIntoItsDeathPose) {
    BodyOptions body;
    body.changeTransformOnDeath = true;
    PlayerRig rig = Ready(OnFlatGround(), body);
    // Only the state is set, without the rest of dying, because the frame tick alone is
    // responsible for the pose.
    rig.actions->myState = PlayerState::kDie;
    scene.Advance(1.5f);
    // The position must arrive exactly, while the rotation is compared as an angle to tolerate
    // quaternion rounding.
    EXPECT_EQ(rig.model->transform().localPosition(), body.deathLocalPos);
    EXPECT_LT(Quaternion::Angle(rig.model->transform().localRotation(), Quaternion::Euler(body.deathLocalAngles)),
              0.1f);
}

TEST_F(PlayerLocomotion, HighFlightRisesThenGlidesDownToTheNextContact) {
    BodyOptions dragon;
    dragon.canFly = true;
    dragon.canHighFly = true;
    PlayerRig rig = Ready(OnFlatGround(), dragon);
    // Flight height is measured from here, because the settled body need not rest at exactly zero.
    const float groundY = rig.player->transform().position().y;

    rig.actions->StartHighFly();  // idle: not allowed
    EXPECT_FALSE(rig.actions->isHighFlying);

    rig.actions->Move({10, 0});  // turning on the spot keeps the run state without travelling
    rig.actions->StartHighFly();
    EXPECT_TRUE(rig.actions->isInAir);
    // With y frozen, gravity cannot pull the body down during high flight. Ending the flight has
    // to lift this again or it would never descend.
    EXPECT_EQ(rig.body->constraints(),
              RigidbodyConstraints::kFreezeRotation | RigidbodyConstraints::kFreezePositionY);
    scene.Advance(6);
    EXPECT_NEAR(rig.player->transform().position().y, groundY + dragon.modelHighFlyingYPos, 0.1f);

    rig.actions->EndHighFly();
    EXPECT_EQ(rig.body->constraints(), RigidbodyConstraints::kFreezeRotation);
    // Landing and idling are separate: without input the state becomes idle, but the animal counts
    // as being in the air until it touches something.
    rig.actions->Move({0, 0});
    EXPECT_EQ(rig.actions->myState, PlayerState::kIdle);
    EXPECT_TRUE(rig.actions->isInAir);
    scene.Advance(1);
    // The lift of 300 leaves a fraction of gravity: well short of a free fall's speed.
    const float glideAcceleration = PlayerActions::kGlideForce / kPlayerMass - 9.81f;
    EXPECT_NEAR(rig.body->velocity().y, glideAcceleration, 0.4f);
    EXPECT_TRUE(rig.actions->isInAir);

    // No call ends the glide; the contact with the ground has to clear the flag within this time.
    scene.Advance(3);
    EXPECT_FALSE(rig.actions->isInAir);
    EXPECT_EQ(rig.actions->myState, PlayerState::kIdle);
    EXPECT_NEAR(rig.player->transform().position().y, groundY, 0.1f);
}

TEST_F(PlayerLocomotion, EndingHighFlightThatNeverStartedDoesNothing) {
    BodyOptions dragon;
    dragon.canHighFly = true;
    PlayerRig rig = Ready(OnFlatGround(), dragon);
    // Chosen to differ from kFreezeRotation, the value that ending a real flight sets, so an
    // unconditional reset would be noticed.
    const auto authored = RigidbodyConstraints::kFreezeRotationX | RigidbodyConstraints::kFreezeRotationZ;
    rig.body->SetConstraints(authored);
    rig.actions->EndHighFly();
    EXPECT_EQ(rig.body->constraints(), authored);
    EXPECT_FALSE(rig.actions->isInAir);
}

TEST_F(PlayerLocomotion, WaterContactShowsTheDrinkButtonAndTheWaterEffects) {
    BodyOptions swimmer;
    swimmer.canSwim = true;
    // Spawned slightly above the surface so that the first water contact happens during Settle,
    // after the button's handler has been attached.
    PlayerRig rig = SpawnPlayer(OnWater() + Vector3{0, 0.3f, 0}, swimmer);
    StartActions(rig);
    std::vector<bool> drinkButton;
    // This is a single callback and is assigned, unlike the sound events, which take several
    // subscribers through Add.
    rig.actions->OnShowDrinkButton = [&](bool show) { drinkButton.push_back(show); };
    Settle();
    EXPECT_EQ(drinkButton, std::vector<bool>{true});
    EXPECT_TRUE(rig.waterSplash->activeSelf());
    EXPECT_FLOAT_EQ(rig.actions->ModelYPos(), swimmer.modelNormalYPos);  // sinks once idle

    rig.actions->Move({0, 5});
    EXPECT_TRUE(rig.waterTrail->activeSelf());
    // Must follow Move: the answer is true only when the stored input already moves the animal.
    EXPECT_TRUE(rig.actions->SetFastRun(true));
    for (Entity* trail : rig.turboTrails) EXPECT_TRUE(trail->activeSelf());

    // Out of the lake onto the shore: the drink button goes and the trails hide.
    rig.actions->SetFastRun(false);
    // Faster than before, to carry the animal from its spawn in the lake onto the shore within the
    // three seconds.
    rig.actions->Move({0, 6});
    scene.Advance(3);
    EXPECT_FALSE(rig.actions->isOnWater);
    // Each contact enter repeats the notice; the shore must come after the last water contact.
    ASSERT_FALSE(drinkButton.empty());
    EXPECT_TRUE(drinkButton.front());
    EXPECT_FALSE(drinkButton.back());
    // Partitioned means that no true follows a false: the button may be announced repeatedly but
    // must not come back after the shore.
    EXPECT_TRUE(std::is_partitioned(drinkButton.begin(), drinkButton.end(), [](bool show) { return show; }));
    rig.actions->Move({0, 5});
    EXPECT_FALSE(rig.waterTrail->activeSelf());
    rig.actions->SetFastRun(true);
    for (Entity* trail : rig.turboTrails) EXPECT_FALSE(trail->activeSelf());
}

TEST_F(PlayerLocomotion, FastRunAnswersWhetherTheStoredInputMoves) {
    struct Case {
        Vector2 input;
        bool moving;
    };
    // Moving uses the same limits as the fall back to idle: (0.5, 0.5) does not count, while -0.5
    // sideways does.
    const Case cases[] = {
        {{0.5f, 0.5f}, false}, {{0, 0}, false}, {{0, 3}, true}, {{-0.5f, 0.5f}, true}, {{2, 0}, true},
    };
    PlayerRig rig = Ready(OnFlatGround());
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.input.x << ", " << c.input.y << ")");
        // Reset before Move, which would otherwise double the speed: 0.5 would be stored as 1 and
        // no longer count as small.
        rig.actions->SetFastRun(false);
        rig.actions->Move(c.input);
        EXPECT_EQ(rig.actions->SetFastRun(true), c.moving);
    }
}

// The riding swap replaces the model: only the new model's clips may reach the step events.
TEST_F(PlayerLocomotion, SwappedBodyTakesOverTheStepEvents) {
    BodyOptions stepping;
    stepping.playFootStepSound = true;
    PlayerRig rig = Ready(OnFlatGround(), stepping);
    int steps = 0;
    rig.actions->OnWalkStep.Add([&steps](bool) { ++steps; });
    AnimatorEvents* oldEvents = rig.animatorEvents;

    // The order matters. The actions are paused and unhooked from the old model's events while it
    // still exists; the new model is then built and taken over before they run again.
    rig.actions->SetEnabled(false);
    rig.actions->RemoveAnimatorGenericEvents();
    scene.Destroy(rig.modelDetails->entity());
    BodyOptions ridden = stepping;
    // Differs from the old body, so the later check on canFly shows that the options were read
    // anew.
    ridden.canFly = true;
    BuildCharacter(rig, ridden);
    rig.actions->InitModelItems(*rig.modelDetails);
    rig.actions->SetEnabled(true);

    // Raising both models' events by hand shows the handover: the old one must reach nobody, the
    // new one exactly once.
    oldEvents->Walk();
    EXPECT_EQ(steps, 0);
    rig.animatorEvents->Walk();
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(rig.actions->canFly);
    EXPECT_EQ(rig.actions->myModel.Get(), rig.model);
}

TEST_F(PlayerLocomotion, InitFitsTheEffectsAndCollidersToTheBody) {
    for (bool showWeapon : {true, false}) {
        SCOPED_TRACE(showWeapon ? "weapon shown" : "weapon hidden");
        BodyOptions body;
        body.scaleMult = 2;
        body.withWeapon = true;
        body.withBodyEffects = true;
        PlayerRig rig = SpawnPlayer(OnFlatGround(), body);
        // Turned away on purpose, so the identity rotation expected below can come only from Init.
        rig.model->transform().SetLocalEulerAngles({0, 90, 0});
        // Set up by hand because the weapon flag and the volume of 0.6 are passed to Init here.
        // The scale of 2 in the options shows in the trigger size and the trail times.
        rig.actions = &rig.player->AddComponent<PlayerActions>();
        rig.actions->Init(terrainMask(), enemyMask(), 0.6f, true, showWeapon);
        PlayerActions& actions = *rig.actions;

        EXPECT_EQ(actions.myState, PlayerState::kIdle);
        EXPECT_EQ(rig.model->transform().localRotation(), Quaternion::Identity());
        EXPECT_FLOAT_EQ(actions.attackRadius, 10);
        EXPECT_EQ(rig.modelDetails->weapon->activeSelf(), showWeapon);
        EXPECT_EQ(rig.provokeTrigger->transform().localScale(), Vector3(2, 2, 2));

        EXPECT_EQ(rig.waterTrail->transform().localPosition(), Vector3(0.1f, 0.34f, -0.5f));
        EXPECT_FLOAT_EQ(rig.waterTrail->GetComponent<TrailRenderer>()->time, kTrailTime * 2);
        // The trails alternate sides: the first and third sit at positive x, the second at
        // negative x, all at the same height and depth.
        const float sides[] = {1, -1, 1};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(rig.turboTrails[i]->transform().localPosition(),
                      Vector3(sides[i] * kTurboXPos, 0.34f, kTurboZPos));
            EXPECT_FLOAT_EQ(rig.turboTrails[i]->GetComponent<TrailRenderer>()->time, kTrailTime * 2);
        }
        EXPECT_FLOAT_EQ(rig.waterSplash->GetComponent<AudioSource>()->volume(), 0.6f);

        Entity* idle = actions.idleEffect.Get();
        ASSERT_NE(idle, nullptr);
        EXPECT_EQ(idle->parent(), &rig.modelDetails->idleEffectParentTransform->entity());
        EXPECT_EQ(idle->transform().localPosition(), Vector3(0, 0.5f, 0.2f));
        // The idle effect starts inactive and shrunk to nothing, so creating it leaves nothing to
        // see until it is called for.
        EXPECT_EQ(idle->transform().localScale(), Vector3::Zero());
        EXPECT_FALSE(idle->activeSelf());
        EXPECT_FLOAT_EQ(idle->GetComponent<AudioSource>()->volume(), 0.6f);
        ASSERT_TRUE(actions.attackEffect);
        EXPECT_EQ(actions.attackEffect->parent(), &rig.modelDetails->attackEffectParentTransform->entity());
        // Clears the whole player so that the second round, with the weapon hidden, starts from a
        // fresh body at the same place.
        scene.Destroy(*rig.player);
        scene.Step(1);
    }
}

}  // namespace
}  // namespace fp::test
