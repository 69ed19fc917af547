/*
 * Tests the preferences store at two levels: DefaultsStore directly, and integers as they come out
 * of NSUserDefaults. Changes are held in memory until synchronize merges them into a binary
 * property list per domain, while each snapshot also picks up what other stores and processes have
 * written. To tell memory from disk, the tests read back through a second store on the same root
 * or parse the file, and they fork children to act as other processes. A snapshot's generation
 * number shows whether its content changed. Bad names, unreadable files and failed writes are
 * checked for what they leave on disk and in the log.
 */
#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/DefaultsMessages.h"
#include "platform/foundation/DefaultsStore.h"
#include "platform/foundation/DeviceRoot.h"
#include "platform/foundation/NSNumber.h"
#include "platform/foundation/NSString.h"
#include "platform/foundation/NSUserDefaults.h"
#include "platform/foundation/SystemLog.h"
#include "platform/foundation/internal/ChangeCounters.h"
#include "platform/runtime/ObjectMessages.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using device::DefaultsStore;
using device::DomainSnapshot;
using device::PlistPtr;

constexpr const char* kDomain = "com.example.settings";

// PlistPtr takes ownership of the new node, so the result can be moved straight into setValue.
PlistPtr string(const char* value) { return PlistPtr(plist_new_string(value)); }

// Returns nullopt both for a missing key and for a value that is not a string, so a comparison
// with text fails in either case instead of reading the wrong type.
std::optional<std::string> stringAt(plist_t dictionary, const char* key)
{
    plist_t node = plist_dict_get_item(dictionary, key);
    if (!node || plist_get_node_type(node) != PLIST_STRING)
        return std::nullopt;
    // libplist hands back an allocated copy, which is copied once more into the std::string and
    // then freed. The node itself still belongs to the dictionary and must not be freed here.
    char* value = nullptr;
    plist_get_string_val(node, &value);
    std::string result(value);
    std::free(value);
    return result;
}

std::optional<std::string> stringAt(const DomainSnapshot& snapshot, const char* key)
{
    return stringAt(snapshot.content.get(), key);
}

// A file that cannot be opened reads as an empty string, so tests check with exists() where
// absence matters.
std::string contentsOf(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const std::filesystem::path& path, std::string_view bytes)
{
    std::filesystem::create_directories(path.parent_path());
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // bytes are in the file when the function returns.
    std::ofstream(path, std::ios::binary) << bytes;
}

// Counts matching lines, not matches: a line that holds the text twice still adds 1.
int logLinesContaining(std::string_view text)
{
    int count = 0;
    for (const std::string& line : device::systemLogLines())
        count += line.find(text) != std::string::npos;
    return count;
}

// Runs `body` in a child process (a separate process on the same device root) and returns
// whether it succeeded. The child leaves with _exit, so no destructor of ours runs in it.
template<typename Body>
bool inChildProcess(Body body)
{
    // The child works on a copy of this process's memory, so what it changes in captured variables
    // is not seen here. Only files and the exit status come back.
    pid_t child = ::fork();
    if (child == 0)
        ::_exit(body() ? 0 : 1);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal has no exit status and counts as failed, as does any status other
    // than 0.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class DefaultsStoreTest : public ::testing::Test {
protected:
    // The log is shared by the whole process, so lines of earlier tests would otherwise be counted
    // by logLinesContaining.
    void SetUp() override { device::clearSystemLogForTesting(); }

    // Another process writing one key of kDomain and synchronising.
    bool otherProcessWrites(const char* key, const char* value)
    {
        // The child opens its own store on the same root instead of using its copy of `store`, so
        // the two share nothing but the files.
        return inChildProcess([&] {
            DefaultsStore other(root.path());
            other.setValue(kDomain, key, string(value));
            return other.synchronize();
        });
    }

    // A fresh device root per test, removed last (declared first, so every store has written
    // its pending changes before the folder goes).
    ScratchFolder root { "lumiqa-defaults" };
    DefaultsStore store { root.path() };
};

