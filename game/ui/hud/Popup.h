#pragma once
// The one-button message popup. For now it keeps its message and runs its callback when the
// button is pressed; its look and animation come with the popups work.
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace fp {

class Popup : public Component {
public:
    using ButtonCallback = std::function<void()>;
    void Init(const std::string& msg, const std::string& btnTitle, ButtonCallback callback);
    // The button: runs the callback, then closes the popup.
    void Press();

    const std::string& message() const { return message_; }
    const std::string& buttonTitle() const { return buttonTitle_; }

private:
    std::string message_;
    std::string buttonTitle_;
    ButtonCallback callback_;
};

}  // namespace fp
