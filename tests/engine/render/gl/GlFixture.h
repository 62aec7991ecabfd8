#pragma once
// A small window with a GL context shared by the pixel tests of one program; without a display
// the tests skip (fail under CI). Each test builds its own scene and draws it with Draw().
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/gl/FrameCapture.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/window/GlfwWindow.h"
#include "tests/engine/window/NeedsDisplay.h"

namespace fp::gl {

class GlFixture : public ::testing::Test {
public:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 180;

protected:
    static void SetUpTestSuite() {
        if (window_) return;
        WindowOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.resizable = false;
        std::string error;
        window_ = GlfwWindow::Open(options, error).release();
        if (window_ != nullptr) renderer_ = new GlRenderer();
        else skipReason_ = error;
    }

    void SetUp() override {
        if (window_ == nullptr) FP_SKIP_WITHOUT_DISPLAY(skipReason_);
        QualitySettings::Reset();
    }
    void TearDown() override { QualitySettings::Reset(); }

    CapturedFrame Draw(Scene& scene) {
        renderer_->Render(scene, kWidth, kHeight);
        CapturedFrame frame = CaptureFrame(kWidth, kHeight);
        window_->Present();
        return frame;
    }
    GlRenderer& renderer() { return *renderer_; }

    // Kept for the whole program: one context, as the game has.
    static inline GlfwWindow* window_ = nullptr;
    static inline GlRenderer* renderer_ = nullptr;
    static inline std::string skipReason_;
};

// Brightness of a colour for comparisons.
inline float Luma(Color c) { return c.Grayscale(); }

}  // namespace fp::gl