TEST_F(DefaultsStoreTest, ChangesAreSeenAtOnceAndWrittenBySynchronize)
{
    // Asking for a domain that has no file yet is allowed and gives a generation to compare with.
    uint64_t before = store.snapshot(kDomain).generation;
    store.setValue(kDomain, "greeting", string("hello"));
    store.setValue(kDomain, "gone", string("soon"));
    store.removeValue(kDomain, "gone");

    const DomainSnapshot& seen = store.snapshot(kDomain);
    EXPECT_NE(seen.generation, before);
    EXPECT_EQ(stringAt(seen, "greeting"), "hello");
    EXPECT_FALSE(std::filesystem::exists(store.fileForDomain(kDomain))) << "nothing is written before synchronize";

    ASSERT_TRUE(store.synchronize());
    // A second store knows nothing of the first one's memory, so what it shows must have come from
    // the file.
    DefaultsStore fresh(root.path());
    const DomainSnapshot& reread = fresh.snapshot(kDomain);
    EXPECT_EQ(stringAt(reread, "greeting"), "hello");
    // Size 1 shows that "gone", set and removed before the write, never reached the file.
    EXPECT_EQ(plist_dict_get_size(reread.content.get()), 1u);
}

TEST_F(DefaultsStoreTest, FileOnDiskIsABinaryPropertyList)
{
    store.setValue(kDomain, "greeting", string("hello"));
    ASSERT_TRUE(store.synchronize(kDomain));

    std::string bytes = contentsOf(root.path() / "var/mobile/Library/Preferences" / (std::string(kDomain) + ".plist"));
    // rfind with position 0 can match only at the very start, so this asks whether the file begins
    // with the binary header.
    ASSERT_EQ(bytes.rfind("bplist00", 0), 0u);
    plist_t parsed = nullptr;
    plist_from_bin(bytes.data(), static_cast<uint32_t>(bytes.size()), &parsed);
    ASSERT_NE(parsed, nullptr);
    EXPECT_EQ(plist_get_node_type(parsed), PLIST_DICT);
    EXPECT_EQ(stringAt(parsed, "greeting"), "hello");
    plist_free(parsed);
}

TEST_F(DefaultsStoreTest, ReadsSeeAnotherProcessesWritesWithoutNotification)
{
    const DomainSnapshot& snapshot = store.snapshot(kDomain);
    uint64_t empty = snapshot.generation;
    // With no write in between, a second read must keep the generation; otherwise the inequality
    // checks below would prove nothing.
    EXPECT_EQ(store.snapshot(kDomain).generation, empty);

    ASSERT_TRUE(otherProcessWrites("colour", "red"));
    EXPECT_EQ(stringAt(store.snapshot(kDomain), "colour"), "red");
    uint64_t red = store.snapshot(kDomain).generation;
    EXPECT_NE(red, empty);

    // Two more writes of the same size right after: the second may reuse the inode of the
    // file read last, with the same size and timestamps, and must still be seen.
    ASSERT_TRUE(inChildProcess([&] {
        DefaultsStore other(root.path());
        other.setValue(kDomain, "colour", string("sky"));
        bool first = other.synchronize();
        other.setValue(kDomain, "colour", string("tan"));
        return first && other.synchronize();
    }));
    EXPECT_EQ(stringAt(store.snapshot(kDomain), "colour"), "tan");
    // "sky" and "tan" are as long as "red", so the file size alone cannot give the change away.
    // The generation must move all the same.
    EXPECT_NE(store.snapshot(kDomain).generation, red);
}

TEST_F(DefaultsStoreTest, RepeatedReadsOfAnUnchangedDomainAreServedFromMemory)
{
    store.setValue(kDomain, "k", string("v"));
    ASSERT_TRUE(store.synchronize());
    const DomainSnapshot& first = store.snapshot(kDomain);
    // Both values are taken out now, because `first` is a reference and later snapshot calls might
    // update what it refers to.
    uint64_t generation = first.generation;
    plist_t content = first.content.get();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(store.snapshot(kDomain).generation, generation);
        // Comparing the pointers, not the text, shows that the same parsed tree is handed out
        // again and the file is not parsed anew.
        EXPECT_EQ(store.snapshot(kDomain).content.get(), content);
    }
}

