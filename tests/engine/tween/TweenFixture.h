#pragma once
// A scene with one component holding the values the tests animate.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"

namespace fp::test {

struct Holder : Component {
    float value = 0;
    Color color = Color::White();

    Tween To(float to, float duration) {
        return TweenFloat(*this, [this] { return value; }, [this](float v) { value = v; }, to,
                          duration);
    }
    Tween Alpha(float to, float duration) {
        return TweenAlpha(*this, [this] { return color; }, [this](Color c) { color = c; }, to,
                          duration);
    }
};

class TweenTest : public ::testing::Test {
protected:
    // Frames of 0.05 s keep the arithmetic readable and hit the quarter seconds exactly.
    void Run(float seconds) { scene.Advance(seconds, 0.05f); }

    Scene scene;
    Holder& holder = scene.CreateEntity("holder").AddComponent<Holder>();
};

}  // namespace fp::test
