// UIDevice's systemVersion is the ProductVersion text of the device root's SystemVersion.plist.
#include "platform/foundation/DeviceRoot.h"
#include "platform/foundation/NSString.h"
#include "platform/foundation/SystemLog.h"
#include "platform/foundation/SystemVersion.h"
#include "platform/toolkit/UIDevice.h"
#include "tests/support/TemporaryRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// The pool is declared after the root, so it is destroyed first and autoreleased objects go while
// the device root still stands.
class Device : public ::testing::Test {
protected:
private:
    TemporaryRoot m_root { { .contents = RootContents::Empty, .use = RootUse::ThisProcess, .stem = "lumiqa-device" } };
    AutoreleasePool m_pool;
};

TEST_F(Device, SystemVersionIsTheStagedProductVersionOrEmpty)
{
    id current = send<id()>(UIDeviceClass(), SEL_("currentDevice"));
    EXPECT_EQ(current, send<id()>(UIDeviceClass(), SEL_("currentDevice")));

    // The root starts empty, so there is no plist to read and the answer is an empty string, not
    // nil. The second read must not log again, which is why one line is expected after two reads.
    EXPECT_EQ(NSStringView(send<id()>(current, SEL_("systemVersion"))), "") << "no SystemVersion.plist";
    EXPECT_EQ(NSStringView(send<id()>(current, SEL_("systemVersion"))), "");
    EXPECT_EQ(device::systemLogLines().size(), 1u) << "logged once";

    const fs::path file = device::resolve("/System/Library/CoreServices/SystemVersion.plist");
    fs::create_directories(file.parent_path());
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // reload below reads it.
    std::ofstream(file) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                           "<key>ProductVersion</key><string>16.1.2</string></dict></plist>\n";
    device::reloadSystemVersionForTesting();
    EXPECT_EQ(NSStringView(send<id()>(current, SEL_("systemVersion"))), "16.1.2");
}

} // namespace
