#pragma once
// The main menu's controller. For now only what the game controller refers to; the menu's pages,
// scores and play button come with the main menu work.
#include "engine/core/Component.h"

namespace fp {

class MainUI : public Component {};

}  // namespace fp
