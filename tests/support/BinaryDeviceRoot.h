#pragma once
// Including this header gives the test binary one empty device root of its own for its whole
// run, registered with GoogleTest as an environment. The defaults store binds to the device root
// at its first use, so every test of a binary that writes defaults shares this one.
#include "tests/support/TemporaryRoot.h"

#include <gtest/gtest.h>

#include <optional>

class BinaryDeviceRoot : public ::testing::Environment {
public:
    void SetUp() override
    {
        m_root.emplace(
            RootOptions { .contents = RootContents::Empty, .use = RootUse::ThisProcess, .stem = "lumiqa-binary" });
    }
    // Before GoogleTest's own teardown at exit, while the previous root can still be put back.
    void TearDown() override { m_root.reset(); }

private:
    std::optional<TemporaryRoot> m_root;
};

inline auto* const kBinaryDeviceRoot = ::testing::AddGlobalTestEnvironment(new BinaryDeviceRoot);
