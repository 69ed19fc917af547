#pragma once
// Base for the tests that run in the booted home-screen process (SpringBoardHost.h): an
// autorelease pool for each test, the boot settings put back before the test, and the windows
// that moveIntoWindow made released after it.
#include "platform/runtime/Object.h"

#include <gtest/gtest.h>

class SpringBoardTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

private:
    AutoreleasePool m_pool;
};