TEST_F(DefaultsStoreTest, WriteToAnotherDomainOfTheSameCounterSlotKeepsTheGeneration)
{
    // Find a second domain that shares kDomain's counter slot.
    std::string neighbour;
    // Tries numbered names until one falls into the same slot as kDomain, so the test does not
    // depend on how slotFor spreads the names.
    for (int i = 0; neighbour.empty(); ++i) {
        std::string candidate = "com.example.n" + std::to_string(i);
        if (device::ChangeCounters::slotFor(candidate) == device::ChangeCounters::slotFor(kDomain))
            neighbour = candidate;
    }
    store.setValue(kDomain, "k", string("v"));
    ASSERT_TRUE(store.synchronize());
    uint64_t generation = store.snapshot(kDomain).generation;

    DefaultsStore other(root.path());
    other.setValue(neighbour, "k", string("other"));
    ASSERT_TRUE(other.synchronize());

    // Both domains share a slot, so the neighbour's write is noticed there too. That alone must
    // not make kDomain look changed, because its own content is the same.
    EXPECT_EQ(store.snapshot(kDomain).generation, generation);
    EXPECT_EQ(stringAt(store.snapshot(neighbour), "k"), "other");
}

TEST_F(DefaultsStoreTest, PendingChangesMergeOverAnotherProcessesWrite)
{
    store.setValue(kDomain, "old", string("x"));
    ASSERT_TRUE(store.synchronize());

    // These two changes stay pending while the child writes, so the file that synchronize meets is
    // newer than the one this store read.
    store.setValue(kDomain, "mine", string("parent"));
    store.removeValue(kDomain, "old");
    ASSERT_TRUE(inChildProcess([&] {
        DefaultsStore other(root.path());
        other.setValue(kDomain, "theirs", string("child"));
        other.setValue(kDomain, "mine", string("child"));
        return other.synchronize();
    }));
    ASSERT_TRUE(store.synchronize());

    DefaultsStore fresh(root.path());
    // The merge goes key by key: "theirs" was not touched here and survives, "mine" takes the
    // pending value over the child's, and "old" stays removed. Both the store that merged and a
    // fresh one must show this.
    for (DefaultsStore* reader : { &store, &fresh }) {
        const DomainSnapshot& merged = reader->snapshot(kDomain);
        EXPECT_EQ(stringAt(merged, "theirs"), "child");
        EXPECT_EQ(stringAt(merged, "mine"), "parent");
        EXPECT_EQ(stringAt(merged, "old"), std::nullopt);
    }
}

TEST_F(DefaultsStoreTest, PendingChangesAreWrittenWhenTheProcessExits)
{
    ASSERT_TRUE(inChildProcess([&] {
        // Static on purpose: std::exit destroys static objects but does not unwind the stack, so a
        // local store would never be destroyed and its change never written.
        static std::unique_ptr<DefaultsStore> processStore;
        processStore = std::make_unique<DefaultsStore>(root.path());
        processStore->setValue(kDomain, "late", string("kept"));
        std::exit(0); // a normal exit: static destructors run
        return false;
    }));
    // The child never called synchronize, so the value can only have been written while its store
    // was being destroyed.
    EXPECT_EQ(stringAt(store.snapshot(kDomain), "late"), "kept");
}

TEST_F(DefaultsStoreTest, FailedWriteReportsFalseAndKeepsChangesPending)
{
    std::filesystem::path lockFile = store.fileForDomain(kDomain).string() + ".lock";
    std::filesystem::create_directories(lockFile); // a folder where the lock file belongs
    store.setValue(kDomain, "k", string("v"));
    EXPECT_FALSE(store.synchronize());
    EXPECT_FALSE(std::filesystem::exists(store.fileForDomain(kDomain)));
    // The failed write must not lose the change: the snapshot still shows the value although there
    // is no file.
    EXPECT_EQ(stringAt(store.snapshot(kDomain), "k"), "v");

    std::filesystem::remove(lockFile);
    // Nothing is set again before this second attempt, so what gets written is the change kept
    // from the failed one.
    ASSERT_TRUE(store.synchronize());
    EXPECT_EQ(stringAt(DefaultsStore(root.path()).snapshot(kDomain), "k"), "v");
}

