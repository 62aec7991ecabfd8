#include "game/gameflow/GameData.h"
