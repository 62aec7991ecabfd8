#pragma once
// The on-screen keyboard of the name field on touch platforms: digits, letters, Shift, Delete,
// the space bar and Done, docked at the bottom of the screen. Built under the field's entity
// so that tapping its keys keeps the field focused.
namespace fp {
class InputField;
}

namespace fp::content {

void BuildNameKeyboard(InputField& field);

}  // namespace fp::content