TEST_F(DefaultsStoreTest, RemoveDomainDeletesTheFileAndPendingChanges)
{
    DefaultsStore other(root.path());
    store.setValue(kDomain, "k", string("v"));
    ASSERT_TRUE(store.synchronize());
    // Both generations are noted before the removal, so that each store can be shown to have
    // noticed it.
    uint64_t seenByOther = other.snapshot(kDomain).generation;
    uint64_t seenByStore = store.snapshot(kDomain).generation;

    store.setValue(kDomain, "pending", string("p"));
    store.removeDomain(kDomain);
    // removeDomain acts on the file at once, without waiting for synchronize.
    EXPECT_FALSE(std::filesystem::exists(store.fileForDomain(kDomain)));
    EXPECT_EQ(plist_dict_get_size(store.snapshot(kDomain).content.get()), 0u);
    EXPECT_NE(store.snapshot(kDomain).generation, seenByStore);
    // The second store had the old content in memory and has to drop it, although it was not the
    // one that removed the domain.
    EXPECT_EQ(plist_dict_get_size(other.snapshot(kDomain).content.get()), 0u);
    EXPECT_NE(other.snapshot(kDomain).generation, seenByOther);

    ASSERT_TRUE(store.synchronize());
    EXPECT_FALSE(std::filesystem::exists(store.fileForDomain(kDomain))) << "the pending change went with the domain";
}

TEST_F(DefaultsStoreTest, BadDomainNamesAreRejectedAndWriteNothing)
{
    // The last: its temporary file's name would not fit the 255 bytes of a file name.
    const std::string names[] = { "", ".", "..", "a/b", "../escape", std::string("a\0b", 3),
        std::string(DefaultsStore::kMaxDomainNameLength + 1, 'd') };
    // The second pass checks that a name is reported once only. Seven names go through five calls
    // each, twice over, which makes 70 calls, yet only seven log lines are expected.
    for (int pass = 0; pass < 2; ++pass) {
        for (const std::string& name : names) {
            SCOPED_TRACE(name);
            store.setValue(name, "k", string("v"));
            store.removeValue(name, "k");
            EXPECT_FALSE(store.synchronize(name));
            store.removeDomain(name);
            // A rejected name still gives a snapshot with an empty dictionary, so readers need no
            // special case for it.
            EXPECT_EQ(plist_dict_get_size(store.snapshot(name).content.get()), 0u);
        }
    }
    // Rejected changes are not kept as pending; otherwise this call would try to write them and
    // fail.
    EXPECT_TRUE(store.synchronize());
    EXPECT_EQ(logLinesContaining("rejected domain name"), static_cast<int>(std::size(names)));

    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root.path()))
        if (!entry.is_directory())
            files.push_back(entry.path().filename().string());
    // Any file under the root is listed by its name alone, so something written by way of "a/b" or
    // "../escape" inside the root would show up here too. Only the store's own change file may
    // exist.
    EXPECT_EQ(files, std::vector<std::string> { ".defaults-changes" });
}

TEST_F(DefaultsStoreTest, KeysWithNulAreRefusedRatherThanCut)
{
    // The length is passed explicitly because a plain literal would end at the NUL. Cut that way,
    // the value would land under the different key "a".
    store.setValue(kDomain, std::string("a\0b", 3), string("v"));
    ASSERT_TRUE(store.synchronize());
    EXPECT_EQ(plist_dict_get_size(store.snapshot(kDomain).content.get()), 0u);
    // The refused change was the only one, so there is nothing to write and no file is created.
    EXPECT_FALSE(std::filesystem::exists(store.fileForDomain(kDomain)));
    EXPECT_EQ(logLinesContaining("refused key"), 1);
}

TEST_F(DefaultsStoreTest, UnreadableFileIsMovedAsideReportedOnceAndReadsEmpty)
{
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        { "not a property list", "this is not a plist" },
        { "empty file", "" },
        { "root is an array",
            "<?xml version=\"1.0\"?><plist version=\"1.0\"><array><string>a</string></array></plist>" },
    };
    int domainNumber = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own domain, so a file moved aside for one case cannot affect the
        // next.
        std::string domain = "com.example.broken" + std::to_string(++domainNumber);
        std::filesystem::path file = store.fileForDomain(domain);
        writeFile(file, c.bytes);
        device::clearSystemLogForTesting();

        // Three reads, the middle one by a new store. The first moves the file aside, so the
        // others find no file and have nothing to report, which keeps the log at one line.
        EXPECT_EQ(plist_dict_get_size(store.snapshot(domain).content.get()), 0u);
        EXPECT_EQ(plist_dict_get_size(DefaultsStore(root.path()).snapshot(domain).content.get()), 0u);
        EXPECT_EQ(plist_dict_get_size(store.snapshot(domain).content.get()), 0u);
        EXPECT_EQ(logLinesContaining(file.string()), 1);
        // The content is kept byte for byte under the new name, so it can still be looked at or
        // recovered.
        EXPECT_EQ(contentsOf(file.string() + ".corrupt"), c.bytes);
        EXPECT_FALSE(std::filesystem::exists(file));

        // After the move the domain works as a new one: it can be written and read back under its
        // usual file name.
        store.setValue(domain, "k", string("fresh"));
        ASSERT_TRUE(store.synchronize(domain));
        EXPECT_EQ(stringAt(DefaultsStore(root.path()).snapshot(domain), "k"), "fresh");
    }
}

