/*
 * Lets GoogleTest print the math types readably and compare them within a tolerance. GoogleTest
 * looks up the PrintTo overloads when it reports a failed comparison, and the checks below reuse
 * them for their own messages. Those checks return an AssertionResult to be wrapped in
 * EXPECT_TRUE, so a failure can say how far off the value was.
 */
#pragma once
// Printing and tolerant comparisons for the math tests.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <sstream>

#include "engine/core/math/Color.h"
#include "engine/core/math/Matrix4x4.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/math/Vector4.h"

namespace fp {

inline void PrintTo(Vector2 v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}
inline void PrintTo(Vector3 v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline void PrintTo(Vector4 v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
}
inline void PrintTo(Quaternion q, std::ostream* os) {
    *os << "q(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}
inline void PrintTo(Color c, std::ostream* os) {
    *os << "rgba(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

// Works for a type with subtraction, Magnitude and a PrintTo overload. Matrices go to the
// non-template overload below, which wins when both match equally well.
template <typename V>
::testing::AssertionResult Near(V actual, V expected, float tolerance = 1e-5f) {
    float distance = (actual - expected).Magnitude();
    // The limit is an absolute distance, not a per-component one. A NaN distance fails this
    // comparison and so fails the check.
    if (distance <= tolerance) return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    std::ostringstream text;
    PrintTo(actual, &text);
    text << " is " << distance << " away from ";
    PrintTo(expected, &text);
    return failure << text.str();
}

// Same orientation, whichever of q and -q each side uses.
inline ::testing::AssertionResult SameRotation(Quaternion actual, Quaternion expected,
                                               float toleranceDegrees = 1e-3f) {
    float angle = Quaternion::Angle(actual, expected);
    if (angle <= toleranceDegrees) return ::testing::AssertionSuccess();
    std::ostringstream text;
    PrintTo(actual, &text);
    text << " is " << angle << " degrees from ";
    PrintTo(expected, &text);
    return ::testing::AssertionFailure() << text.str();
}

inline ::testing::AssertionResult Near(const Matrix4x4& actual, const Matrix4x4& expected,
                                       float tolerance = 1e-5f) {
    for (int i = 0; i < 16; ++i) {
        // Stops at the first element out of tolerance. Storage is column-major, so i = 13 is
        // reported as row 1, column 3.
        if (std::fabs(actual.m[i] - expected.m[i]) > tolerance) {
            return ::testing::AssertionFailure() << "element (" << i % 4 << ", " << i / 4 << ") is "
                                                 << actual.m[i] << ", expected " << expected.m[i];
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace fp
