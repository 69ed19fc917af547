// The libraries a staged device root carries beside the platform: SafariServices, whose class
// exists once its framework bundle is loaded and whose controller presents like any other, and
// libroot, bound by name with dlopen + dlsym as the pane binds it.
#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/DefaultsMessages.h"
#include "platform/foundation/DeviceRoot.h"
#include "platform/foundation/Effects.h"
#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSBundle.h"
#include "platform/foundation/NSString.h"
#include "platform/foundation/NSURL.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/SystemLog.h"
#include "platform/runtime/ObjectMessages.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/TextMessages.h"
#include "platform/toolkit/TouchSimulation.h"
#include "platform/toolkit/UIButton.h"
#include "platform/toolkit/UIColor.h"
#include "platform/toolkit/UILabel.h"
#include "platform/toolkit/UIViewController.h"
#include "platform/toolkit/UIWindow.h"
#include "platform/toolkit/ViewMessages.h"
#include "tests/support/CaseName.h"
#include "tests/support/TemporaryRoot.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// One root staged by `lumiqa-sim root init` for the whole suite, the device root while it runs.
class StagedRoot : public ::testing::Test {
protected:
    // Runs once per suite, since the root is shared by that suite's tests; a test that changed its
    // files would affect those after it. Suites built on a derived fixture make and drop their own
    // root through the same pointer.
    static void SetUpTestSuite()
    {
        s_root = std::make_unique<TemporaryRoot>(RootOptions { .use = RootUse::ThisProcess });
    }
    static void TearDownTestSuite() { s_root.reset(); }
    void SetUp() override
    {
        device::clearSystemLogForTesting();
        device::clearEffectsForTesting();
        device::RunLoop::main().resetForTesting();
    }
    void TearDown() override { device::clearEffectsForTesting(); }

    static std::unique_ptr<TemporaryRoot> s_root;
};

std::unique_ptr<TemporaryRoot> StagedRoot::s_root;

// The first subview of `view` that is a `cls`.
id subviewOfClass(id view, Class cls)
{
    id subviews = send<id()>(view, SEL_("subviews"));
    for (long long index = 0; index < countOf(subviews); ++index) {
        id subview = objectAtIndex(subviews, index);
        if (object_isKindOfClass(subview, cls))
            return subview;
    }
    return nullptr;
}

using SafariServices = StagedRoot;

