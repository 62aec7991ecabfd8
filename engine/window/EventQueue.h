#pragma once
// The input source a window fills from its device callbacks: events wait here, in arrival
// order, until the scene's input reads them at the start of the next frame.
#include <vector>

#include "engine/platform/InputEvent.h"

namespace fp {

class EventQueue final : public InputSource {
public:
    void Push(InputEvent event) { pending_.push_back(std::move(event)); }
    void Poll(double unscaledTime, std::vector<InputEvent>& out) override;
    bool empty() const { return pending_.empty(); }

private:
    std::vector<InputEvent> pending_;
};

}  // namespace fp
