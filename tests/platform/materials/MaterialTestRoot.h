#pragma once
// The device root for one material test: the root the build staged (read only), or a scratch
// folder of the test's own that it fills with recipe files. Each test runs inside an
// autorelease pool.
#include "platform/foundation/DeviceRoot.h"
#include "platform/runtime/Object.h"
#include "tests/support/LogLines.h"
#include "tests/support/TemporaryRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

class MaterialTestRoot : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_root.emplace(RootOptions { .contents = RootContents::Build, .use = RootUse::ThisProcess });
    }
    void TearDown() override { m_root.reset(); }

    // Switches to an empty root of this test's own.
    void useScratchRoot()
    {
        m_root.reset();
        m_root.emplace(
            RootOptions { .contents = RootContents::Empty, .use = RootUse::ThisProcess, .stem = "lumiqa-materials" });
    }

    static void writeDeviceFile(std::string_view devicePath, std::string_view text)
    {
        const std::filesystem::path file = device::resolve(devicePath);
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    // An XML property list whose top-level dictionary holds `body`.
    static std::string plistDict(std::string_view body)
    {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + std::string(body)
            + "</dict></plist>\n";
    }

    static size_t logLinesContaining(std::string_view text) { return logLinesWith(text).size(); }

    static constexpr std::string_view kBundle = "/System/Library/PrivateFrameworks/SpringBoardFoundation.framework";

private:
    AutoreleasePool m_pool;
    std::optional<TemporaryRoot> m_root;
};
