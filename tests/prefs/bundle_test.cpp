// The pane bundle as the device stages and loads it: what it exports, where it is staged, and
// that loading it makes its classes known by name.
#include "tests/support/DynamicSymbols.h"
#include "tests/support/LumiqaPaneTest.h"

#include "prefs/bundle/JailbreakRoot.h"

#include "platform/foundation/PropertyList.h"

#include <dlfcn.h>

#include <cstdlib>

#include <filesystem>
#include <set>
#include <string>

namespace {

using PaneBundle = LumiqaPaneTest;

// Examines the built pane from outside: its dynamic symbols, its staged files and property lists,
// its classes looked up by name and its functions fetched with dlsym. This first test needs no
// fixture because it just reads the executable. The last two call the path mapping directly, once
// with the staged libroot and once with a library path that leads nowhere. Device paths pass
// through device::resolve before the tests open them, while the functions under test take them as
// they are.
TEST(PaneExports, TheBundleExportsOnlyItsTwoUtilityFunctions)
{
    // Whole sets are compared, so an extra export fails just like a missing one. The names are
    // unmangled, which is what lets dlsym find them by plain text further down.
    const std::set<std::string> expected { "fileExists", "iPad" };
    EXPECT_EQ(definedDynamicSymbols(LUMIQA_PANE_EXECUTABLE), expected);
}

TEST_F(PaneBundle, IsStagedUnderTheJailbreakRootWithItsPreferenceLoaderEntry)
{
    EXPECT_TRUE(std::filesystem::is_regular_file(device::resolve(kPaneBundlePath) / "LumiqaPreferences"));
    EXPECT_EQ(NSStringView(send<id(id)>(paneBundle(), SEL_("objectForInfoDictionaryKey:"), NSStr("NSPrincipalClass"))),
        "LMQRootListController");
    EXPECT_FALSE(NSStringView(send<id(id)>(paneBundle(), SEL_("objectForInfoDictionaryKey:"), NSStr("CFBundleVersion")))
                     .empty());

    const device::PlistPtr list
        = device::readPropertyListFile(device::resolve("/var/jb/Library/PreferenceLoader/Preferences/Lumiqa.plist"));
    ASSERT_TRUE(list);
    plist_t entry = plist_dict_get_item(list.get(), "entry");
    // libplist hands back an allocated copy, which is freed here once copied. If no string comes
    // back, the pointer stays null and the result is empty, so the comparison fails without a
    // crash.
    auto text = [&](const char* key) {
        char* value = nullptr;
        plist_get_string_val(plist_dict_get_item(entry, key), &value);
        std::string copy = value ? value : "";
        std::free(value);
        return copy;
    };
    EXPECT_EQ(text("label"), "Lumiqa");
    EXPECT_EQ(text("cell"), "PSLinkCell");
    EXPECT_EQ(text("bundle"), "LumiqaPreferences");
    // The same class is expected as the bundle's principal class above, so renaming the controller
    // means changing both property lists.
    EXPECT_EQ(text("detail"), "LMQRootListController");
    uint8_t isController = 0;
    plist_get_bool_val(plist_dict_get_item(entry, "isController"), &isController);
    EXPECT_TRUE(isController);
}

TEST_F(PaneBundle, LoadingItRegistersItsControlsByName)
{
    for (const char* name : { "LMQSwitch", "LMQSwitchCell", "LMQTableCell", "LMQStepperCell", "LMQColorCell" })
        EXPECT_NE(objc_getClass(name), nullptr) << name;
}

TEST_F(PaneBundle, FileExistsAnswersForDevicePaths)
{
    // RTLD_NOLOAD gives a handle only if the image is already loaded, so the functions called are
    // those of the loaded pane. It still adds a reference, which dlclose drops at the end.
    void* pane
        = dlopen(device::resolve(kPaneBundlePath + std::string("/LumiqaPreferences")).c_str(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(pane, nullptr);
    auto fileExists = reinterpret_cast<bool (*)(id)>(dlsym(pane, "fileExists"));
    auto iPad = reinterpret_cast<bool (*)()>(dlsym(pane, "iPad"));
    ASSERT_NE(fileExists, nullptr);
    ASSERT_NE(iPad, nullptr);
    EXPECT_TRUE(fileExists(NSStr("/var/jb/usr/lib/libroot.dylib")));
    // The bundle is a directory, so directories count as existing too.
    EXPECT_TRUE(fileExists(NSStr(kPaneBundlePath)));
    EXPECT_FALSE(fileExists(NSStr("/var/jb/.installed_nothing")));
    EXPECT_FALSE(iPad()); // the staged device profile is a phone's
    dlclose(pane);
}

TEST_F(PaneBundle, PathsAreMappedUnderTheJailbreakRootByTheStagedLibroot)
{
    EXPECT_EQ(NSStringView(lumiqa::jailbreakRootPath("/Library/PreferenceBundles/LumiqaPreferences.bundle")),
        "/var/jb/Library/PreferenceBundles/LumiqaPreferences.bundle");
    EXPECT_EQ(NSStringView(lumiqa::jailbreakRootPath("relative/path")), "relative/path");
    // The path is 2001 characters with its slash; the answer is null, not a shortened path.
    EXPECT_EQ(lumiqa::jailbreakRootPath(std::string(2000, 'x').insert(0, "/")), nullptr); // too long for libroot
    // The fallback adds the same prefix, so the results alone would not show which way was taken;
    // the silent log does.
    EXPECT_FALSE(logHas("libroot"));
}

TEST_F(PaneBundle, WithoutLibrootAbsolutePathsGainTheJailbreakPrefixAndTheLackIsLogged)
{
    const char* missing = "/var/jb/usr/lib/nothing.dylib";
    EXPECT_EQ(NSStringView(lumiqa::jailbreakRootPathWithLibrootForTesting(missing, "/Library/x")), "/var/jb/Library/x");
    // Counted before the relative path is mapped, so this says nothing about whether that call
    // logs as well.
    EXPECT_EQ(device::systemLogLines().size(), 1U);
    EXPECT_TRUE(logHas("libroot_jbrootpath is not available"));
    EXPECT_EQ(NSStringView(lumiqa::jailbreakRootPathWithLibrootForTesting(missing, "relative/x")), "relative/x");
}

} // namespace
