// NSFileManager answers for device paths, inside the device root and nowhere else.
#include "platform/foundation/DeviceRoot.h"
#include "platform/foundation/NSFileManager.h"
#include "platform/foundation/NSString.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TemporaryRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Asks the default NSFileManager about paths in a temporary device root and checks both existence
// calls against one table. SetUp fills the root through device::resolve with a folder, a file and
// a link to nowhere, so the paths asked about are device paths, not host paths. A second folder
// outside the root does exist on the host, which shows that the lookup stays inside the root.
class FileManager : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(device::resolve("/var/mobile/Library/Folder"));
        std::ofstream(device::resolve("/var/mobile/Library/file.plist")) << "{}";
        // The link itself is there but its target is not, so the table expects it to count as
        // missing.
        fs::create_symlink("/nowhere/at/all", device::resolve("/var/mobile/Library/broken"));
    }

    static id manager() { return send<id()>(NSFileManagerClass(), SEL_("defaultManager")); }
    const fs::path& outside() const { return m_outside.path(); }

private:
    TemporaryRoot m_root { { .contents = RootContents::Empty, .use = RootUse::ThisProcess, .stem = "lumiqa-files" } };
    ScratchFolder m_outside { "lumiqa-outside" };
    // Declared last and so destroyed first: autoreleased objects go while the root still exists.
    AutoreleasePool m_pool;
};

TEST_F(FileManager, AnswersForDevicePathsInsideTheRoot)
{
    EXPECT_EQ(manager(), manager());
    struct Case {
        std::string path;
        bool exists;
        bool directory;
    } cases[] = {
        { "/var/mobile/Library/file.plist", true, false },
        { "/var/mobile/Library/Folder", true, true },
        { "/var/mobile/Library/Folder/", true, true },
        { "/", true, true },
        { "var/mobile/Library/file.plist", true, false },
        { "/var/mobile/Library/missing.plist", false, false },
        { "/var/mobile/Library/broken", false, false },
        { outside().string(), false, false }, // a host path is not a device path
        { "", false, false },
    };
    for (const Case& c : cases) {
        id path = NSStr(c.path);
        EXPECT_EQ(send<bool(id)>(manager(), SEL_("fileExistsAtPath:"), path), c.exists) << c.path;
        // Starts as the opposite of the expected answer, so a call that forgets to write it is
        // caught. For Folder it starts false and must become true; for a missing path it starts
        // true and must stay true.
        bool directory = !c.directory; // set when the path is there, left alone when not
        EXPECT_EQ(send<bool(id, bool*)>(manager(), SEL_("fileExistsAtPath:isDirectory:"), path, &directory), c.exists)
            << c.path;
        EXPECT_EQ(directory, c.exists ? c.directory : !c.directory) << c.path;
    }
    EXPECT_FALSE(send<bool(id)>(manager(), SEL_("fileExistsAtPath:"), static_cast<id>(nullptr)));
    // The second argument is optional: a null pointer must not be written through.
    EXPECT_TRUE(send<bool(id, bool*)>(
        manager(), SEL_("fileExistsAtPath:isDirectory:"), NSStr("/var/mobile"), static_cast<bool*>(nullptr)));
}

} // namespace
