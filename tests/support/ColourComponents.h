#pragma once
// A colour's red, green, blue and alpha, so that a test compares a whole colour in one
// expectation.
#include "platform/runtime/Object.h"
#include "platform/toolkit/UIColor.h"

#include <gtest/gtest.h>

#include <array>

// The components of the UIColor `colour`. What is no colour fails the test where it is read
// and reads as {-1, -1, -1, -1}, which no colour equals.
inline std::array<double, 4> rgbaOf(id colour)
{
    std::array<double, 4> rgba { -1, -1, -1, -1 };
    EXPECT_TRUE(UIColorGetRGBA(colour, rgba.data())) << "no colour";
    return rgba;
}