TEST_F(SafariServices, ControllerComesWithTheFrameworkAndPresentsFromAPage)
{
    AutoreleasePool pool;
    // Must come before the bundle is loaded, because loading is what registers the class.
    ASSERT_EQ(objc_getClass("SFSafariViewController"), nullptr) << "not in the platform library";
    id framework = bundleWithPath(NSStr("/System/Library/Frameworks/SafariServices.framework"));
    // On failure the system log is printed, as that is where a reason would have been written.
    ASSERT_TRUE(loadBundle(framework)) << testing::PrintToString(device::systemLogLines());
    Class safari = objc_getClass("SFSafariViewController");
    ASSERT_NE(safari, nullptr);
    // The path is listed as the device sees it, not as the temporary folder on the host where the
    // file really is.
    EXPECT_THAT(NSBundleLoadedPaths(), Contains("/System/Library/Frameworks/SafariServices.framework"));

    id window = send<id(CGRect)>(
        send<id()>(UIWindowClass(), SEL_("alloc")), SEL_("initWithFrame:"), CGRectMake(0, 0, 390, 844))
                    ->autorelease();
    id page = send<id()>(send<id()>(UIViewControllerClass(), SEL_("alloc")), SEL_("init"))->autorelease();
    // The page gets a visible window first, so the view of the controller it presents can end up
    // in a window, as checked below.
    setRootViewController(window, page);
    makeKeyAndVisible(window);

    id controller = send<id(id)>(
        send<id()>(safari, SEL_("alloc")), SEL_("initWithURL:"), NSURLWithString("https://example.invalid/donate"))
                        ->autorelease();
    ASSERT_NE(controller, nullptr);
    // An ASSERT, because sending a selector the controller lacks would stop the whole test process
    // instead of failing this test.
    ASSERT_TRUE(respondsTo(controller, SEL_("setPreferredControlTintColor:")));
    id accent = UIColorWithRGBA(0.6, 0.2, 0.9, 1);
    send<void(id)>(controller, SEL_("setPreferredControlTintColor:"), accent);
    EXPECT_EQ(send<id()>(controller, SEL_("preferredControlTintColor")), accent);

    presentViewController(page, controller, true, nullptr);
    EXPECT_EQ(presentedViewControllerOf(page), controller);
    id view = viewOf(controller);
    EXPECT_NE(windowOf(view), nullptr);
    EXPECT_EQ(NSStringView(labelTextOf(subviewOfClass(view, UILabelClass()))), "https://example.invalid/donate");
    id done = subviewOfClass(view, UIButtonClass());
    // The colours are compared by value, so the button may hold another object than `accent`.
    EXPECT_TRUE(isEqual(tintColorOf(done), accent)) << "Done in the accent";

    const std::vector<device::Effect> effects = device::recordedEffects();
    // Presenting leaves exactly two effects in this order: the presentation itself, then the page
    // that the web view was asked to show.
    ASSERT_EQ(effects.size(), 2U);
    EXPECT_EQ(effects[0].kind, "present");
    EXPECT_STREQ(plist_get_string_ptr(plist_dict_get_item(effects[0].fields.get(), "controller"), nullptr),
        "SFSafariViewController");
    EXPECT_EQ(effects[1].kind, "webView");
    EXPECT_STREQ(plist_get_string_ptr(plist_dict_get_item(effects[1].fields.get(), "url"), nullptr),
        "https://example.invalid/donate");

    // Done is a direct subview of `view`, so its frame is already in that view's coordinates and
    // the centre of the frame can serve as the tap point.
    const CGRect frame = frameOf(done);
    EXPECT_TRUE(device::simulateTap(
        view, CGPointMake(frame.origin.x + frame.size.width / 2, frame.origin.y + frame.size.height / 2)));
    EXPECT_EQ(presentedViewControllerOf(page), nullptr) << "Done dismisses";

    // The initializer refuses any other scheme by returning null, so there is nothing to release.
    id notWeb = send<id(id)>(send<id()>(safari, SEL_("alloc")), SEL_("initWithURL:"), NSURLWithString("prefs:root=x"));
    EXPECT_EQ(notWeb, nullptr);
    // One line in total, so loading, presenting and dismissing logged nothing.
    EXPECT_THAT(device::systemLogLines(), ElementsAre(HasSubstr("only http and https")));
}

// libroot's functions, bound from the staged library as the pane binds them.
struct Libroot {
    void* handle;
    const char* (*rootPrefix)();
    const char* (*jbrootPrefix)();
    const char* (*bootUUID)();
    // Both mappings take a path and a buffer supplied by the caller, and return null when they
    // refuse.
    char* (*jbrootpath)(const char*, char*);
    char* (*rootfspath)(const char*, char*);
};

template<class Function>
Function bound(void* handle, const char* name)
{
    void* found = dlsym(handle, name);
    EXPECT_NE(found, nullptr) << name;
    return reinterpret_cast<Function>(found);
}

class LibrootBinding : public StagedRoot {
protected:
    // Opens the library through the host path of its place in the root. RTLD_LOCAL keeps its
    // symbols out of the global scope, so they are reached only through the handle. A failed load
    // is merely recorded here, which is why each caller asserts on the handle.
    static Libroot bind()
    {
        void* handle = dlopen(device::resolve("/var/jb/usr/lib/libroot.dylib").c_str(), RTLD_NOW | RTLD_LOCAL);
        EXPECT_NE(handle, nullptr) << dlerror();
        return { handle, bound<const char* (*)()>(handle, "libroot_get_root_prefix"),
            bound<const char* (*)()>(handle, "libroot_get_jbroot_prefix"),
            bound<const char* (*)()>(handle, "libroot_get_boot_uuid"),
            bound<char* (*)(const char*, char*)>(handle, "libroot_jbrootpath"),
            bound<char* (*)(const char*, char*)>(handle, "libroot_rootfspath") };
    }
};

// Both mappings are given the same `path`; the two last fields are their separate results, not a
// round trip.
struct MappingCase {
    const char* name;
    const char* path;
    const char* underJailbreakRoot; // libroot_jbrootpath
    const char* underSystemRoot;    // libroot_rootfspath
};

std::ostream& operator<<(std::ostream& out, const MappingCase& mapping) { return out << mapping.name; }

