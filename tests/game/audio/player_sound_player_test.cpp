/*
 * Drives a player's sound component by hand and checks which clips start, on which source and how
 * loud. The fixture makes a player entity with the component, one child holding timings and
 * volumes, and another holding the wolf's clips. Tests call Init and then ask for sounds or let
 * scene time pass. Results come from the recorded list of starts, from source state and from
 * measured peaks, and the list is cleared where only later starts should count.
 */
#include <gtest/gtest.h>

#include "engine/core/Entity.h"
#include "game/player/PlayerActionDetails.h"
#include "game/player/PlayerModelDetails.h"
#include "tests/game/audio/SoundFixture.h"

namespace fp::test {
namespace {

class PlayerSoundPlayerTest : public SoundFixture {
protected:
    PlayerSoundPlayerTest() {
        player = &scene.CreateEntity("Player");
        sounds = &player->AddComponent<PlayerSoundPlayer>();
        body = &Body("Wolf");
        auto& timings = scene.CreateEntity("ActionDetails", &player->transform())
                            .AddComponent<PlayerActionDetails>();
        timings.randomSoundInterval = 10;
        timings.runningSourceVolume = 0.1f;
        timings.invinciblityClip = Clip("Invincible");
    }

    PlayerModelDetails& Body(const std::string& name) {
        auto& d = scene.CreateEntity(name, &player->transform()).AddComponent<PlayerModelDetails>();
        // The last number is the clip's peak level: 0.5 for the first attack and 0.3 for the
        // second, which is how the cut-off test can tell by ear which one is sounding.
        d.attackClips = {Clip(name + "Attack0", 0.5f, 0.5f), Clip(name + "Attack1", 0.5f, 0.3f)};
        d.deathClips = {Clip(name + "Death")};
        d.jumpClips = {Clip(name + "Jump0"), Clip(name + "Jump1")};
        d.startingClips = {Clip(name + "Start")};
        d.randomClips = {Clip(name + "Call0"), Clip(name + "Call1")};
        d.eatingClip = Clip("Eat");
        d.drinkingClip = Clip("Drink");
        d.swimmingClip = Clip("Swim");
        d.footStepClip = Clip("Step", 0.1f);
        d.footStepBeforeClip = Clip("StepBefore", 0.1f);
        d.runningClip = Clip("Wings");
        d.playFootStepSound = false;
        return d;
    }

    std::vector<std::string> RideSounds() const {
        std::vector<std::string> names;
        for (const Started& s : started) {
            if (s.clip.find("Ride") != std::string::npos) names.push_back(s.clip);
        }
        return names;
    }

    std::vector<std::string> StartedOn(const AudioSource* source) const {
        std::vector<std::string> names;
        for (const Started& s : started) {
            if (s.source == source) names.push_back(s.clip);
        }
        return names;
    }

