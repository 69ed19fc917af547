// Links planted in the device root never make the platform write outside it: the files it
// creates there are reached without following a link out of the root, and such a path is
// refused with a log line.
#include "platform/foundation/DarwinNotify.h"
#include "platform/foundation/DefaultsStore.h"
#include "platform/foundation/DeviceRoot.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/SystemLog.h"
#include "platform/foundation/internal/InsideRoot.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using device::DefaultsStore;
using device::PlistPtr;

constexpr const char* kDomain = "com.example.linked";
constexpr const char* kPrecious = "a file of the user's, outside the device root";

std::string contentsOf(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

int logLinesContaining(std::string_view text)
{
    int count = 0;
    for (const std::string& line : device::systemLogLines())
        count += line.find(text) != std::string::npos;
    return count;
}

std::size_t entriesIn(const fs::path& folder)
{
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

class PlantedLinks : public ::testing::Test {
protected:
    void SetUp() override
    {
        device::clearSystemLogForTesting();
        fs::create_directories(preferences);
        std::ofstream(victim) << kPrecious;
    }

    // True when a store on the root writes kDomain and a fresh store reads it back.
    bool storeWritesAndReadsBack()
    {
        DefaultsStore store(root.path());
        store.setValue(kDomain, "k", PlistPtr(plist_new_bool(1)));
        return store.synchronize(kDomain)
            && plist_dict_get_item(DefaultsStore(root.path()).snapshot(kDomain).content.get(), "k");
    }

    ScratchFolder root { "lumiqa-root" };
    ScratchFolder outside { "lumiqa-outside" };
    fs::path preferences = root / "var/mobile/Library/Preferences";
    fs::path victim = outside / "victim";
};

// The counter file would have been extended to 4 KB and written into; now the store goes on
// without shared counters (reading the file each time), and the outside file is untouched.
TEST_F(PlantedLinks, AChangeCounterLinkedOutsideIsRefused)
{
    fs::create_symlink(victim, preferences / ".defaults-changes");
    EXPECT_TRUE(storeWritesAndReadsBack());
    EXPECT_EQ(contentsOf(victim), kPrecious);
    EXPECT_GE(logLinesContaining("resolves outside the device root"), 1);
}

TEST_F(PlantedLinks, ALockFileLinkedOutsideIsRefusedAndNothingIsWritten)
{
    fs::create_symlink(victim, preferences / (std::string(kDomain) + ".plist.lock"));
    EXPECT_FALSE(storeWritesAndReadsBack());
    EXPECT_EQ(contentsOf(victim), kPrecious);
    EXPECT_FALSE(fs::exists(preferences / (std::string(kDomain) + ".plist")));
    EXPECT_GE(logLinesContaining("resolves outside the device root"), 1);
}

TEST_F(PlantedLinks, APreferencesFolderLinkedOutsideGetsNoFiles)
{
    fs::remove(preferences);
    fs::create_symlink(outside.path(), preferences);
    EXPECT_FALSE(storeWritesAndReadsBack());
    EXPECT_EQ(entriesIn(outside.path()), 1u) << "only the victim";
    EXPECT_GE(logLinesContaining("resolves outside the device root"), 1);
}

// A relative link that stays inside the root is an ordinary part of a device's layout.
TEST_F(PlantedLinks, ALinkThatStaysInsideTheRootIsFollowed)
{
    fs::remove(preferences);
    fs::create_directories(root / "var/mobile/Elsewhere");
    fs::create_symlink("../Elsewhere", preferences);
    EXPECT_TRUE(storeWritesAndReadsBack());
    EXPECT_TRUE(fs::exists(root / "var/mobile/Elsewhere" / (std::string(kDomain) + ".plist")));

    std::string error;
    const int fd = device::openInsideRoot(root.path(), root / "a/b/../c/file", O_WRONLY | O_CREAT, 0644, &error);
    ASSERT_GE(fd, 0) << error;
    ::close(fd);
    EXPECT_TRUE(fs::exists(root / "a/c/file"));
    fs::create_symlink("../../..", root / "a/up");
    EXPECT_LT(device::openInsideRoot(root.path(), root / "a/up/escaped", O_WRONLY | O_CREAT, 0644, &error), 0);
    EXPECT_NE(error.find("resolves outside the device root"), std::string::npos) << error;
}

TEST(DevicePaths, DotDotAtTheDevicesRootStaysThere)
{
    const fs::path previous = device::root().string();
    device::setRoot("/r");
    EXPECT_EQ(device::resolve("/../../etc/passwd"), fs::path("/r/etc/passwd"));
    EXPECT_EQ(device::resolve("var/./mobile/../x/"), fs::path("/r/var/x/"));
    EXPECT_EQ(device::resolve("/var//mobile"), fs::path("/r/var/mobile"));
    EXPECT_EQ(device::resolve("/.."), fs::path("/r/"));
    device::setRoot(previous);
}

TEST_F(PlantedLinks, NotificationCountersAndPortsLinkedOutsideAreRefused)
{
    auto& center = device::DarwinNotifyCenter::shared();
    center.resetForTesting();
    device::RunLoop::main().resetForTesting();
    const fs::path previous = device::root().string(); // a copy: setRoot changes what root() refers to
    device::setRoot(root.path());
    fs::create_directories(root / "var/run/notifyd");
    fs::create_symlink(outside.path(), root / "var/run/notifyd/names");
    fs::create_symlink(outside.path(), root / "var/run/notifyd/ports");

    center.post("com.example.linked.changed");
    EXPECT_EQ(center.addObserver("com.example.linked.changed", [](const std::string&) {}), 0);

    EXPECT_EQ(entriesIn(outside.path()), 1u) << "only the victim";
    EXPECT_GE(logLinesContaining("resolves outside the device root"), 1);
    center.resetForTesting();
    device::RunLoop::main().resetForTesting();
    device::setRoot(previous);
}

} // namespace
