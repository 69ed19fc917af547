// NSProcessInfo's operatingSystemVersion, from the device root's SystemVersion.plist, and what
// a missing or unusable file reads as.
#include "platform/foundation/DeviceRoot.h"
#include "platform/foundation/NSProcessInfo.h"
#include "platform/foundation/SystemLog.h"
#include "platform/foundation/SystemVersion.h"
#include "tests/support/TemporaryRoot.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

namespace fs = std::filesystem;

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Path within the device root; the failure test also expects it in the log line.
constexpr const char* kVersionFile = "/System/Library/CoreServices/SystemVersion.plist";

class SystemVersionFile : public ::testing::Test {
protected:
    // Writes the version file with `contents`, or removes it for none.
    static void stage(const std::optional<std::string>& contents)
    {
        const fs::path file = device::resolve(kVersionFile);
        // Removing a file that is not there is no error, so this also works for the first case of
        // a test.
        fs::remove(file);
        if (contents) {
            fs::create_directories(file.parent_path());
            std::ofstream(file) << *contents;
        }
        // Comes after the file has been changed, so that the next query sees the new state and not
        // a version read earlier.
        device::reloadSystemVersionForTesting();
    }
    static std::string productVersion(std::string_view value)
    {
        // The value goes in as it stands, so a caller that needs quotes, as for an empty version,
        // has to supply them.
        return "{ ProductName = \"iPhone OS\"; ProductVersion = " + std::string(value) + "; }";
    }
    static NSOperatingSystemVersion operatingSystemVersion()
    {
        id info = send<id()>(NSProcessInfoClass(), SEL_("processInfo"));
        return send<NSOperatingSystemVersion()>(info, SEL_("operatingSystemVersion"));
    }

private:
    // Declared before the pool, so the root is still there while the pool is being destroyed.
    TemporaryRoot m_root { { .contents = RootContents::Empty, .use = RootUse::ThisProcess, .stem = "lumiqa-version" } };
    AutoreleasePool m_pool;
};

TEST_F(SystemVersionFile, ReadsProductVersionIntoItsThreeNumbers)
{
    // Parts left out read as zero, so "17" gives 17, 0, 0. Each part is a whole number, not a
    // digit: "15.10.11" gives 15, 10, 11.
    struct Case {
        const char* productVersion;
        NSOperatingSystemVersion expected;
    } cases[] = {
        { "16.1.2", { 16, 1, 2 } },
        { "16.1", { 16, 1, 0 } },
        { "17", { 17, 0, 0 } },
        { "\"15.10.11\"", { 15, 10, 11 } },
    };
    for (const Case& c : cases) {
        stage(productVersion(c.productVersion));
        const NSOperatingSystemVersion version = operatingSystemVersion();
        EXPECT_EQ(version, c.expected) << c.productVersion << " read as " << version.majorVersion << "."
                                       << version.minorVersion << "." << version.patchVersion;
    }
    EXPECT_THAT(device::systemLogLines(), IsEmpty());
    // Asking twice must give the same object, not merely an equal one.
    EXPECT_EQ(
        send<id()>(NSProcessInfoClass(), SEL_("processInfo")), send<id()>(NSProcessInfoClass(), SEL_("processInfo")));
}

TEST_F(SystemVersionFile, AMissingOrUnusableFileReadsAsZeroAndIsLoggedOnce)
{
    // The cases fail at different stages: no file, text that does not parse, an array instead of a
    // dictionary, no version entry, versions with a wrong part or too many parts, and finally a
    // version given as data instead of a string.
    const std::optional<std::string> cases[] = {
        std::nullopt,
        "not a ( property list",
        "( 16, 1, 2 )",
        "{ ProductName = \"iPhone OS\"; }",
        productVersion("\"16.x\""),
        productVersion("\"16..1\""),
        productVersion("\"16.1.2.3\""),
        productVersion("\"-16.1\""),
        productVersion("\"\""),
        "{ ProductVersion = <3136>; }",
    };
    for (const auto& contents : cases) {
        const std::string what = contents.value_or("(no file)");
        stage(contents);
        // Cleared after staging, so the count below covers only lines logged by the queries.
        device::clearSystemLogForTesting();
        EXPECT_EQ(operatingSystemVersion(), (NSOperatingSystemVersion { 0, 0, 0 })) << what;
        EXPECT_EQ(device::systemVersion().text, "") << what;
        // Asked again on purpose: the log check that follows expects a single line for all the
        // queries, so a failed read must not be reported anew each time.
        EXPECT_EQ(operatingSystemVersion(), (NSOperatingSystemVersion { 0, 0, 0 })) << what;
        EXPECT_THAT(device::systemLogLines(), ElementsAre(HasSubstr(kVersionFile))) << what;
    }
}

} // namespace
