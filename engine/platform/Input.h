#pragma once
// The per-frame input snapshot that components read. The scene calls BeginFrame once at the
// start of every frame; it drains the source and folds the events into this frame's state.
// A finger, key or button changes state at most once per frame: a press and a release that
// arrive together show on two consecutive frames, so quick taps are never lost.
// Touches and the mouse are separate streams; the UI layer may merge them.
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/math/Vector2.h"
#include "engine/platform/InputEvent.h"
#include "engine/platform/KeyCode.h"

namespace fp {

enum class TouchPhase { kBegan, kMoved, kStationary, kEnded, kCanceled };

struct Touch {
    int fingerId = 0;
    Vector2 position{};
    Vector2 deltaPosition{};  // movement since the last frame; zero on kBegan
    float deltaTime = 0;      // seconds over which deltaPosition accrued; zero on kBegan
    TouchPhase phase = TouchPhase::kBegan;
    int tapCount = 0;
};

class Input {
public:
    // Null means no input. Switching sources releases what the old one held (touches are
    // canceled, keys and buttons go up on the next frame) so nothing stays stuck.
    void SetSource(InputSource* source);
    void BeginFrame(double unscaledTime, float unscaledDeltaTime);

    // In order of first contact.
    int TouchCount() const { return static_cast<int>(touches_.size()); }
    // Out of range: a warning, and a canceled touch with finger id -1.
    Touch GetTouch(int index) const;
    const std::vector<Touch>& Touches() const { return touches_; }
    bool TouchSupported() const { return touchSupported_; }
    void SetTouchSupported(bool supported) { touchSupported_ = supported; }

    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    Vector2 MousePosition() const { return mousePosition_; }
    Vector2 MouseScrollDelta() const { return scrollDelta_; }
    // "Mouse X" / "Mouse Y": this frame's mouse movement times kMouseSensitivity; 0 otherwise.
    float GetAxis(const std::string& name) const;

    bool GetKey(KeyCode key) const;
    bool GetKeyDown(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const;
    // Any key or mouse button held.
    bool AnyKey() const;
    // The platform's back key (Escape), pressed this frame.
    bool BackKeyDown() const { return GetKeyDown(KeyCode::kEscape); }
    const std::string& TypedText() const { return typedText_; }

    static constexpr float kMouseSensitivity = 0.1f;
    static constexpr int kMouseButtonCount = 3;
    // A contact counts as a repeated tap when it starts this soon and this near the last tap.
    static constexpr double kMultiTapSeconds = 0.3;
    static constexpr float kMultiTapRadius = 40.0f;

private:
    // Held/down/up per button. `changed` marks this frame's one transition; once a button has
    // to wait, its later events wait too so their order survives.
    template <std::size_t N>
    struct Buttons {
        std::array<bool, N> held{}, down{}, up{}, changed{}, deferring{};
        void NewFrame();
        // False when the event must wait for the next frame.
        bool Apply(std::size_t index, bool press);
    };
    struct TrackedTouch {
        Touch touch;
        Vector2 framePosition;  // where it was when this frame began
        bool beganThisFrame = false;
        bool endedThisFrame = false;
    };
    enum class TouchChange { kDown, kMove, kUp, kCancel };

    void NewFrame();
    bool Apply(const InputEvent& event, double time);
    bool ApplyTouch(int fingerId, Vector2 position, TouchChange change, double time);
    void FinishTouches(float deltaTime);
    TrackedTouch* FindTouch(int fingerId);

    InputSource* source_ = nullptr;
    std::vector<InputEvent> deferred_;  // events that wait for the next frame, in order
    std::vector<InputEvent> polled_;
    std::vector<int> deferringFingers_;

    std::vector<TrackedTouch> tracked_;
    std::vector<Touch> touches_;
    bool touchSupported_ = false;
    bool hasLastTap_ = false;
    double lastTapTime_ = 0;
    Vector2 lastTapPosition_;
    int lastTapCount_ = 0;

    Buttons<kKeyCodeCount> keys_;
    Buttons<kMouseButtonCount> mouseButtons_;
    bool mouseSeen_ = false;  // the first position sets a baseline rather than a jump
    Vector2 mousePosition_;
    Vector2 mouseFramePosition_;
    Vector2 mouseDelta_;
    Vector2 scrollDelta_;
    std::string typedText_;
};

}  // namespace fp
