#pragma once
// The game in a window: devices in, frames paced to 60 per second, the renderer out. With a
// screenshot asked for, frames run unpaced until its game time, then the frame is saved and the
// run ends. In a browser it returns at once while the page goes on driving the frames: there
// `scene` and `extraInput` must live as long as the page.
#include "app/CommandLine.h"

namespace fp {
class Scene;
class InputSource;
}

namespace fp::app {

enum class WindowedResult { kDone, kFailed, kNoDisplay };

// `extraInput` (a script) is merged after the window's devices; may be null.
WindowedResult RunWindowed(const Options& options, Scene& scene, InputSource* extraInput);

}  // namespace fp::app
