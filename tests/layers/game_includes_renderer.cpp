#include "engine/render/gl/GlRenderer.h"
