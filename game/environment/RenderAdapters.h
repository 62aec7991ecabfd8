#pragma once
// Renderers shown only by day, by night or in one weather (stars, a moon disc, storm clouds):
// switched on and off with no fade, each adapter on the entity of the renderer it drives.
// Without a sky in the scene, or a renderer on the entity, an adapter leaves things alone.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/sky/SkyParameters.h"
#include "game/environment/SkyConditions.h"

namespace fp {

class Renderer;
class SkyClock;

class RenderAt : public Component {
public:
    Ref<Renderer> rendererComponent;

protected:
    explicit RenderAt(SkyCondition condition) : condition_(condition) {}
    virtual WeatherType weatherType() const { return WeatherType::kClear; }
    void OnStart() override;
    void OnFrame() override;

private:
    void Follow();

    SkyCondition condition_;
    Ref<SkyClock> sky_;
};

class RenderAtDay : public RenderAt {
public:
    RenderAtDay() : RenderAt(SkyCondition::kDay) {}
};

class RenderAtNight : public RenderAt {
public:
    RenderAtNight() : RenderAt(SkyCondition::kNight) {}
};

class RenderAtWeather : public RenderAt {
public:
    RenderAtWeather() : RenderAt(SkyCondition::kWeather) {}
    WeatherType type = WeatherType::kStorm;

protected:
    WeatherType weatherType() const override { return type; }
};

}  // namespace fp
