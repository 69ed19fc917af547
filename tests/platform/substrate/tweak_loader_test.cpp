#include "platform/foundation/DeviceRoot.h"
#include "platform/foundation/PropertyList.h"
#include "platform/foundation/SystemLog.h"
#include "platform/substrate/TweakLoader.h"
#include "tests/support/HostilePropertyLists.h"
#include "tests/support/TemporaryRoot.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr const char* kLoadLog = "LUMIQA_TWEAK_FIXTURE_LOG";
constexpr const char* kBundle = "com.apple.springboard";
constexpr const char* kExecutable = "SpringBoard";

std::string xmlFilter(const char* bundle)
{
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                       "<key>Filter</key><dict><key>Bundles</key><array><string>")
        + bundle + "</string></array></dict></dict></plist>\n";
}

// A device root of its own with an empty tweak folder; the fixture dylibs are copied in under
// the names a test gives, so every test loads fresh copies and sees their initialisers run.
class TweakLoading : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder = device::resolve("/Library/MobileSubstrate/DynamicLibraries");
        fs::create_directories(m_folder);
        device::clearSystemLogForTesting();
        ::unsetenv(kLoadLog);
    }

    fs::path addDylib(const std::string& name, const char* fixture = LUMIQA_RECORDING_TWEAK_PATH)
    {
        fs::path dylib = m_folder / (name + ".dylib");
        fs::copy_file(fixture, dylib);
        return dylib;
    }
    void addFilter(const std::string& name, std::string_view text)
    {
        std::ofstream(m_folder / (name + ".plist"), std::ios::binary) << text;
    }
    void addTweak(const std::string& name, std::string_view filter)
    {
        addDylib(name);
        addFilter(name, filter);
    }

    // Names (stems) of the fixture copies whose initialisers ran, in the order they ran.
    static std::vector<std::string> ranInitialisers()
    {
        std::vector<std::string> names;
        const char* log = std::getenv(kLoadLog);
        std::istringstream lines(log ? log : "");
        for (std::string line; std::getline(lines, line);)
            names.push_back(fs::path(line).stem().string());
        return names;
    }

    TemporaryRoot m_root { { .contents = RootContents::Empty, .use = RootUse::ThisProcess, .stem = "lumiqa-tweaks" } };
    fs::path m_folder;
};

TEST_F(TweakLoading, LoadsEverySelectedDylibInByteWiseNameOrder)
{
    // Written in an order unlike the name order; byte-wise, upper case sorts first.
    addTweak("gamma", "{ Filter = { Bundles = ( com.apple.SpringBoard ); Executables = ( springboard ); }; }");
    addTweak("beta", ""); // replaced by a binary filter below
    addTweak("alpha", "// OpenStep\n{ Filter = { Bundles = ( \"com.apple.springboard\" ); }; }");
    addTweak("Zeta", xmlFilter(kBundle));
    addTweak("Mid", "{ Filter = { Bundles = ( com.apple.Preferences ); Executables = ( Preferences ); }; }");
    addFilter("orphan", xmlFilter(kBundle));
    addFilter("notes.txt", "not a dylib");

    device::PlistPtr binary = device::parsePropertyList("{ Filter = { Executables = ( SpringBoard ); }; }");
    ASSERT_TRUE(
        device::writePropertyListAtomically(m_folder / "beta.plist", binary.get(), device::PlistFormat::Binary));

    std::vector<device::TweakOutcome> report = device::loadTweaks(kBundle, kExecutable);

    std::vector<std::string> names, loaded;
    for (const auto& outcome : report) {
        names.push_back(outcome.dylib.filename().string());
        if (outcome.loaded)
            loaded.push_back(outcome.dylib.stem().string());
    }
    EXPECT_THAT(names, ElementsAre("Mid.dylib", "Zeta.dylib", "alpha.dylib", "beta.dylib", "gamma.dylib"));
    EXPECT_THAT(loaded, ElementsAre("Zeta", "alpha", "beta"));
    EXPECT_THAT(ranInitialisers(), ElementsAre("Zeta", "alpha", "beta"));
    EXPECT_THAT(report[3].reason, HasSubstr("executable SpringBoard"));
    EXPECT_THAT(device::systemLogLines(), IsEmpty());
    // Loaded RTLD_GLOBAL: the tweak's symbols are visible to everything loaded after it.
    EXPECT_NE(dlsym(RTLD_DEFAULT, "lumiqa_recording_tweak_marker"), nullptr);
}

TEST_F(TweakLoading, EmptyNamesMatchNothing)
{
    addTweak("blank", "{ Filter = { Bundles = ( \"\" ); Executables = ( \"\" ); }; }");
    std::vector<device::TweakOutcome> report = device::loadTweaks("", "");
    ASSERT_EQ(report.size(), 1u);
    EXPECT_FALSE(report[0].loaded);
    EXPECT_THAT(ranInitialisers(), IsEmpty());
}

