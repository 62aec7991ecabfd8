#pragma once
// Writes the input the autopilot (or a script) gives a run as an input script, so a played run
// can be replayed for screenshots: `--record-input FILE`. Runs of fixed frames (headless, or a
// screenshot's unpaced window) replay exactly, since each event's time is written just below its
// frame's time and so is handed out on the same frame. Mouse events have no script form and are
// left out.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/platform/InputEvent.h"

namespace fp::app {

// The script lines for events handed out at `unscaledTime`; "at" comes first when the time
// moved on since `lastTime` (which it updates).
std::string ScriptLinesFor(const std::vector<InputEvent>& events, double unscaledTime,
                           double& lastTime);

class InputRecorder final : public InputSource {
public:
    // Records what `inner` hands out (null: nothing) into `path`. `opened()` is false when the
    // file cannot be written.
    InputRecorder(InputSource* inner, const std::string& path);
    ~InputRecorder() override;
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    void Poll(double unscaledTime, std::vector<InputEvent>& out) override;
    bool opened() const { return file_ != nullptr; }

private:
    InputSource* inner_;
    std::FILE* file_ = nullptr;
    double lastTime_ = -1;
    std::vector<InputEvent> fresh_;
};

}  // namespace fp::app
