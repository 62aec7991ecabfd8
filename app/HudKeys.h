#pragma once
// The keyboard's HUD keys for the command line: the table and the player's choice live in
// game/controls/HudKeyMap; --help lists the default keys.
#include <string>

#include "game/controls/HudKeyMap.h"

namespace fp::app {

using fp::HudKey;
using fp::HudKeys;
// One line per key, for --help.
std::string HudKeysHelp();

}  // namespace fp::app
