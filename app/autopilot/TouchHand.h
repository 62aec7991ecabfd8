#pragma once
// Two fingers on the screen, as a player holds a phone: one on the movement stick, one for the
// buttons. Each frame the pilot says where the stick should point and which button to tap or
// hold; the hand turns that into the touch events a finger would make, at the widgets' places
// on screen. Widgets are looked up by path when they are used, so menus can be rebuilt.
#include <string>
#include <vector>

#include "engine/core/math/Vector2.h"
#include "engine/platform/InputEvent.h"

namespace fp {
class Scene;
}

namespace fp::app {

class TouchHand {
public:
    static constexpr int kStickFinger = 0;
    static constexpr int kButtonFinger = 1;
    static constexpr float kStickReach = 0.9f;  // of the stick's half size at full push

    TouchHand(const Scene& scene, std::string stickPath);

    // A push of length up to 1 on the stick (x right, y up); zero lifts the finger.
    void Steer(Vector2 axis, std::vector<InputEvent>& out);
    // Presses and releases the widget over two frames. False when it is not on screen.
    bool Tap(const std::string& widgetPath, std::vector<InputEvent>& out);
    // Keeps the button finger down on the widget until Release or another tap.
    bool Hold(const std::string& widgetPath, std::vector<InputEvent>& out);
    void Release(std::vector<InputEvent>& out);
    // Lifts a tap's finger from the frame before; call once per frame before the rest.
    void EndOfTap(std::vector<InputEvent>& out);
    const std::string& held() const { return held_; }
    // True when the widget exists and is shown.
    bool Shown(const std::string& widgetPath) const;

private:
    bool CentreOf(const std::string& widgetPath, Vector2& centre) const;

    const Scene& scene_;
    std::string stickPath_;
    bool stickDown_ = false;
    Vector2 stickAt_;
    bool tapping_ = false;
    std::string held_;
    Vector2 buttonAt_;
};

}  // namespace fp::app