TEST_F(DefaultsStoreTest, MovingAsideNeverReplacesAnEarlierCorruptFile)
{
    std::filesystem::path file = store.fileForDomain(kDomain);
    writeFile(file.string() + ".corrupt", "first");
    writeFile(file.string() + ".corrupt.1", "second");
    writeFile(file, "third");

    EXPECT_EQ(plist_dict_get_size(store.snapshot(kDomain).content.get()), 0u);
    EXPECT_EQ(contentsOf(file.string() + ".corrupt"), "first");
    EXPECT_EQ(contentsOf(file.string() + ".corrupt.1"), "second");
    // ".corrupt" and ".corrupt.1" are taken, so the next free number is 2 and both older files
    // keep their content.
    EXPECT_EQ(contentsOf(file.string() + ".corrupt.2"), "third");
}

// Integers as NSUserDefaults hands them out. Its store is the process's shared one, bound to the
// device root at first use, so the whole test binary shares one root; a separate store writes
// the domain file, as the settings pane's process would.
class StoredIntegers : public ::testing::Test {
protected:
    static constexpr const char* kTweakDomain = "com.dravik.lumiqa";

    static const std::filesystem::path& sharedRoot()
    {
        static ScratchFolder root { "lumiqa-stored-integers" }; // made before the shared store, so removed after it
        // Runs once for the whole test binary. The root has to be set before shared() is first
        // called, because the shared store binds to the root in force at that moment.
        static bool bound = [] {
            device::setRoot(root.path());
            device::DefaultsStore::shared();
            return true;
        }();
        (void)bound;
        return root.path();
    }

    // Each test gets a new writer on the shared root, separate from the store behind
    // standardUserDefaults().
    void SetUp() override { writer.emplace(sharedRoot()); }
    void TearDown() override
    {
        // The writer goes first: a store writes its pending changes when it is destroyed, so
        // destroying it after the removal could bring the domain file back for the next test.
        writer.reset();
        removePersistentDomainForName(standardUserDefaults(), NSStr(kTweakDomain));
    }

    // Stores `decimal` under `key` as libplist reads it from XML: a value above INT64_MAX is
    // kept unsigned and written to the binary file as a 16-byte integer.
    void store(const char* key, const std::string& decimal)
    {
        // Going through XML lets the test give values that do not fit a long long, such as 2^64 -
        // 1, as plain decimal text.
        const std::string xml
            = "<?xml version=\"1.0\"?><plist version=\"1.0\"><integer>" + decimal + "</integer></plist>";
        PlistPtr value = device::parsePropertyList(xml);
        // ASSERT leaves only this helper, not the test that called it. The missing key then shows
        // up in the checks that read it.
        ASSERT_TRUE(value) << decimal;
        // The value is only pending here; the tests call synchronize on the writer before they
        // read the file.
        writer->setValue(kTweakDomain, key, std::move(value));
    }

    static long long readInteger(const char* key)
    {
        // The pool ends with this function, so only the plain number is returned and no object
        // leaves it.
        AutoreleasePool pool;
        id value = objectForKeyInDomain(standardUserDefaults(), NSStr(key), NSStr(kTweakDomain));
        EXPECT_TRUE(isNSNumber(value) && NSNumberKindOf(value) == NSNumberKind::Integer) << key;
        return longLongValueOf(value);
    }

    std::string storedXml(const char* key) const
    {
        // Reads the file itself and asks no store, so it shows what is really on disk and not a
        // value converted on reading.
        PlistPtr file = device::readPropertyListFile(writer->fileForDomain(kTweakDomain));
        plist_t node = file ? plist_dict_get_item(file.get(), key) : nullptr;
        if (!node)
            return "absent";
        char* xml = nullptr;
        uint32_t length = 0;
        plist_to_xml(node, &xml, &length);
        std::string text(xml, length);
        plist_to_xml_free(xml);
        const std::size_t start = text.find("<integer>"), end = text.find("</integer>");
        // 9 is the length of "<integer>". For "<integer>12</integer>" the start is s and the end s
        // + 11, so two characters are taken from s + 9. A node of another type returns its whole
        // XML, which makes a failed comparison readable.
        return start == std::string::npos || end == std::string::npos ? text : text.substr(start + 9, end - start - 9);
    }

