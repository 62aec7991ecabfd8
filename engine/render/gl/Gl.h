#pragma once
// The GL entry points, for the files of this folder only: the ES 3.0 API and nothing newer, so
// the same code runs on WebGL 2 later.
#include <GLES3/gl3.h>
