#pragma once
// The tap every button press sounds, on the game's sound manager: silent where there is no game
// controller or no sound manager yet (menus built alone, tests).

namespace fp {

void PlayButtonTap();

}  // namespace fp
