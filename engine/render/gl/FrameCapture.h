#pragma once
// Reads back what was drawn to the default framebuffer: for screenshots and for tests that
// check pixels. Call after drawing and before presenting.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math/Color.h"

namespace fp::gl {

// Rows from the bottom, as GL and the engine's screen coordinates count them.
struct CapturedFrame {
    int width = 0;
    int height = 0;
    std::vector<Rgba8> pixels;

    // Clamped to the frame; (0, 0) is the bottom-left pixel.
    Rgba8 At(int x, int y) const;
    // Average over the pixels of [x0, x1) x [y0, y1), clamped to the frame.
    Color Average(int x0, int y0, int x1, int y1) const;
};

CapturedFrame CaptureFrame(int width, int height);
// Writes a PNG (top row first, as image viewers expect); false with a log error on failure.
bool SavePng(const CapturedFrame& frame, const std::string& path);
// The same PNG in memory; empty when nothing was captured.
std::vector<std::uint8_t> EncodePng(const CapturedFrame& frame);

}  // namespace fp::gl
