#pragma once
#include "engine/core/Scene.h"
#include "game/gameflow/GameData.h"
