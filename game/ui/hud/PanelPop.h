#pragma once
// The popups' entrance: the panel grows from slightly small to full size on real time, so it
// also plays while the game is paused.
namespace fp {

class Entity;

// `panel` is the popup's card; a missing one (a bare template) is skipped.
void PopIn(Entity* panel);

}  // namespace fp