    // Optional so that SetUp can create the store for each test and TearDown can end it at a
    // chosen moment.
    std::optional<DefaultsStore> writer;
};

TEST_F(StoredIntegers, UnsignedValuesBeyondTheSignedRangeSaturate)
{
    constexpr long long kLargest = std::numeric_limits<long long>::max();
    constexpr long long kSmallest = std::numeric_limits<long long>::min();
    struct Case {
        const char* key;
        const char* stored;
        long long read;
    } cases[] = {
        { "iconRadius", "18446744073709551615", kLargest }, // 2^64 - 1
        { "blurRadius", "9223372036854775808", kLargest },  // 2^63
        { "shadowRadius", "9223372036854775807", kLargest },
        { "blurSaturation", "12", 12 },
        { "shadowOpacity", "-1", -1 },
        { "lowest", "-9223372036854775808", kSmallest },
    };
    for (const Case& c : cases)
        store(c.key, c.stored);
    // All six values go into the same domain file, so each one is also read with the others beside
    // it.
    ASSERT_TRUE(writer->synchronize());
    ASSERT_EQ(contentsOf(writer->fileForDomain(kTweakDomain)).rfind("bplist00", 0), 0u);

    for (const Case& c : cases) {
        // Checked before the read: the file holds the full unsigned number, so the limit is
        // applied on the way out. 2^63 is one above the largest long long and reads as that
        // largest value, while a stored -1 stays -1.
        ASSERT_EQ(storedXml(c.key), c.stored) << "the binary file holds the value as written";
        EXPECT_EQ(readInteger(c.key), c.read) << c.key;
    }
}

TEST_F(StoredIntegers, RewritingTheDomainKeepsAnUnsignedValueItDidNotChange)
{
    store("iconRadius", "18446744073709551615");
    ASSERT_TRUE(writer->synchronize());
    // The saturated read comes before the rewrite on purpose, so that a store which kept the
    // reduced number would write it back and fail below.
    ASSERT_EQ(readInteger("iconRadius"), std::numeric_limits<long long>::max());

    {
        AutoreleasePool pool;
        // Changes a different key through NSUserDefaults, which makes the shared store rewrite the
        // file that holds iconRadius.
        setObjectForKeyInDomain(
            standardUserDefaults(), NSNumberWithLongLong(4), NSStr("blurRadius"), NSStr(kTweakDomain));
    }
    ASSERT_TRUE(synchronize(standardUserDefaults()));
    EXPECT_EQ(storedXml("iconRadius"), "18446744073709551615");
    EXPECT_EQ(storedXml("blurRadius"), "4");
}

// Read as an object, an unsigned value shows as it is, and written back from that object it is
// stored unchanged: a copy of a setting never turns 2^64 - 1 into -1.
TEST_F(StoredIntegers, AnUnsignedValueReadAsAnObjectShowsAndWritesBackAsItIs)
{
    store("iconRadius", "18446744073709551615");
    ASSERT_TRUE(writer->synchronize());
    {
        AutoreleasePool pool;
        id value = objectForKeyInDomain(standardUserDefaults(), NSStr("iconRadius"), NSStr(kTweakDomain));
        EXPECT_EQ(NSStringView(send<id()>(value, SEL_("description"))), "18446744073709551615");
        // "Q" is the type encoding for unsigned long long, so a caller that goes by the type does
        // not take the value for a signed one.
        EXPECT_STREQ(send<const char*()>(value, SEL_("objCType")), "Q");
        // longLongValueOf gives the same largest value for both numbers, yet they are not equal:
        // the comparison uses the real value and not the saturated one.
        EXPECT_FALSE(isEqual(value, NSNumberWithLongLong(std::numeric_limits<long long>::max())));
        // The object that was read is stored under a second key, so the copy passes through
        // NSNumber in both directions before the file is checked.
        setObjectForKeyInDomain(standardUserDefaults(), value, NSStr("copied"), NSStr(kTweakDomain));
    }
    ASSERT_TRUE(synchronize(standardUserDefaults()));
    EXPECT_EQ(storedXml("copied"), "18446744073709551615");
}

} // namespace
