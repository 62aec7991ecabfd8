/*
 * Drives a draining meter and a creature's health bar through their public calls and checks the
 * fill, warnings and colour that come out. A decrement of the draining meter raises at most one of
 * its warnings, which is then latched, so the order and size of the decrements matter and the
 * tests compare the whole list of warnings. The health bar has no such latch: it reports zero
 * again on a repeated update, and its colour gets worse as health falls but does not recover when
 * health rises. Init sets the maximum of either meter and comes before the values under test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProgressBar.h"
#include "game/ui/hud/DecreasingSlider.h"
#include "game/ui/hud/HealthBar.h"

namespace fp::test {
namespace {

// A meter of 100 with every warning logged; its fill is what the player sees.
class MeterTest : public ::testing::Test {
protected:
    // The progress bar and the slider share one entity, and the slider's value shows up as the
    // bar's fill. A maximum of 100 lets the amounts in the tests be read as percentages.
    MeterTest() {
        Entity& e = scene.CreateEntity("Meter");
        bar = &e.AddComponent<ProgressBar>();
        meter = &e.AddComponent<DecreasingSlider>();
        meter->SliderEmpty.Add([this] { log.push_back("empty"); }, this);
        meter->SliderLessThan20.Add([this] { log.push_back("20"); }, this);
        meter->SliderLessThan30.Add([this] { log.push_back("30"); }, this);
        meter->Init(100);
    }
    Scene scene;
    ProgressBar* bar = nullptr;
    DecreasingSlider* meter = nullptr;
    std::vector<std::string> log;
};

TEST(Meter, ADecrementRaisesAtMostOneWarning) {
    struct Case {
        const char* name;
        float from, by;
        std::vector<std::string> warnings;
    };
    // The starting values are all above 30, so the way down from 100 crosses no threshold and sets
    // no latch. The limits are strict: 31 - 1 = 30 stays quiet, while 31 - 1.5 = 29.5 warns. A
    // drop from 35 to 15 passes two limits but raises the 30 % warning alone.
    const Case cases[] = {
        {"half to empty raises only the empty warning", 50, 50, {"empty"}},
        {"past empty stops at empty", 50, 80, {"empty"}},
        {"35 % to 15 % raises only the 30 % warning", 35, 20, {"30"}},
        {"30 of 100 is not below 30 %", 31, 1, {}},
        {"just below 30 %", 31, 1.5f, {"30"}},
        {"above 30 % stays quiet", 80, 40, {}},
    };
    for (const Case& c : cases) {
        // A new meter for each case, since a latch left by one case would silence the next.
        Scene fresh;
        Entity& e = fresh.CreateEntity("Meter");
        auto& progress = e.AddComponent<ProgressBar>();
        auto& m = e.AddComponent<DecreasingSlider>();
        m.Init(100);
        m.DecrementSliderValue(100 - c.from);  // nobody listens on the way to the start
        std::vector<std::string> seen;
        m.SliderEmpty.Add([&seen] { seen.push_back("empty"); });
        m.SliderLessThan20.Add([&seen] { seen.push_back("20"); });
        m.SliderLessThan30.Add([&seen] { seen.push_back("30"); });
        m.DecrementSliderValue(c.by);
        EXPECT_EQ(seen, c.warnings) << c.name;
        EXPECT_FLOAT_EQ(progress.fillAmount(), std::max(0.0f, (c.from - c.by) / 100)) << c.name;
    }
}

TEST_F(MeterTest, The20WarningWaitsForTheNextDecrementAndComesAtOnceWithoutA30Listener) {
    meter->DecrementSliderValue(65);  // 35: quiet
    meter->DecrementSliderValue(20);  // 15: below 20 %, but the 30 % warning goes first
    EXPECT_EQ(log, (std::vector<std::string>{"30"}));
    meter->DecrementSliderValue(1);  // the 20 % warning's turn
    EXPECT_EQ(log, (std::vector<std::string>{"30", "20"}));
    // From 14 down to 9, still below both limits, but neither warning is raised twice.
    meter->DecrementSliderValue(5);
    EXPECT_EQ(log.size(), 2u) << "both latched";

    // With nobody listening for 30 %, that warning does not use up the decrement, so the drop to
    // 15 raises the 20 % one straight away.
    Scene other;
    Entity& e = other.CreateEntity("Meter");
    e.AddComponent<ProgressBar>();
    auto& lone = e.AddComponent<DecreasingSlider>();
    int twenty = 0;
    lone.SliderLessThan20.Add([&twenty] { ++twenty; });
    lone.Init(100);
    lone.DecrementSliderValue(85);
    EXPECT_EQ(twenty, 1);
}

TEST_F(MeterTest, AHandlerThatLowersTheSameMeterDoesNotRecurse) {
    int thirty = 0, twenty = 0;
    meter->SliderLessThan30.Add([&] {
        // The cap of five ends a recursion early, so a fault shows up as a wrong count and not as
        // a stack overflow. For the count to stay at 1, the latch has to be set before the
        // handlers are called.
        if (++thirty < 5) meter->DecrementSliderValue(1);
    });
    meter->SliderLessThan20.Add([&] {
        if (++twenty < 5) meter->DecrementSliderValue(1);
    });
    meter->DecrementSliderValue(75);
    EXPECT_EQ(thirty, 1);
    // The meter is at 25 or just below, so this takes it to 15 or less and brings up the 20 %
    // warning, whose handler lowers the meter again.
    meter->DecrementSliderValue(10);
    EXPECT_EQ(twenty, 1);
    EXPECT_TRUE(meter->HasCalledLessThan30());
    EXPECT_TRUE(meter->HasCalledLessThan20());
}

TEST_F(MeterTest, IncrementsStopAtFullAndRearmOneWarningPerCall) {
    meter->DecrementSliderValue(75);
    meter->DecrementSliderValue(15);  // both latched at 10
    ASSERT_TRUE(meter->HasCalledLessThan30() && meter->HasCalledLessThan20());
    meter->IncrementSliderValue(40);  // 50: only the 20 % latch
    EXPECT_FALSE(meter->HasCalledLessThan20());
    EXPECT_TRUE(meter->HasCalledLessThan30());
    // Adding nothing is enough to release the second latch, because each call releases one and the
    // value is already above 30.
    meter->IncrementSliderValue(0);
    EXPECT_FALSE(meter->HasCalledLessThan30());
    // 50 + 500 is cut back to the maximum of 100.
    meter->IncrementSliderValue(500);
    EXPECT_FLOAT_EQ(meter->CurrentValue(), 100);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1);
}

// The first round goes to 25 and then to 0, giving "30" and "empty". After the refill the same two
// steps give "30" again but no second "empty", even though the value does reach 0.
TEST_F(MeterTest, RefillRearmsTheWarningsButAnEmptiedMeterNeverWarnsEmptyAgain) {
    meter->DecrementSliderValue(75);
    meter->DecrementSliderValue(100);
    meter->Refill();
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1);
    meter->DecrementSliderValue(75);
    meter->DecrementSliderValue(100);
    EXPECT_EQ(log, (std::vector<std::string>{"30", "empty", "30"}));
    EXPECT_FLOAT_EQ(meter->CurrentValue(), 0);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0);
}

TEST_F(MeterTest, AnEmptyMaximumShowsAnEmptyMeter) {
    // With a maximum of 0 the fill would be 0 / 0, which is not a number, so the meter has to show
    // 0 instead. Adding 1 changes nothing, as the value cannot pass the maximum.
    meter->Init(0);
    meter->DecrementSliderValue(0.0f);
    meter->IncrementSliderValue(1);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0);
    EXPECT_FLOAT_EQ(meter->CurrentValue(), 0);
}

// A creature's bar: its fill and colour are what the player sees.
class HealthBarTest : public ::testing::Test {
protected:
    HealthBarTest() {
        Entity& e = scene.CreateEntity("Bar");
        image = &e.AddComponent<Image>();
        healthBar = &e.AddComponent<HealthBar>();
        healthBar->progressImage = image;
        healthBar->OnHealthZero.Add([this] { ++zeros; }, this);
    }
    Scene scene;
    Image* image = nullptr;
    HealthBar* healthBar = nullptr;
    int zeros = 0;
};

TEST_F(HealthBarTest, TurnsYellowAndRedAsHealthFallsOnSinglePrecisionThresholds) {
    const Color green{0, 1, 0, 1}, yellow{1, 235.0f / 255, 4.0f / 255, 1}, red{1, 0, 0, 1};
    struct Case {
        int max, health;
        Color colour;
    };
    // The limits include their own value: 30 of 100 is already yellow and 10 already red, while 31
    // and 11 are not. The cases out of 1000 check that the divided fraction still meets the limit
    // after rounding to single precision.
    const Case cases[] = {{100, 31, green}, {100, 30, yellow},   {100, 11, yellow},
                          {100, 10, red},   {1000, 300, yellow}, {1000, 100, red}};
    for (const Case& c : cases) {
        // Init brings back green before each case; without it the colour of the case before could
        // remain.
        healthBar->Init(c.max);
        healthBar->SetCurrentHealth(c.health);
        EXPECT_EQ(image->color, c.colour) << c.health << " of " << c.max;
        EXPECT_FLOAT_EQ(image->fillAmount(),
                        static_cast<float>(c.health) / static_cast<float>(c.max));
    }
    EXPECT_EQ(zeros, 0);
}

const Color kGreen{0, 1, 0, 1}, kYellow{1, 235.0f / 255, 4.0f / 255, 1}, kRed{1, 0, 0, 1};

TEST_F(HealthBarTest, BelowZeroItReadsZeroWarnsAndHides) {
    healthBar->Init(50);
    // 50 - 80 would be -30; the result is held at 0, and that held value is what the call returns.
    EXPECT_EQ(healthBar->ReduceHealth(80), 0);
    EXPECT_EQ(zeros, 1);
    EXPECT_FALSE(healthBar->entity().activeSelf());
    EXPECT_FLOAT_EQ(image->fillAmount(), 0);
    EXPECT_EQ(image->color, kRed);
    healthBar->SetHealth();
    EXPECT_EQ(zeros, 2) << "no latch: every update at zero warns";
    // Init also makes the hidden bar active again, so the same bar can serve another life.
    healthBar->Init(50);
    EXPECT_TRUE(healthBar->entity().activeSelf());
    EXPECT_EQ(image->color, kGreen);
}

TEST_F(HealthBarTest, RaisingHealthFillsTheBarButKeepsTheWarningColour) {
    healthBar->Init(100);
    healthBar->SetCurrentHealth(20);
    // The fill follows the health up to 0.9, but the yellow earned at 20 stays, although 90 of 100
    // would be green after a fresh Init.
    healthBar->SetCurrentHealth(90);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.9f);
    EXPECT_EQ(image->color, kYellow);
}

TEST_F(HealthBarTest, AZeroMaximumShowsAnEmptyBarNotZeroOverZero) {
    healthBar->Init(0);
    healthBar->SetCurrentHealth(0);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0);
    EXPECT_EQ(image->color, kRed);
}

}  // namespace
}  // namespace fp::test
