/*
 * Queues picture requests while a server is set and answers them all, in order, on delivery.
 */
#include "engine/platform/ScreenCapture.h"

#include <utility>

namespace fp {

ScreenCapture::State& ScreenCapture::state() {
    static State instance;
    return instance;
}

void ScreenCapture::Request(std::function<void(const ScreenPicture&)> answer) {
    if (!answer) return;
    if (!state().served) {
        answer(ScreenPicture{});
        return;
    }
    state().pending.push_back(std::move(answer));
}

void ScreenCapture::SetServed(bool served) {
    state().served = served;
    // The flag is cleared first, so an answer that asks again is served at once instead of queued
    // with no server.
    if (!served) Deliver(ScreenPicture{});
}

bool ScreenCapture::HasPending() { return !state().pending.empty(); }

void ScreenCapture::Deliver(const ScreenPicture& picture) {
    // An answer may ask again; that request waits for the next frame.
    std::vector<std::function<void(const ScreenPicture&)>> waiting;
    waiting.swap(state().pending);
    for (auto& answer : waiting) answer(picture);
}

}  // namespace fp
