#pragma once
// The keyboard's HUD keys, a desktop convenience beside touch: each key presses a HUD button by
// its widget path, as a finger would (held while the key is down for the buttons that are held).
// Escape, the back key, pauses and resumes on its own.
#include <string>
#include <vector>

#include "engine/platform/KeyCode.h"

namespace fp::app {

struct HudKey {
    KeyCode key;
    const char* widget;  // path of the button below the canvas
    const char* action;  // for --help and the README
};

const std::vector<HudKey>& HudKeys();
// One line per key, for --help.
std::string HudKeysHelp();

}  // namespace fp::app
