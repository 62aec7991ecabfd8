#include "content/World.h"
