// The device-information query and UIDevice's idiom answer from the device profile of the
// device root, for a phone and for an iPad; a question the profile cannot answer gets none.
#include "platform/foundation/DeviceRoot.h"
#include "platform/foundation/NSString.h"
#include "platform/runtime/Object.h"
#include "platform/services/MobileGestalt.h"
#include "platform/toolkit/UIDevice.h"
#include "platform/toolkit/UIScreen.h"
#include "platform/toolkit/UITraitCollection.h"
#include "tests/support/CaseName.h"
#include "tests/support/TemporaryRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>

namespace fs = std::filesystem;

namespace {

// The answer's text, releasing the reference MGCopyAnswer handed over; none for no answer.
std::optional<std::string> answer(const char* question)
{
    id copied = MGCopyAnswer(NSStr(question));
    if (!copied)
        return std::nullopt;
    EXPECT_EQ(copied->retainCount(), 1U) << "the caller holds the only reference";
    // The text is copied into a std::string before the release, which drops the only reference to
    // the string being viewed.
    std::string text(NSStringView(copied));
    objc_release(copied);
    return text;
}

// Wraps the entries in the braces of a property-list dictionary and replaces any earlier profile.
// The path resolves inside the current device root, so a TemporaryRoot must be in place first;
// being empty, it also needs the folders created.
void writeProfile(const std::string& entries)
{
    const fs::path file = device::resolve("/System/Library/CoreServices/DeviceProfile.plist");
    fs::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // anything reads it.
    std::ofstream(file) << "{ " << entries << " }";
}

// One row: the test's name, the entries to write, and the three answers expected from them.
struct ProfileCase {
    const char* name;
    const char* entries;
    const char* productType;
    const char* deviceClass;
    long idiom;
};

// Lets GoogleTest print a failing row by its name instead of its raw bytes.
std::ostream& operator<<(std::ostream& out, const ProfileCase& profile) { return out << profile.name; }

class DeviceInformation : public ::testing::TestWithParam<ProfileCase> {
protected:
    void TearDown() override { device::reloadMainScreenForTesting(); } // back to the previous root's screen

    // Declared before the pool, so it is destroyed after it: objects released by the pool go while
    // the root still exists.
    TemporaryRoot m_root { { .contents = RootContents::Empty, .use = RootUse::ThisProcess, .stem = "lumiqa-gestalt" } };
    AutoreleasePool m_pool;
};

TEST_P(DeviceInformation, AnswersFromTheDeviceProfile)
{
    // The profile has to be written before the reload, so that the reload sees the new entries.
    writeProfile(GetParam().entries);
    device::reloadMainScreenForTesting();

    EXPECT_EQ(answer("ProductType"), GetParam().productType);
    // No row writes a DeviceClass entry; the answer follows from the idiom, as with pad giving
    // "iPad".
    EXPECT_EQ(answer("DeviceClass"), GetParam().deviceClass);
    // The profile has no such entry, so there is no answer rather than an empty one.
    EXPECT_EQ(answer("UniqueDeviceID"), std::nullopt);
    EXPECT_EQ(
        send<long()>(send<id()>(UIDeviceClass(), SEL_("currentDevice")), SEL_("userInterfaceIdiom")), GetParam().idiom);
}

// The last row leaves DeviceIdiom out and still expects a phone, which pins down the default.
INSTANTIATE_TEST_SUITE_P(Profiles, DeviceInformation,
    ::testing::Values(ProfileCase { "Phone", "ProductType = \"iPhone14,2\"; DeviceIdiom = phone;", "iPhone14,2",
                          "iPhone", UIUserInterfaceIdiomPhone },
        ProfileCase {
            "Pad", "ProductType = \"iPad13,4\"; DeviceIdiom = pad;", "iPad13,4", "iPad", UIUserInterfaceIdiomPad },
        ProfileCase {
            "PhoneByDefault", "ProductType = \"iPhone15,3\";", "iPhone15,3", "iPhone", UIUserInterfaceIdiomPhone }),
    CaseName());

TEST(DeviceInformationFailures, NoProfileOrAValueOfTheWrongKindGivesNoAnswer)
{
    // This test is not parameterised and so makes its own root; it first asks with no profile
    // written at all.
    TemporaryRoot root(
        { .contents = RootContents::Empty, .use = RootUse::ThisProcess, .stem = "lumiqa-gestalt-missing" });
    AutoreleasePool pool;
    EXPECT_EQ(answer("ProductType"), std::nullopt) << "no profile";
    EXPECT_EQ(MGCopyAnswer(nullptr), nullptr);

    // Parentheses make an array in this format, so ProductType is present but is not a string. The
    // idiom is readable text with no matching device class.
    writeProfile("ProductType = (iPhone); DeviceIdiom = watch;");
    EXPECT_EQ(answer("ProductType"), std::nullopt) << "not text";
    EXPECT_EQ(answer("DeviceClass"), std::nullopt) << "an idiom with no device class";

    // The entry has no value before the closing brace, so the file as a whole does not parse.
    writeProfile("ProductType = ");
    EXPECT_EQ(answer("ProductType"), std::nullopt) << "unreadable";
}

} // namespace
