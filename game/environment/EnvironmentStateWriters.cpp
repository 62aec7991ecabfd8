// What a state dump records of the sky's rules and the weather: which start the scene took,
// the day length in force, and what falls from the sky.
#include "engine/inspect/StateWriters.h"
#include "game/environment/DayNightClock.h"
#include "game/environment/EnvironmentalEffectsHandler.h"

namespace fp {
namespace {

const StateWriter<DayNightClock> clock([](const DayNightClock& c, nlohmann::json& out) {
    out["startIndex"] = c.startIndex();
    out["dayLengthMinutes"] = c.dayLength();
    out["dayTime"] = c.dayTime;
    out["nightTime"] = c.nightTime;
});

const StateWriter<EnvironmentalEffectsHandler> weather([](const EnvironmentalEffectsHandler& w,
                                                          nlohmann::json& out) {
    out["isRaining"] = w.isRaining;
    out["isSnowing"] = w.isSnowing;
    out["snowEffectIndex"] = w.snowEffectIndex;
});

}  // namespace
}  // namespace fp
