#pragma once
// The air of the world through the day and the weather: the fog's colour and reach, the
// ambient light and the sun's colour, eased between clear day, dusk, night, rain and snow, and
// lit up for a moment by each lightning flash. The clear-day fog and ambient are the scene's
// own as it starts. Night keeps enough ambient light for the ground, the animals and the
// player to read.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Color.h"

namespace fp {
class Light;
class LightningStrike;
class SkyClock;
}  // namespace fp

namespace fp::content {

class SkyAtmosphere : public Component {
public:
    Ref<SkyClock> sky;
    Ref<Light> sun;
    Ref<LightningStrike> lightning;
    float weatherTime = 12;  // seconds for the fog to roll in or lift

    Color duskFog{0.86f, 0.6f, 0.45f, 1};
    Color nightFog{0.09f, 0.12f, 0.2f, 1};
    Color stormFog{0.42f, 0.45f, 0.5f, 1};
    Color snowFog{0.8f, 0.83f, 0.88f, 1};
    float stormFogEnd = 320;  // world units
    float snowFogEnd = 260;
    // The renderer dims the ambient light at night to about a third: this is before that.
    Color nightAmbient{0.46f, 0.54f, 0.82f, 1};
    // Added while the sun is low: its light grazes the land, and the glowing sky makes up.
    Color duskAmbient{0.34f, 0.26f, 0.22f, 1};
    float stormAmbientScale = 0.75f;
    Color duskSun{1.0f, 0.72f, 0.5f, 1};
    Color flashAmbient{0.35f, 0.38f, 0.48f, 1};  // added at the peak of a full flash

    // 0 clear .. 1 fully rained or snowed in.
    float rainShare() const { return rain_; }
    float snowShare() const { return snow_; }

protected:
    void OnStart() override;
    void OnLateFrame() override;

private:
    Color dayFog_;
    Color dayAmbient_;
    Color daySun_;
    float dayFogStart_ = 0;
    float dayFogEnd_ = 0;
    float rain_ = 0;
    float snow_ = 0;
};

}  // namespace fp::content
