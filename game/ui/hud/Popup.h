#pragma once
// The one-button message popup, made from the "Popup" template by GameController::AddPopup.
// Its button plays the tap sound, runs the callback and closes the popup, once however often it
// is tapped. A popup without a button title hides its button and stays until it is replaced, the
// scene reloads or the back key dismisses it. The back key closes any popup without its callback.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace fp {

class Scene;
class Text;

class Popup : public Component {
public:
    using ButtonCallback = std::function<void()>;

    // --- Authored ---
    Ref<Text> msgText;
    Ref<Text> btnText;  // its parent entity is the button
    Ref<Entity> panel;  // the card that pops in; optional

    void Init(const std::string& msg, const std::string& btnTitle, ButtonCallback callback);
    // The button's click handler.
    void OnButtonPressed();
    // The back key: closes the popup without running the callback.
    void Dismiss();

    const std::string& message() const { return message_; }
    const std::string& buttonTitle() const { return buttonTitle_; }
    bool HasButton() const { return !buttonTitle_.empty(); }
    // Closed by its button or the back key, or on its way out.
    bool IsClosed() const;

    // The message popup standing in the scene, if any.
    static Popup* OnScreen(Scene& scene);

protected:
    // The back key is read after every frame tick, so the HUD and the menu, which check it on
    // their frame tick, see the popup still standing and leave the key to it.
    void OnLateFrame() override;

private:
    void Close();

    std::string message_;
    std::string buttonTitle_;
    ButtonCallback callback_;
    bool closed_ = false;
    std::int64_t shownOnFrame_ = -1;
};

}  // namespace fp
