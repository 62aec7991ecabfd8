#pragma once
// Tests that draw skip when no display can be opened, except under CI (CI=true): there a missing
// display means a broken machine, and the run must fail rather than pass without drawing.
#include <cstdlib>
#include <string_view>

#include <gtest/gtest.h>

namespace fp::test {

inline bool DisplayRequired() {
    const char* ci = std::getenv("CI");
    return ci != nullptr && std::string_view(ci) == "true";
}

}  // namespace fp::test

// In a test body or SetUp, once opening the display has failed for `reason`: returns from it,
// failing under CI and skipping elsewhere.
#define FP_SKIP_WITHOUT_DISPLAY(reason)                                                   \
    do {                                                                                  \
        if (::fp::test::DisplayRequired()) FAIL() << "no display under CI: " << (reason); \
        GTEST_SKIP() << "no display: " << (reason);                                       \
    } while (false)
