#pragma once
// Implemented by components that take keyboard focus (input fields). At most one component of a
// scene holds the focus; the UiEventSystem hands it the keyboard once per frame.
namespace fp {

class Input;

class FocusHandler {
public:
    virtual ~FocusHandler() = default;
    virtual void OnFocusGained() {}
    virtual void OnFocusLost() {}
    // Called each frame while focused, after the pointers have been routed.
    virtual void OnKeyboard(const Input& /*input*/) {}
};

}  // namespace fp