TEST_F(TweakLoading, SkipsWhatItCannotUseWithOneLogLineEachAndGoesOn)
{
    struct Case {
        const char* name;
        const char* filter; // null: no filter file
        const char* reason;
        const char* fixture = LUMIQA_RECORDING_TWEAK_PATH;
    } cases[] = {
        { "a-missing", nullptr, "No such file or directory" },
        { "b-malformed",
            "{\n Filter = {\n  Bundles = ( com.apple.springboard )\n  Executables = ( SpringBoard );\n };\n}",
            "line 4: expected ';' or '}'" },
        { "c-badxml", "<?xml version=\"1.0\"?><plist><dict>", "malformed XML property list" },
        { "d-filter-array", "{ Filter = ( com.apple.springboard ); }", "Filter is not a dictionary" },
        { "e-no-filter", "{ Bundles = ( com.apple.springboard ); }", "has no Filter dictionary" },
        { "f-top-array", "( com.apple.springboard )", "is not a dictionary" },
        { "g-bundles-string", "{ Filter = { Bundles = com.apple.springboard; }; }", "Bundles is not an array" },
        { "h-unresolved", "{ Filter = { Bundles = ( com.apple.springboard ); }; }",
            "lumiqa_fixture_function_nobody_defines", LUMIQA_UNRESOLVED_TWEAK_PATH },
    };
    for (const auto& c : cases) {
        addDylib(c.name, c.fixture);
        if (c.filter)
            addFilter(c.name, c.filter);
    }
    fs::path notElf = m_folder / "i-not-elf.dylib";
    std::ofstream(notElf) << "plain text";
    addFilter("i-not-elf", xmlFilter(kBundle));
    addTweak("z-good", xmlFilter(kBundle));

    std::vector<device::TweakOutcome> report = device::loadTweaks(kBundle, kExecutable);

    ASSERT_EQ(report.size(), std::size(cases) + 2);
    const std::vector<std::string>& log = device::systemLogLines();
    ASSERT_EQ(log.size(), std::size(cases) + 1);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_FALSE(report[i].loaded);
        EXPECT_THAT(report[i].reason, HasSubstr(cases[i].reason));
        EXPECT_THAT(log[i], HasSubstr((m_folder / cases[i].name).string() + ".dylib"));
        EXPECT_THAT(log[i], HasSubstr(cases[i].reason));
    }
    EXPECT_FALSE(report[std::size(cases)].loaded);
    EXPECT_THAT(log.back(), HasSubstr(notElf.string() + ": dlopen failed"));
    EXPECT_TRUE(report.back().loaded);
    EXPECT_THAT(ranInitialisers(), ElementsAre("z-good"));
}

// Filters other programs wrote: none may hang, exhaust or crash the process, each is skipped
// with its reason, and the tweaks after them still load.
TEST_F(TweakLoading, HostileFiltersAreSkippedAndTheRestLoads)
{
    std::map<std::string, std::string> expected; // dylib stem (in load order) -> reason
    for (const hostile_property_lists::Case& c : hostile_property_lists::cases()) {
        addTweak(std::string("a-") + c.name, c.bytes);
        expected.emplace(std::string("a-") + c.name, c.reason);
    }
    addDylib("b-fifo");
    ASSERT_EQ(::mkfifo((m_folder / "b-fifo.plist").c_str(), 0644), 0);
    expected.emplace("b-fifo", "is not a regular file");
    addDylib("c-zero");
    fs::create_symlink("/dev/zero", m_folder / "c-zero.plist");
    expected.emplace("c-zero", "is not a regular file");
    addTweak("z-good", xmlFilter(kBundle));

    std::vector<device::TweakOutcome> report = device::loadTweaks(kBundle, kExecutable);

    ASSERT_EQ(report.size(), expected.size() + 1);
    std::size_t i = 0;
    for (const auto& [stem, reason] : expected) {
        SCOPED_TRACE(stem);
        EXPECT_EQ(report[i].dylib.stem(), stem);
        EXPECT_FALSE(report[i].loaded);
        EXPECT_THAT(report[i++].reason, HasSubstr(reason));
    }
    EXPECT_TRUE(report.back().loaded);
    EXPECT_THAT(ranInitialisers(), ElementsAre("z-good"));
}

// On the device a tweak's dylib is often a link into the package's own folder.
TEST_F(TweakLoading, ADylibThatIsASymbolicLinkStillLoads)
{
    const fs::path store = m_root / "var/jb/usr/lib/TweakInject";
    fs::create_directories(store);
    fs::copy_file(LUMIQA_RECORDING_TWEAK_PATH, store / "linked.dylib");
    fs::create_symlink(store / "linked.dylib", m_folder / "linked.dylib");
    addFilter("linked", xmlFilter(kBundle));

    std::vector<device::TweakOutcome> report = device::loadTweaks(kBundle, kExecutable);
    ASSERT_EQ(report.size(), 1u);
    EXPECT_TRUE(report[0].loaded) << report[0].reason;
    EXPECT_THAT(ranInitialisers(), ElementsAre("linked"));
}

TEST_F(TweakLoading, MissingFolderLoadsNothing)
{
    fs::remove_all(m_folder);
    EXPECT_THAT(device::loadTweaks(kBundle, kExecutable), IsEmpty());
    EXPECT_THAT(device::systemLogLines(), IsEmpty());
}

} // namespace
