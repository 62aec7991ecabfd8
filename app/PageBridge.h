#pragma once
// What the browser build tells its page: frames shown (Module.frostpawFrames, and the page's
// clock at the first one in Module.frostpawFirstFrameMs) and, on the page's request, what the
// desktop's tools give (PageBridge.cpp: the state dump, of all or of a few entities, the saved
// progress, a widget's place, storing an int), for tests and tools driving the page. Browser
// build only.
namespace fp {
class Scene;
}

namespace fp::app {

class PageBridge {
public:
    // The scene the state dump reads; it must outlive the page (the browser's frame loop
    // never ends, so main's scene does).
    static void Attach(const Scene& scene);
    static void FrameShown();
};

}  // namespace fp::app
