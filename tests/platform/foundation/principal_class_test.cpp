// A bundle's principal class: named by its Info.plist, defined by its executable once loaded.
#include "platform/foundation/DefaultsMessages.h"
#include "platform/foundation/DeviceRoot.h"
#include "platform/foundation/NSBundle.h"
#include "platform/foundation/NSString.h"
#include "platform/foundation/SystemLog.h"
#include "tests/support/TemporaryRoot.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class PrincipalClass : public ::testing::Test {
protected:
    // A bundle at `/Library/<name>.bundle` whose Info.plist holds `info` (OpenStep entries),
    // with the fixture executable copied in as "Pane".
    static id bundle(const std::string& name, const std::string& info)
    {
        // This is a path inside the device root. The files are written through device::resolve,
        // while bundleWithPath gets the unresolved path.
        const std::string path = "/Library/" + name + ".bundle";
        fs::create_directories(device::resolve(path));
        // The temporary stream is closed at the end of the statement, so the plist is complete on
        // disk before the bundle is made.
        std::ofstream(device::resolve(path + "/Info.plist")) << "{ " << info << " }";
        // copy_file throws when the target exists, so a test can use each bundle name only once.
        fs::copy_file(LUMIQA_PRINCIPAL_BUNDLE_EXECUTABLE, device::resolve(path + "/Pane"));
        return bundleWithPath(NSStr(path));
    }

private:
    TemporaryRoot m_root {
        { .contents = RootContents::Empty, .use = RootUse::ThisProcess, .stem = "lumiqa-principal" }
    };
    // Declared after the root, so it is destroyed before the root.
    AutoreleasePool m_pool;
};

TEST_F(PrincipalClass, LoadsTheExecutableAndYieldsTheNamedClass)
{
    id pane = bundle("Pane", "CFBundleExecutable = Pane; NSPrincipalClass = LumiqaFixturePrincipal;");
    ASSERT_TRUE(pane);
    // Checked before the class is asked for, so that the later true shows that principalClassOf
    // did the loading.
    EXPECT_FALSE(send<bool()>(pane, SEL_("isLoaded")));

    Class found = principalClassOf(pane);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found, objc_getClass("LumiqaFixturePrincipal"));
    EXPECT_TRUE(send<bool()>(pane, SEL_("isLoaded")));
    EXPECT_EQ(principalClassOf(pane), found);
    EXPECT_THAT(device::systemLogLines(), IsEmpty());
}

TEST_F(PrincipalClass, IsNoneWithoutANameALoadOrADefinition)
{
    id unnamed = bundle("Unnamed", "CFBundleExecutable = Pane;");
    EXPECT_EQ(principalClassOf(unnamed), nullptr);
    EXPECT_FALSE(send<bool()>(unnamed, SEL_("isLoaded"))) << "nothing to look for, so nothing loaded";
    EXPECT_THAT(device::systemLogLines(), IsEmpty());

    // NSString names a class the process already has, yet the answer is still null because the
    // plist gives no executable to load.
    EXPECT_EQ(principalClassOf(bundle("NoExecutable", "NSPrincipalClass = NSString;")), nullptr);
    EXPECT_THAT(device::systemLogLines(), ElementsAre(HasSubstr("names no executable")));

    // ElementsAre matches the whole log, so the line left by the previous bundle has to go first.
    device::clearSystemLogForTesting();
    EXPECT_EQ(principalClassOf(bundle("Undefined", "CFBundleExecutable = Pane; NSPrincipalClass = LumiqaNoSuchClass;")),
        nullptr);
    EXPECT_THAT(device::systemLogLines(), ElementsAre(HasSubstr("LumiqaNoSuchClass")));
}

TEST_F(PrincipalClass, AnExecutableNamedByAPathIsNotFollowed)
{
    // Puts a real executable at the place two of the paths below lead to, so refusing them cannot
    // be explained by a missing file.
    bundle("Other", "CFBundleExecutable = Pane;");
    int made = 0;
    for (const char* executable : { "../..", "../Other.bundle/Pane", "/Library/Other.bundle/Pane", ".", ".." }) {
        SCOPED_TRACE(executable);
        device::clearSystemLogForTesting();
        // The counter gives each round a bundle folder of its own, Pointing1 to Pointing5. The
        // executable is quoted in the plist so that its dots and slashes arrive as one string.
        id pointing = bundle("Pointing" + std::to_string(++made),
            std::string("CFBundleExecutable = \"") + executable + "\"; NSPrincipalClass = LumiqaFixturePrincipal;");
        EXPECT_EQ(send<id()>(pointing, SEL_("executablePath")), nullptr);
        EXPECT_FALSE(loadBundle(pointing));
        EXPECT_FALSE(send<bool()>(pointing, SEL_("isLoaded")));
        // One line is expected for the whole round, although both the path and the load were asked
        // for.
        EXPECT_THAT(device::systemLogLines(), ElementsAre(HasSubstr("names no executable")));
    }
}

} // namespace
