/*
 * Reads the window's pixels back into memory and turns them into colours or PNG data. CaptureFrame
 * stores rows bottom first, as GL delivers them, and At and Average count y the same way; SavePng
 * and EncodePng flip the rows before encoding. A frame without pixels means nothing was captured.
 */
#include "engine/render/gl/FrameCapture.h"

#include <algorithm>

#include <stb_image_write.h>

#include "engine/core/Log.h"
#include "engine/render/gl/Gl.h"

namespace fp::gl {

Rgba8 CapturedFrame::At(int x, int y) const {
    if (pixels.empty()) return {};
    // Coordinates outside the frame read the nearest edge pixel.
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    return pixels[static_cast<std::size_t>(y) * width + x];
}

Color CapturedFrame::Average(int x0, int y0, int x1, int y1) const {
    // Clamped to width, not width - 1, because x1 and y1 are exclusive: (0, 0, 2, 2) covers four
    // pixels. An empty or reversed range counts none and gives the clear colour.
    x0 = std::clamp(x0, 0, width);
    x1 = std::clamp(x1, 0, width);
    y0 = std::clamp(y0, 0, height);
    y1 = std::clamp(y1, 0, height);
    double sum[4] = {0, 0, 0, 0};
    long count = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const Rgba8 p = pixels[static_cast<std::size_t>(y) * width + x];
            sum[0] += p.r;
            sum[1] += p.g;
            sum[2] += p.b;
            sum[3] += p.a;
            ++count;
        }
    }
    if (count == 0) return Color::Clear();
    // One factor both averages and scales bytes to 0..1: four pixels with a red sum of 510 give
    // 510 / 1020 = 0.5.
    const double k = 1.0 / (255.0 * count);
    return {float(sum[0] * k), float(sum[1] * k), float(sum[2] * k), float(sum[3] * k)};
}

CapturedFrame CaptureFrame(int width, int height) {
    CapturedFrame frame;
    if (width <= 0 || height <= 0) return frame;
    frame.width = width;
    frame.height = height;
    frame.pixels.resize(static_cast<std::size_t>(width) * height);
    // Framebuffer 0 is the window, so an offscreen target bound earlier is not read instead. It
    // stays bound on return.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, frame.pixels.data());
    // The window has no alpha channel worth keeping: a screenshot is opaque.
    for (Rgba8& p : frame.pixels) p.a = 255;
    return frame;
}

namespace {

// Image files start with the top row.
std::vector<Rgba8> TopRowFirst(const CapturedFrame& frame) {
    const std::size_t row = static_cast<std::size_t>(frame.width);
    std::vector<Rgba8> flipped(frame.pixels.size());
    for (int y = 0; y < frame.height; ++y) {
        // With height 3, row 0 goes to row 2, row 1 stays and row 2 goes to row 0.
        std::copy_n(frame.pixels.begin() + static_cast<std::ptrdiff_t>(y * row), row,
                    flipped.begin() + static_cast<std::ptrdiff_t>((frame.height - 1 - y) * row));
    }
    return flipped;
}

// The stb write callback: context is the vector EncodePng passes in, and appending keeps the bytes
// in order over several calls.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

bool SavePng(const CapturedFrame& frame, const std::string& path) {
    if (frame.pixels.empty()) {
        Log::Error("screenshot ", path, ": nothing was captured");
        return false;
    }
    const std::vector<Rgba8> flipped = TopRowFirst(frame);
    if (stbi_write_png(path.c_str(), frame.width, frame.height, 4, flipped.data(), frame.width * 4) == 0) {
        Log::Error("screenshot ", path, ": the PNG cannot be written");
        return false;
    }
    return true;
}

std::vector<std::uint8_t> EncodePng(const CapturedFrame& frame) {
    std::vector<std::uint8_t> png;
    if (frame.pixels.empty()) return png;
    const std::vector<Rgba8> flipped = TopRowFirst(frame);
    if (stbi_write_png_to_func(AppendBytes, &png, frame.width, frame.height, 4, flipped.data(),
                               frame.width * 4) == 0) {
        // Drops partial output, so an empty result stands for failure too.
        png.clear();
    }
    return png;
}

}  // namespace fp::gl
