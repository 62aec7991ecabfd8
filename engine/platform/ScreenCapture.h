#pragma once
// A picture of the screen for the game to keep or share: a request is answered after the next
// frame is drawn, as PNG bytes. A run that draws nothing has no server, and a request is then
// answered at once with no picture, so callers never wait forever.
#include <cstdint>
#include <functional>
#include <vector>

namespace fp {

struct ScreenPicture {
    std::vector<std::uint8_t> png;  // empty: no picture
    int width = 0;
    int height = 0;
};

class ScreenCapture {
public:
    using Answer = std::function<void(const ScreenPicture&)>;

    // Answers every request with no picture while no server is set.
    static void Request(Answer answer);

    // --- For the window backend ---------------------------------------------------------
    static void SetServed(bool served);
    static bool HasPending();
    // Hands the picture to every waiting request.
    static void Deliver(const ScreenPicture& picture);

private:
    struct State {
        bool served = false;
        std::vector<std::function<void(const ScreenPicture&)>> pending;
    };
    static State& state();
};

}  // namespace fp
