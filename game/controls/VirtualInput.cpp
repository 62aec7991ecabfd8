/*
 * Keeps the latest axis and button values in one shared instance, which the static getters and
 * setters reach through instance(). Writers and readers need not know each other, and a read does
 * not consume the value.
 */
#include "game/controls/VirtualInput.h"

#include <cmath>
#include <cstddef>

namespace fp {

namespace {
// The enum's number is the array slot, and at() throws on a number outside the table.
std::size_t Index(VirtualInput::Axis axis) { return static_cast<std::size_t>(axis); }
std::size_t Index(VirtualInput::Button button) { return static_cast<std::size_t>(button); }
}  // namespace

VirtualInput& VirtualInput::instance() {
    static VirtualInput shared;
    return shared;
}

float VirtualInput::GetAxis(Axis axis) { return instance().axisData.at(Index(axis)); }

Vector2 VirtualInput::GetAxis(Axis horizontal, Axis vertical) {
    return {GetAxis(horizontal), GetAxis(vertical)};
}

float VirtualInput::GetRotation(Axis horizontal, Axis vertical) {
    const float a = GetAxis(horizontal);
    const float b = GetAxis(vertical);
    if (a == 0 && b == 0) return 0;
    // The horizontal value goes first, so (1, 0) gives a quarter turn to the right and (0, 1)
    // gives 0.
    return std::atan2(a, b);
}

void VirtualInput::UpdateAxis(Vector2& axis, Axis horizontal, Axis vertical) {
    axis = GetAxis(horizontal, vertical);
}

void VirtualInput::SetAxis(Axis axis, float value) { instance().axisData.at(Index(axis)) = value; }

bool VirtualInput::GetButton(Button button) { return instance().buttonData.at(Index(button)); }

void VirtualInput::SetButton(Button button, bool value) {
    instance().buttonData.at(Index(button)) = value;
}

void VirtualInput::ResetProcessState() {
    instance().axisData.fill(0);
    instance().buttonData.fill(false);
}

}  // namespace fp
