/*
 * Exercises the sky clock as a component of a running Scene: the hour advancing with scaled time,
 * wrapping into days, day and night flips, weather changes, sun and moon directions, and
 * parameters loaded from text. The fixture records each day/night event in flips, so tests can
 * check both how often and in which order they came. Tables of cases feed the parameterized tests,
 * each case getting a fresh scene and clock. The clock starts in daytime with sunrise at 6 and
 * sunset at 18, and many expected values rest on that.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/sky/SkyClock.h"

namespace fp::test {
namespace {

class SkyFixture : public ::testing::Test {
protected:
    // The members are already built when this body runs, so sky can be used here. For the same
    // reason scene has to stay declared above sky, whose initializer creates an entity in it.
    SkyFixture() {
        sky.onDayNightChanged.Add([this](bool isDay) { flips.push_back(isDay); });
    }
    Scene scene;
    SkyClock& sky = scene.CreateEntity("Sky").AddComponent<SkyClock>();
    // Oldest event first; true means that day began. As the clock starts by day, the first entry
    // is false in these tests.
    std::vector<bool> flips;
};

struct DayLengthCase {
    float dayLengthMinutes;
    // A full day of 24 hours passes in dayLengthMinutes x 60 s, so ten seconds give 24 x 10 / 60 =
    // 4 hours for one minute and 8 hours for half a minute.
    float expectedHoursAfterTenSeconds;
};

class DayLengthTest : public SkyFixture, public ::testing::WithParamInterface<DayLengthCase> {};

TEST_P(DayLengthTest, ClockAdvancesAFullDayPerDayLength) {
    sky.SetHour(0);
    sky.SetDayLengthMinutes(GetParam().dayLengthMinutes);
    scene.Advance(10, 0.1f);
    EXPECT_NEAR(sky.hour(), GetParam().expectedHoursAfterTenSeconds, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Lengths, DayLengthTest,
                         ::testing::Values(DayLengthCase{1, 4}, DayLengthCase{24, 10.0f / 60},
                                           DayLengthCase{0.5f, 8}));

TEST_F(SkyFixture, StoppedClockOrStoppedTimeHoldsTheHour) {
    sky.SetHour(9);
    // Two separate ways to hold the clock: its own running flag, then a scene time scale of zero
    // while the flag is on again.
    sky.SetRunning(false);
    scene.Advance(5);
    EXPECT_FLOAT_EQ(sky.hour(), 9);
    sky.SetRunning(true);
    scene.time().SetTimeScale(0);
    scene.Advance(5);
    EXPECT_FLOAT_EQ(sky.hour(), 9);
}

struct AddHoursCase {
    float start;
    float hours;
    float expectedHour;
    // Whole days crossed, counted from 0 and negative when going back: 5 + 50 = 55 is two days and
    // 7 hours, while 1 - 2 = -1 becomes 23 on day -1.
    int expectedDay;
};

class AddHoursTest : public SkyFixture, public ::testing::WithParamInterface<AddHoursCase> {};

TEST_P(AddHoursTest, WrapsAndCountsDays) {
    const AddHoursCase& c = GetParam();
    sky.SetHour(c.start);
    sky.AddHours(c.hours);
    EXPECT_NEAR(sky.hour(), c.expectedHour, 1e-4f);
    EXPECT_EQ(sky.day(), c.expectedDay);
}

INSTANTIATE_TEST_SUITE_P(Cases, AddHoursTest,
                         ::testing::Values(AddHoursCase{10, 4.5f, 14.5f, 0}, AddHoursCase{23, 2, 1, 1},
                                           AddHoursCase{0, 24, 0, 1}, AddHoursCase{5, 50, 7, 2},
                                           AddHoursCase{1, -2, 23, -1}));

// The single callback slot and the event list are checked side by side, since both must fire on
// the same flips.
TEST_F(SkyFixture, DayNightFlipIsReportedOncePerChangeWithTheNewFlag) {
    bool slot = true;
    int slotCalls = 0;
    sky.dayNightCallback = [&](bool isDay) {
        slot = isDay;
        ++slotCalls;
    };
    sky.SetHour(17.9f);
    sky.SetDayLengthMinutes(1);  // 0.4 hours a second
    // From 17.9 the clock reaches 18.3 and passes sunset once, although ten frames run.
    scene.Advance(1, 0.1f);
    EXPECT_TRUE(sky.IsNight());
    EXPECT_THAT(flips, ::testing::ElementsAre(false));
    EXPECT_FALSE(slot);
    scene.Advance(10, 0.1f);  // to 22.3: still night
    EXPECT_EQ(flips.size(), 1u);
    // 22.3 + 8 = 30.3, which wraps to 6.3 and lies just past sunrise.
    sky.AddHours(8);  // 6.3 next day
    EXPECT_THAT(flips, ::testing::ElementsAre(false, true));
    sky.AddHours(24);  // a whole day round ends where it began
    EXPECT_EQ(flips.size(), 2u);
    EXPECT_EQ(slotCalls, 2);
    EXPECT_TRUE(slot);
}

TEST_F(SkyFixture, DayHoursAreConfigurable) {
    sky.SetHour(6.5f);
    EXPECT_TRUE(sky.IsDay());
    // Moving sunrise to 7 turns 6.5 into night without the hour changing, and the flip is reported
    // straight away.
    sky.SetDayHours(7, 19);
    EXPECT_TRUE(sky.IsNight());
    EXPECT_THAT(flips, ::testing::ElementsAre(false));
    LogCapture log;
    // Sunrise has to come before sunset, so this pair is refused with a warning and the earlier 7
    // to 19 stays in force.
    sky.SetDayHours(20, 19);
    EXPECT_EQ(log.Count(LogLevel::kWarning), 1);
    EXPECT_FLOAT_EQ(sky.sunriseHour(), 7);
}

TEST_F(SkyFixture, WeatherChangeIsReportedOnlyWhenItChanges) {
    std::vector<WeatherType> seen;
    sky.onWeatherChanged.Add([&](WeatherType w) { seen.push_back(w); });
    // The weather is already clear at the start, so setting it again reports nothing.
    sky.SetWeather(WeatherType::kClear);
    sky.SetWeather(WeatherType::kStorm);
    sky.SetWeather(WeatherType::kStorm);
    sky.SetWeather(WeatherType::kFog);
    EXPECT_THAT(seen, ::testing::ElementsAre(WeatherType::kStorm, WeatherType::kFog));
}

struct SunCase {
    float hour;
    Vector3 expected;
};

class SunTest : public SkyFixture, public ::testing::WithParamInterface<SunCase> {};

TEST_P(SunTest, SunCrossesTheSouthernSkyByDay) {
    // With a maximum altitude of 90 the noon sun stands straight overhead, which makes the
    // expected directions plain unit axes. The moon is always checked as the exact opposite.
    sky.Load("sunMaxAltitude = 90");
    sky.SetHour(GetParam().hour);
    Vector3 sun = sky.SunDirection();
    EXPECT_LT(Vector3::Distance(sun, GetParam().expected), 1e-3f) << "hour " << GetParam().hour;
    EXPECT_LT(Vector3::Distance(sky.MoonDirection(), -GetParam().expected), 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Hours, SunTest,
                         ::testing::Values(SunCase{6, {1, 0, 0}}, SunCase{12, {0, 1, 0}}, SunCase{18, {-1, 0, 0}},
                                           SunCase{0, {0, -1, 0}}));

TEST_F(SkyFixture, LoadsParametersFromText) {
    // The text mixes the accepted forms: whole-line and trailing comments, a blank line,
    // indentation, and an equals sign with or without spaces. Keys left out, such as the sunset
    // hour, keep their defaults, so 20.5 is night.
    SkyLoadResult result = sky.Load(
        "# the northern valley\n"
        "hour = 20.5\n"
        "dayLengthMinutes = 12   # short days\n"
        "\n"
        "  sunriseHour=5\n"
        "weather = Storm\n"
        "running = false\n"
        "cloudCoverage = 0.75\n");
    EXPECT_TRUE(result.ok());
    EXPECT_FLOAT_EQ(sky.hour(), 20.5f);
    EXPECT_FLOAT_EQ(sky.dayLengthMinutes(), 12);
    EXPECT_FLOAT_EQ(sky.sunriseHour(), 5);
    EXPECT_EQ(sky.weather(), WeatherType::kStorm);
    EXPECT_FALSE(sky.running());
    EXPECT_FLOAT_EQ(sky.cloudCoverage(), 0.75f);
    EXPECT_THAT(flips, ::testing::ElementsAre(false)) << "loading a night hour turns day into night";
}

struct BadTextCase {
    const char* label;
    const char* text;
    int errorLine;
    const char* messagePart;
};

class BadTextTest : public SkyFixture, public ::testing::WithParamInterface<BadTextCase> {};

TEST_P(BadTextTest, ProblemsAreReportedAndTheFieldKeepsItsValue) {
    const BadTextCase& c = GetParam();
    LogCapture log;
    SkyLoadResult result = sky.Load(c.text);
    // Fatal, because the checks below read the first error.
    ASSERT_EQ(result.errors.size(), 1u) << c.label;
    EXPECT_EQ(result.errors[0].line, c.errorLine) << c.label;
    EXPECT_THAT(result.errors[0].message, ::testing::HasSubstr(c.messagePart)) << c.label;
    EXPECT_EQ(log.Count(LogLevel::kWarning), 1) << c.label;
    // Defaults stay where the text was wrong; the good line still applies.
    EXPECT_FLOAT_EQ(sky.dayLengthMinutes(), 30) << c.label;
    EXPECT_FLOAT_EQ(sky.sunriseHour(), 6) << c.label;
    EXPECT_FLOAT_EQ(sky.sunsetHour(), 18) << c.label;
    EXPECT_EQ(sky.weather(), WeatherType::kFog) << c.label;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadTextTest,
    ::testing::Values(BadTextCase{"not a number", "weather = fog\ndayLengthMinutes = soon\n", 2, "bad value"},
                      BadTextCase{"trailing junk", "dayLengthMinutes = 5x\nweather = fog\n", 1, "bad value"},
                      BadTextCase{"out of range", "weather = fog\ndayLengthMinutes = 0\n", 2, "bad value"},
                      BadTextCase{"unknown weather", "weather = fog\nweather = hail\n", 2, "bad value"},
                      BadTextCase{"unknown key", "weather = fog\nfogDensity = 0.3\n", 2, "unknown key"},
                      BadTextCase{"no equals sign", "weather = fog\n\ndayLengthMinutes 5\n", 3, "key = value"},
                      BadTextCase{"sunrise after sunset", "weather = fog\nsunriseHour = 19\n", 2, "before"}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so "not a number" becomes
        // not_a_number. Labels must also stay unique, or two cases would get the same name.
        std::string name = info.param.label;
        for (char& ch : name) ch = (ch == ' ') ? '_' : ch;
        return name;
    });

}  // namespace
}  // namespace fp::test
