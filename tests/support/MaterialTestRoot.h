#pragma once
// The device root for one material test: the root the build staged (read only), or a scratch
// folder of the test's own that it fills with recipe files. The previous root comes back and
// the scratch folder goes when the fixture ends. Each test runs inside an autorelease pool.
#include "platform/foundation/DeviceRoot.h"
#include "platform/foundation/SystemLog.h"
#include "platform/runtime/Object.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

class MaterialTestRoot : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_previousRoot = device::root();
        device::setRoot(LUMIQA_DEFAULT_ROOT);
        device::clearSystemLogForTesting();
    }
    void TearDown() override { device::setRoot(m_previousRoot); }

    // Switches to an empty root of this test's own.
    void useScratchRoot()
    {
        m_scratch.emplace("lumiqa-materials");
        device::setRoot(m_scratch->path());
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

    static size_t logLinesContaining(std::string_view text)
    {
        const auto& lines = device::systemLogLines();
        return std::count_if(
            lines.begin(), lines.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    static constexpr std::string_view kBundle = "/System/Library/PrivateFrameworks/SpringBoardFoundation.framework";

private:
    AutoreleasePool m_pool;
    std::filesystem::path m_previousRoot;
    std::optional<ScratchFolder> m_scratch;
};