// The parameter comes through WithParamInterface because LibrootBinding already derives from
// ::testing::Test, and TestWithParam would bring in a second copy of that base.
class LibrootMapping : public LibrootBinding, public ::testing::WithParamInterface<MappingCase> { };

TEST_P(LibrootMapping, MapsPathsBetweenTheRoots)
{
    const Libroot libroot = bind();
    ASSERT_NE(libroot.handle, nullptr);
    char buffer[1024];
    // The first result is compared before the second call reuses the buffer.
    EXPECT_STREQ(libroot.jbrootpath(GetParam().path, buffer), GetParam().underJailbreakRoot);
    EXPECT_STREQ(libroot.rootfspath(GetParam().path, buffer), GetParam().underSystemRoot);
    dlclose(libroot.handle);
}

// libroot_jbrootpath puts /var/jb before any absolute path, even one already under it, so /var/jb
// becomes /var/jb/var/jb. libroot_rootfspath removes a leading /var/jb only where a whole folder
// name ends: /var/jb/usr/lib becomes /usr/lib, /var/jb alone becomes /, and /var/jbx/a stays.
// Relative paths pass through both unchanged.
INSTANTIATE_TEST_SUITE_P(Paths, LibrootMapping,
    ::testing::Values(MappingCase { "PaneBundle", "/Library/PreferenceBundles/LumiqaPreferences.bundle",
                          "/var/jb/Library/PreferenceBundles/LumiqaPreferences.bundle",
                          "/Library/PreferenceBundles/LumiqaPreferences.bundle" },
        MappingCase { "Framework", "/System/Library/Frameworks/SafariServices.framework",
            "/var/jb/System/Library/Frameworks/SafariServices.framework",
            "/System/Library/Frameworks/SafariServices.framework" },
        MappingCase { "Relative", "Library/x", "Library/x", "Library/x" }, MappingCase { "Root", "/", "/var/jb/", "/" },
        MappingCase { "JailbreakRoot", "/var/jb", "/var/jb/var/jb", "/" },
        MappingCase { "UnderJailbreakRoot", "/var/jb/usr/lib", "/var/jb/var/jb/usr/lib", "/usr/lib" },
        MappingCase { "LookalikeFolder", "/var/jbx/a", "/var/jb/var/jbx/a", "/var/jbx/a" }),
    CaseName());

TEST_F(LibrootBinding, AnswersItsPrefixesAndRefusesWhatDoesNotFit)
{
    const Libroot libroot = bind();
    ASSERT_NE(libroot.handle, nullptr);
    EXPECT_STREQ(libroot.rootPrefix(), "");
    EXPECT_STREQ(libroot.jbrootPrefix(), "/var/jb");
    // Copied into a string so that the second call is compared by content. The usual text form of
    // a UUID is 32 hexadecimal digits and 4 hyphens, 36 characters.
    const std::string uuid = libroot.bootUUID();
    EXPECT_EQ(uuid.size(), 36U);
    EXPECT_EQ(uuid, libroot.bootUUID()) << "the same for the process";

    char buffer[1024] = "untouched";
    // This makes 1016 letters. With the first one replaced by a slash the path is 1016 characters,
    // the prefix brings it to 1023, and the terminator takes the last of the 1024 bytes. Adding
    // the slash to all 1016 letters instead needs 1025 bytes and is refused.
    const std::string longest(1024 - 1 - 7, 'a'); // "/var/jb" + "/" + this fills the buffer
    EXPECT_STREQ(
        libroot.jbrootpath(("/" + longest.substr(1)).c_str(), buffer), ("/var/jb/" + longest.substr(1)).c_str());
    // The call that fitted has overwritten the buffer, so the marker is put back to show that a
    // refused call writes nothing.
    std::strcpy(buffer, "untouched");
    EXPECT_EQ(libroot.jbrootpath(("/" + longest).c_str(), buffer), nullptr) << "one byte too many";
    EXPECT_STREQ(buffer, "untouched");
    // A null path or a null buffer is refused with null too, in either function's case as tried
    // here.
    EXPECT_EQ(libroot.jbrootpath(nullptr, buffer), nullptr);
    EXPECT_EQ(libroot.rootfspath("/x", nullptr), nullptr);
    dlclose(libroot.handle);
}

} // namespace
