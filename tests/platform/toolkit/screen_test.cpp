// The main screen: its size, scale and idiom come from the device profile of the device root,
// with the default screen for a missing or unusable profile; views, view controllers and the
// current trait collection answer the screen's traits.
#include "platform/foundation/DeviceRoot.h"
#include "platform/foundation/Geometry.h"
#include "platform/foundation/SystemLog.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/UIScreen.h"
#include "platform/toolkit/UITraitCollection.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/UIViewController.h"
#include "platform/toolkit/ViewMessages.h"
#include "tests/support/TemporaryRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Points the device root at a fresh folder for each test and back again afterwards.
class MainScreen : public ::testing::Test {
protected:
    void TearDown() override
    {
        m_root.reset(); // the previous root back before its screen is read again
        device::reloadMainScreenForTesting();
    }

    // The path is resolved through the device root, so the profile lands in the temporary folder.
    // Folders are made first, because opening a file does not create them.
    void writeProfile(const std::string& body) const
    {
        const fs::path file = device::resolve("/System/Library/CoreServices/DeviceProfile.plist");
        fs::create_directories(file.parent_path());
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before the screen is reloaded.
        std::ofstream(file) << body;
    }
    // The entries go in as they are, without escaping, so the caller must pass well-formed XML for
    // a readable profile.
    static std::string plist(const std::string& entries)
    {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + entries
            + "</dict></plist>\n";
    }

    static long idiomOf(id traits) { return send<long()>(traits, SEL_("userInterfaceIdiom")); }

    // Held in an optional so that TearDown can end it early, before the fixture itself is
    // destroyed.
    std::optional<TemporaryRoot> m_root { std::in_place,
        RootOptions { .contents = RootContents::Empty, .use = RootUse::ThisProcess, .stem = "lumiqa-screen" } };
};

TEST_F(MainScreen, SizeAndScaleComeFromTheProfile)
{
    struct Case {
        const char* what;
        std::string profile; // empty: no file
        CGRect bounds;
        double scale;
        bool logged;
        // Cases that leave the idiom out expect a phone, which is also the answer for an unknown
        // idiom name.
        long idiom = UIUserInterfaceIdiomPhone;
    };
    // What is absent falls back silently, what is present but unusable is also logged. A profile
    // with just a scale of 2 gives 390 by 844 at 2 and no log line; a width of "wide" and a height
    // of -5 give the same size at scale 3, with a line.
    const std::vector<Case> cases {
        { "a full profile",
            plist("<key>ScreenWidth</key><real>428</real><key>ScreenHeight</key><real>926</real>"
                  "<key>ScreenScale</key><real>3</real><key>DeviceIdiom</key><string>pad</string>"),
            CGRectMake(0, 0, 428, 926), 3, false, UIUserInterfaceIdiomPad },
        { "an idiom that names none", plist("<key>DeviceIdiom</key><string>watch</string>"), CGRectMake(0, 0, 390, 844),
            3, true },
        { "integers",
            plist("<key>ScreenWidth</key><integer>320</integer><key>ScreenHeight</key><integer>568</integer>"
                  "<key>ScreenScale</key><integer>2</integer>"),
            CGRectMake(0, 0, 320, 568), 2, false },
        { "keys left out take the default", plist("<key>ScreenScale</key><real>2</real>"), CGRectMake(0, 0, 390, 844),
            2, false },
        { "no profile", "", CGRectMake(0, 0, 390, 844), 3, false },
        { "a malformed profile", "<plist><dict><key>Scre", CGRectMake(0, 0, 390, 844), 3, true },
        { "not a dictionary", "<?xml version=\"1.0\"?><plist version=\"1.0\"><array/></plist>",
            CGRectMake(0, 0, 390, 844), 3, true },
        { "a value that is no positive number",
            plist("<key>ScreenWidth</key><string>wide</string><key>ScreenHeight</key><real>-5</real>"),
            CGRectMake(0, 0, 390, 844), 3, true },
    };
    for (const Case& c : cases) {
        // Removes the profile of the case before, which the "no profile" case would otherwise
        // read.
        fs::remove_all(*m_root / "System");
        if (!c.profile.empty())
            writeProfile(c.profile);
        // Cleared just before the reload, so the check on the log covers this case alone.
        device::clearSystemLogForTesting();
        device::reloadMainScreenForTesting();
        EXPECT_EQ(boundsOf(mainScreen()), c.bounds) << c.what;
        EXPECT_EQ(scaleOf(mainScreen()), c.scale) << c.what;
        EXPECT_EQ(!device::systemLogLines().empty(), c.logged) << c.what;
        EXPECT_EQ(idiomOf(traitCollectionOf(mainScreen())), c.idiom) << c.what;
    }
}

TEST_F(MainScreen, ViewsAndControllersAnswerTheScreensTraits)
{
    // Pad differs from the default idiom, so an object that answers pad must have taken it from
    // the profile.
    writeProfile(plist("<key>DeviceIdiom</key><string>pad</string>"));
    device::reloadMainScreenForTesting();
    AutoreleasePool pool;
    const Ref<Object> view = adopt(send<id()>(UIViewClass(), SEL_("new")));
    const Ref<Object> controller = adopt(send<id()>(UIViewControllerClass(), SEL_("new")));
    // The view is in no window and the controller has not been asked for its view, so the traits
    // cannot come from a parent here.
    for (id traits : { traitCollectionOf(view), traitCollectionOf(controller),
             send<id()>(UITraitCollectionClass(), SEL_("currentTraitCollection")) })
        EXPECT_EQ(idiomOf(traits), UIUserInterfaceIdiomPad);
    // Asks for the controller's view, then checks that the answer is still the same once that view
    // is there.
    viewOf(controller);
    EXPECT_EQ(idiomOf(traitCollectionOf(controller)), UIUserInterfaceIdiomPad);
}

TEST_F(MainScreen, ThereIsOneMainScreen)
{
    id first = mainScreen();
    // A reload updates the existing screen object instead of replacing it, so an id taken earlier
    // still refers to the main screen.
    device::reloadMainScreenForTesting();
    EXPECT_EQ(mainScreen(), first);
    EXPECT_NE(first, nullptr);
}

} // namespace
