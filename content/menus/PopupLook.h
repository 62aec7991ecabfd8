#pragma once
// The look of the message popup and of the house advertisements' panel.
namespace fp {
class Entity;
}

namespace fp::content {

// The "Popup" template: a dimmed screen that takes every touch, and a card with the message and
// one button.
void BuildPopup(Entity& popup);
// The advertisement panel under `canvas`, on a canvas of its own drawn above everything else.
Entity& BuildAdPanel(Entity& canvas);

}  // namespace fp::content
