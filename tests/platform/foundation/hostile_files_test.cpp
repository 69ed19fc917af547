// Files written by other programs that must neither crash a reader nor lose a setting.
#include "platform/foundation/DefaultsStore.h"
#include "platform/foundation/PropertyList.h"
#include "platform/foundation/SystemLog.h"
#include "tests/support/BinaryPlistBytes.h"
#include "tests/support/CaseName.h"
#include "tests/support/HostilePropertyLists.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using device::DefaultsStore;
using device::PlistPtr;
using hostile_property_lists::Case;

// Feeds damaged, oversized and special files to the property list reader and to DefaultsStore, and
// checks that each is refused with a reason and that no setting is lost. The parameterised cases
// go first to the parser alone and then through a store as a domain file, where a refused file is
// moved to a name ending in .corrupt. Other tests pin the exact limits, the check made before a
// file is replaced, and the removal of leftover temporary files. Most store tests confirm a result
// through the bytes on disk or a fresh store, as the first store could answer from memory.
constexpr const char* kDomain = "com.example.hostile";

std::string contentsOf(const fs::path& path)
{
    // A file that cannot be opened reads as an empty string, so a missing file shows up as a
    // mismatch in the comparisons below.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const fs::path& path, std::string_view bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

int logLinesContaining(std::string_view text)
{
    int count = 0;
    // Counts lines, not matches: a line holding the text twice still adds one.
    for (const std::string& line : device::systemLogLines())
        count += line.find(text) != std::string::npos;
    return count;
}

std::string stringAt(plist_t dictionary, const char* key)
{
    plist_t node = plist_dict_get_item(dictionary, key);
    char* value = nullptr;
    // A missing key or a node of another type leaves value null, which gives an empty string.
    if (node && plist_get_node_type(node) == PLIST_STRING)
        plist_get_string_val(node, &value);
    std::string result = value ? value : "";
    // plist_get_string_val hands out a copy that the caller frees; result has taken its text by
    // now, and freeing null does nothing.
    std::free(value);
    return result;
}

class HostilePropertyList : public ::testing::TestWithParam<Case> {
protected:
    // Clearing the log lets a test demand exactly one report for its own file.
    void SetUp() override { device::clearSystemLogForTesting(); }
    ScratchFolder root { "lumiqa-hostile" };
};

TEST_P(HostilePropertyList, IsRefusedWithAClearReason)
{
    std::string error;
    EXPECT_FALSE(device::parsePropertyList(GetParam().bytes, &error));
    // Looks for the reason inside the message, so the parser may add where the problem was found.
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
}

// As a domain file: the domain reads as empty, the file is kept aside byte for byte (the
// settings it held are still there), one line reports it, and a later write starts afresh.
TEST_P(HostilePropertyList, AsADomainFileIsKeptAsideWhole)
{
    DefaultsStore store(root.path());
    const fs::path file = store.fileForDomain(kDomain);
    writeFile(file, GetParam().bytes);

    // Taking the snapshot is what reads the file and moves it aside, so it must come before the
    // .corrupt copy is checked.
    EXPECT_EQ(plist_dict_get_size(store.snapshot(kDomain).content.get()), 0u);
    EXPECT_EQ(contentsOf(file.string() + ".corrupt"), GetParam().bytes);
    EXPECT_EQ(logLinesContaining(GetParam().reason), 1);

    store.setValue(kDomain, "after", PlistPtr(plist_new_string("written")));
    ASSERT_TRUE(store.synchronize(kDomain));
    EXPECT_EQ(stringAt(DefaultsStore(root.path()).snapshot(kDomain).content.get(), "after"), "written");
    // The new write must leave the kept copy alone, or the old settings would be lost after all.
    EXPECT_EQ(contentsOf(file.string() + ".corrupt"), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Reproducers, HostilePropertyList, ::testing::ValuesIn(hostile_property_lists::cases()), CaseName());

TEST(PropertyListLimits, EveryFormatTakesNestingAndObjectsUpToTheLimits)
{
    using namespace hostile_property_lists;
    // An array and its strings: exactly the limit, in OpenStep and XML (where keys do not count).
    std::string many = "(";
    std::string manyXml = "<plist><dict><key>k</key><array>";
    // Adds 32766 strings. With the OpenStep array and its closing "a" that makes 32768 objects,
    // exactly the limit; in XML the dictionary and the array fill the other two places.
    for (std::size_t i = 2; i < device::kMaxPropertyListObjects; ++i) {
        many += "a,";
        manyXml += "<string/>";
    }
    // The shared string is 65536 bytes used 64 times, which is 4194304 bytes: the limit itself is
    // still accepted.
    for (const std::string& bytes : { nestedBinaryArrays(512), nestedXmlArrays(512), sharedReferences(14),
             sharedString(1 << 16, 64), many + "a)", manyXml + "</array></dict></plist>" })
        EXPECT_TRUE(device::parsePropertyList(bytes));
    std::string error;
    EXPECT_FALSE(device::parsePropertyList(nestedBinaryArrays(513), &error));
    EXPECT_FALSE(device::parsePropertyList(nestedXmlArrays(513), &error));
    // One string more than the accepted text, so 32769 objects.
    EXPECT_FALSE(device::parsePropertyList(many + "a,a)", &error));
    EXPECT_EQ(error, "line 1: more than 32768 objects");
    EXPECT_FALSE(device::parsePropertyList(manyXml + "<string/><string/></array></dict></plist>", &error));
    EXPECT_EQ(error, "malformed XML property list: more than 32768 objects");
    EXPECT_FALSE(device::parsePropertyList(sharedReferences(15), &error));
    EXPECT_EQ(error, "malformed binary property list: it expands to more than 32768 objects");
    // One byte more per string gives 65537 × 64 = 4194368 bytes, over the limit although the
    // string is stored once.
    EXPECT_FALSE(device::parsePropertyList(sharedString((1 << 16) + 1, 64), &error));
    EXPECT_EQ(error, "malformed binary property list: its strings and data expand to more than 4194304 bytes");
}

TEST(PropertyListLimits, XmlCommentsAndSelfClosedContainersDoNotCount)
{
    // The comment holds 600 opening parentheses, more than the nesting limit of 512, and two array
    // tags that are never closed. None of it may be taken as structure.
    const std::string text = "<?xml version=\"1.0\"?><!DOCTYPE plist><plist><!-- " + std::string(600, '(')
        + "<array><array> --><array>" + std::string(600, ' ') + "<array/><dict/></array></plist>";
    std::string error;
    EXPECT_TRUE(device::parsePropertyList(text, &error)) << error;
}

// A valid tree serialises to bytes that read back; one that would not is never written.
TEST(PropertyListWrites, ATreeThatWouldNotReadBackIsNotWritten)
{
    ScratchFolder folder("lumiqa-readback");
    const fs::path file = folder / "d.plist";
    // Known old content, so that a replaced or emptied file would be noticed.
    writeFile(file, "old");
    PlistPtr root(plist_new_dict());
    // The byte e9 starts a longer UTF-8 sequence that never follows, so the string is not valid
    // UTF-8.
    plist_dict_set_item(root.get(), "bad", plist_new_string("caf\xe9"));
    std::string error;
    for (auto format : { device::PlistFormat::Binary, device::PlistFormat::Xml }) {
        EXPECT_FALSE(device::writePropertyListAtomically(file, root.get(), format, &error));
        EXPECT_NE(error.find("would not read back"), std::string::npos) << error;
    }
    EXPECT_EQ(contentsOf(file), "old");
    // Only d.plist may be in the folder: a refused write leaves no temporary file either.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);

    PlistPtr good(plist_new_dict());
    // Values that a careless round trip would damage: two-byte and four-byte characters, a date
    // with a fraction of a second, and a real with no exact binary form.
    plist_dict_set_item(good.get(), "text", plist_new_string("caf\xc3\xa9 \xf0\x9f\x99\x82"));
    plist_dict_set_item(good.get(), "when", plist_new_date(700000000, 250000));
    plist_dict_set_item(good.get(), "real", plist_new_real(0.1));
    for (auto format : { device::PlistFormat::Binary, device::PlistFormat::Xml })
        EXPECT_TRUE(device::writePropertyListAtomically(file, good.get(), format, &error)) << error;
}

class SpecialFiles : public ::testing::Test {
protected:
    void SetUp() override { device::clearSystemLogForTesting(); }
    ScratchFolder root { "lumiqa-special" };
    // Members are built in the order declared: store needs root, and file needs store.
    DefaultsStore store { root.path() };
    fs::path file = store.fileForDomain(kDomain);
};

// A FIFO would block a reader forever, /dev/zero would fill memory: neither is read, each is
// reported once and moved aside, and the domain reads as empty.
TEST_F(SpecialFiles, AreNeitherWaitedOnNorReadButKeptAside)
{
    // mkfifo does not create folders, so the domain's folder has to exist by now; the assertion
    // stops the test if the FIFO could not be made.
    ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
    EXPECT_EQ(plist_dict_get_size(store.snapshot(kDomain).content.get()), 0u);
    EXPECT_EQ(logLinesContaining("is not a regular file"), 1);
    EXPECT_TRUE(fs::is_fifo(file.string() + ".corrupt"));

    const std::string other = "com.example.zero";
    fs::create_symlink("/dev/zero", store.fileForDomain(other));
    EXPECT_EQ(plist_dict_get_size(store.snapshot(other).content.get()), 0u);
    // The link itself is moved, not what it points to; is_symlink looks at the link without
    // following it.
    EXPECT_TRUE(fs::is_symlink(store.fileForDomain(other).string() + ".corrupt"));
    EXPECT_EQ(logLinesContaining("is not a regular file"), 2);

    std::string error;
    EXPECT_FALSE(device::readPropertyListFile("/dev/zero", &error));
    EXPECT_EQ(error, "/dev/zero: is not a regular file");
}

TEST_F(SpecialFiles, AFileBeyondTheSizeCapIsNotRead)
{
    // One byte over the cap. The content is only spaces, so the size alone must decide, and the
    // message checked below names the size.
    writeFile(file, std::string(device::kMaxPropertyListFileSize + 1, ' '));
    std::string error;
    EXPECT_FALSE(device::readPropertyListFile(file, &error));
    EXPECT_EQ(error, file.string() + ": larger than 4194304 bytes");
    EXPECT_EQ(plist_dict_get_size(store.snapshot(kDomain).content.get()), 0u);
    // The full size shows that the file was kept whole and not cut at the cap.
    EXPECT_EQ(fs::file_size(file.string() + ".corrupt"), device::kMaxPropertyListFileSize + 1);
}

TEST(DefaultsValues, TextThatIsNotUtf8IsRefusedAndNothingChanges)
{
    device::clearSystemLogForTesting();
    ScratchFolder root("lumiqa-values");
    DefaultsStore store(root.path());
    store.setValue(kDomain, "kept", PlistPtr(plist_new_string("yes")));
    ASSERT_TRUE(store.synchronize(kDomain));
    const std::string before = contentsOf(store.fileForDomain(kDomain));

    // Bad text in three places: in a value, in a key, and inside an array, which is found only by
    // looking through nested nodes. Each gives one "refused" line, hence the count of 3.
    store.setValue(kDomain, "name", PlistPtr(plist_new_string("\x80")));
    store.setValue(kDomain, "caf\xe9", PlistPtr(plist_new_string("x")));
    PlistPtr nested(plist_new_array());
    plist_array_append_item(nested.get(), plist_new_string("\xff"));
    store.setValue(kDomain, "list", std::move(nested));
    EXPECT_EQ(logLinesContaining("refused"), 3);
    EXPECT_EQ(plist_dict_get_size(store.snapshot(kDomain).content.get()), 1u);
    EXPECT_TRUE(store.synchronize(kDomain));
    // synchronize still succeeds, as the refused calls left nothing to write that could change the
    // file.
    EXPECT_EQ(contentsOf(store.fileForDomain(kDomain)), before);
}

// A writer killed between creating its temporary file and renaming it leaves the file behind;
// the next writer of that domain removes it once the writer's pid is gone.
TEST(DefaultsTemporaries, StaleOnesOfDeadWritersAreRemovedLiveOnesKept)
{
    ScratchFolder root("lumiqa-stale");
    DefaultsStore store(root.path());
    const fs::path file = store.fileForDomain(kDomain);
    // A child that exits at once supplies a pid that was real and is now dead. waitpid must
    // collect it first, because an exited child keeps its pid until then.
    const pid_t dead = ::fork();
    // _exit skips the exit handlers and buffered output that the child copied from the test
    // program.
    if (dead == 0)
        ::_exit(0);
    ::waitpid(dead, nullptr, 0);
    const fs::path folder = file.parent_path();
    const std::string stem = "." + file.filename().string() + ".tmp.";
    const fs::path stale = folder / (stem + std::to_string(dead) + ".Ab12Cd");
    // Carries this process's own pid, so its writer counts as still running and the file must
    // stay.
    const fs::path live = folder / (stem + std::to_string(::getpid()) + ".Ab12Cd");
    // Another domain's temporary file, whose name starts like this domain's.
    const fs::path otherDomain = folder
        / ("." + file.filename().string() + ".tmp." + std::to_string(dead) + ".plist.tmp." + std::to_string(dead)
            + ".Ab12Cd");
    for (const fs::path& path : { stale, live, otherDomain })
        writeFile(path, "half");

    store.setValue(kDomain, "k", PlistPtr(plist_new_bool(1)));
    ASSERT_TRUE(store.synchronize(kDomain));
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(live));
    // This name begins with the same stem and the dead pid, but ".plist.tmp." follows where the
    // random suffix should be. Matching on the start of the name alone would delete another
    // domain's file.
    EXPECT_TRUE(fs::exists(otherDomain));
}

} // namespace