    Entity* player = nullptr;
    PlayerSoundPlayer* sounds = nullptr;
    PlayerModelDetails* body = nullptr;
};

TEST_F(PlayerSoundPlayerTest, ASecondAttackCutsTheFirstOff) {
    sounds->Init(1);
    sounds->PlayAttackSound();
    EXPECT_NEAR(PeakOver(0.1f), 0.5f, 0.02f);
    // The first clip lasts 0.5 s and only 0.1 s of it has been heard, so without the cut the two
    // would overlap and could peak at up to 0.8.
    sounds->PlayAttackSound();
    EXPECT_NEAR(PeakOver(0.1f), 0.3f, 0.02f) << "the second alone, not both together";
    EXPECT_EQ(StartedOn(sounds->attackSource.Get()),
              (std::vector<std::string>{"WolfAttack0", "WolfAttack1"}));
}

TEST_F(PlayerSoundPlayerTest, ClipCountersCarriedFromALargerBodyWrapToTheCurrentList) {
    // A bear of an earlier game left the class-wide counters past this body's lists.
    PlayerSoundPlayer::attackClipIndex = 5;
    PlayerSoundPlayer::deathClipIndex = 3;
    PlayerSoundPlayer::jumpClipIndex = 2;
    sounds->Init(1);
    // Index 5 is past the end of a list of two, so the counter restarts at 0 and plays
    // WolfAttack0; 5 modulo 2 would have picked WolfAttack1. The counter then stands at 1. Jump's
    // 2 restarts at 0 in the same way, and the single death clip repeats.
    sounds->PlayAttackSound();
    sounds->PlayJumpSound();
    sounds->PlayJumpSound();
    sounds->PlayDeathSound();
    sounds->PlayDeathSound();
    EXPECT_EQ(StartedClips(), (std::vector<std::string>{"WolfAttack0", "WolfJump0", "WolfJump1",
                                                        "WolfDeath", "WolfDeath"}));
    EXPECT_EQ(PlayerSoundPlayer::attackClipIndex, 1);
}

TEST_F(PlayerSoundPlayerTest, DeathAndDisablingStopEveryLoop) {
    for (bool byDeath : {true, false}) {
        SCOPED_TRACE(byDeath ? "death" : "disable");
        sounds->SetEnabled(true);
        sounds->Init(1);
        sounds->PlayEatSound();
        sounds->PlayDrinkSound();
        sounds->PlaySwimSound();
        sounds->PlayRunSound();
        for (auto* s : {sounds->eatSource.Get(), sounds->drinkSource.Get(),
                        sounds->swimSource.Get(), sounds->runSource.Get()})
            EXPECT_TRUE(s->isPlaying());
        if (byDeath) {
            sounds->PlayDeathSound();
        } else {
            sounds->SetEnabled(false);
        }
        for (auto* s : {sounds->eatSource.Get(), sounds->drinkSource.Get(),
                        sounds->swimSource.Get(), sounds->runSource.Get()})
            EXPECT_FALSE(s->isPlaying()) << s->clip()->name();
        started.clear();
        // With an interval of 10 s and the first call after 1 s, 25 s leaves room for calls at
        // about 1, 11 and 21 s. Silence here therefore means that the timer has stopped and is not
        // just waiting.
        scene.Advance(25, 0.1f);
        if (byDeath) {
            EXPECT_FALSE(started.empty()) << "idle calls go on until the player is disabled";
        } else {
            EXPECT_TRUE(started.empty()) << "no idle calls once disabled";
        }
    }
}

TEST_F(PlayerSoundPlayerTest, IdleCallsOpenWithAStartingClipThenCycleTheOthers) {
    int raised = 0;
    sounds->OnPlayRandomSound().Add([&raised] { ++raised; }, this);
    sounds->Init(1);
    scene.Advance(0.9f, 0.1f);
    EXPECT_TRUE(started.empty()) << "the first after a second";
    // Together with the 0.9 s above this makes 31.9 s, so calls fall at about 1, 11, 21 and 31 s.
    // The starting clip opens, and the fourth call wraps round the list of two to WolfCall0.
    scene.Advance(31, 0.1f);
    EXPECT_EQ(StartedOn(sounds->randomOrStartingSource.Get()),
              (std::vector<std::string>{"WolfStart", "WolfCall0", "WolfCall1", "WolfCall0"}));
    EXPECT_EQ(raised, 4);
}

TEST_F(PlayerSoundPlayerTest, AnAnimalWithoutCallsStaysQuiet) {
    // Both lists are emptied before Init. The event counter must stay at 0 too, so listeners are
    // not told of a call that did not play.
    body->startingClips.clear();
    body->randomClips.clear();
    int raised = 0;
    sounds->OnPlayRandomSound().Add([&raised] { ++raised; }, this);
    sounds->Init(1);
    scene.Advance(25, 0.1f);
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(raised, 0);
}

TEST_F(PlayerSoundPlayerTest, StepsAndSwimmingUseTheRunningVolumeUnlessEffectsAreOff) {
    for (float sfx : {0.8f, 0.0f}) {
        SCOPED_TRACE(sfx);
        started.clear();
        sounds->Init(sfx);
        // Steps and swimming take runningSourceVolume, 0.1, and not the 0.8 given to Init, but
        // they still fall to 0 when effects are off. The attack source takes the effects volume
        // itself.
        const float expected = sfx == 0 ? 0.0f : 0.1f;
        sounds->PlayFootStepSound();
        sounds->PlayFootStepBeforeSound();
        ASSERT_EQ(StartedClips(), (std::vector<std::string>{"Step", "StepBefore"}));
        EXPECT_FLOAT_EQ(started[0].volume, expected);
        EXPECT_FLOAT_EQ(started[1].volume, expected);
        EXPECT_FLOAT_EQ(sounds->swimSource->volume(), expected);
        EXPECT_FLOAT_EQ(sounds->attackSource->volume(), sfx);
    }
}

TEST_F(PlayerSoundPlayerTest, ARideSwapLeavesOnlyTheNewAnimalsSound) {
    sounds->Init(1);
    sounds->CheckRideSound(Clip("ElkRide", 0.2f), 5);
    sounds->CheckRideSound(Clip("RhinoRide", 0.2f), 5);
    scene.Step(1, kFrame);
    int rideSources = 0;
    for (AudioSource* s : LiveSources(*player))
        rideSources += s->clip() && s->clip()->name().find("Ride") != std::string::npos;
    EXPECT_EQ(rideSources, 1);
    started.clear();
    scene.Advance(10.5f, 0.1f);
    EXPECT_EQ(RideSounds(), (std::vector<std::string>{"RhinoRide", "RhinoRide", "RhinoRide"}))
        << "at 0.1, 5.1 and 10.1 seconds, and never the elk";

    struct Case {
        float interval;
        std::size_t plays;
    };
    for (const Case& c : {Case{0, 1}, Case{-2, 1}}) {
        SCOPED_TRACE(c.interval);
        // This clip must replace the rhino's, whose 5 s repeat would otherwise raise the count, as
        // RideSounds takes any clip with Ride in its name. 12 s in steps of 0.1 is about 120
        // frames, so an interval treated as always due would give far more than one start.
        sounds->CheckRideSound(Clip("EagleRide", 0.2f), c.interval);
        started.clear();
        scene.Advance(12, 0.1f);
        EXPECT_EQ(RideSounds().size(), c.plays) << "no interval plays once, not every frame";
    }
    // A null clip means no ride: the source goes, and no repeat is left running.
    sounds->CheckRideSound(nullptr, 5);
    EXPECT_FALSE(sounds->rideSource);
    started.clear();
    scene.Advance(12, 0.1f);
    EXPECT_TRUE(RideSounds().empty());
}

TEST_F(PlayerSoundPlayerTest, TheRunningSoundFollowsTheCurrentBody) {
    sounds->Init(1);
    ASSERT_TRUE(sounds->runSource);
    EXPECT_EQ(sounds->runSource->clip()->name(), "Wings");
    // Riding: the old body goes, a stepping one comes.
    scene.Destroy(body->entity());
    PlayerModelDetails& walker = Body("Elk");
    walker.playFootStepSound = true;
    // A clip name other than Step proves that the sound comes from the new body and not from
    // values kept since Init.
    walker.footStepClip = Clip("Hoof", 0.1f);
    sounds->CheckRunningSound();
    EXPECT_FALSE(sounds->runSource) << "footsteps instead of a run clip";
    sounds->PlayFootStepSound();
    EXPECT_EQ(started.back().clip, "Hoof");
}

}  // namespace
}  // namespace fp::test
