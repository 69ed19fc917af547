/*
 * Runs a DefaultsStore against real preference files under a scratch device root and checks what
 * its snapshots, the files and the system log show afterwards. A test usually changes a domain
 * through one store, then reads it back through the same store, a second one on the same root, or
 * one in a forked child. Stores made on the same root share no object here, so what one learns of
 * another comes through that root. A snapshot's generation number stands for the state of a
 * domain: tests copy it before a change and compare it after. The system log belongs to the
 * process, so it is cleared before each test.
 */
#include "platform/foundation/DefaultsStore.h"
#include "platform/foundation/SystemLog.h"
#include "platform/foundation/internal/ChangeCounters.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using device::DefaultsStore;
using device::DomainSnapshot;
using device::PlistPtr;

constexpr const char* kDomain = "com.example.settings";

// plist_new_string hands its node to the caller, so it goes straight into an owning pointer.
PlistPtr string(const char* value) { return PlistPtr(plist_new_string(value)); }

// A missing key and a value that is not a string both give nullopt. The node still belongs to the
// dictionary and is not freed here.
std::optional<std::string> stringAt(plist_t dictionary, const char* key)
{
    plist_t node = plist_dict_get_item(dictionary, key);
    if (!node || plist_get_node_type(node) != PLIST_STRING)
        return std::nullopt;
    char* value = nullptr;
    // libplist allocates this copy of the text, so it is freed once the std::string has its own.
    plist_get_string_val(node, &value);
    std::string result(value);
    std::free(value);
    return result;
}

std::optional<std::string> stringAt(const DomainSnapshot& snapshot, const char* key)
{
    return stringAt(snapshot.content.get(), key);
}

// A file that cannot be opened reads as an empty string.
std::string contentsOf(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const std::filesystem::path& path, std::string_view bytes)
{
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before the caller goes on.
    std::ofstream(path, std::ios::binary) << bytes;
}

// Counts lines, not occurrences: a line holding the text twice adds 1.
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
    // The child works on a copy of this process's memory, so changes the body makes to captured
    // variables are lost. Only its exit status and what it does to files come back.
    pid_t child = ::fork();
    if (child == 0)
        ::_exit(body() ? 0 : 1);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal has no exit status and counts as failed.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class DefaultsStoreTest : public ::testing::Test {
protected:
    void SetUp() override { device::clearSystemLogForTesting(); }

    // Another process writing one key of kDomain and synchronising.
    bool otherProcessWrites(const char* key, const char* value)
    {
        return inChildProcess([&] {
            // The child makes its own store instead of using its copy of the fixture's, so the
            // parent's store can learn of the write only through the device root.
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
    uint64_t before = store.snapshot(kDomain).generation;
    store.setValue(kDomain, "greeting", string("hello"));
    store.setValue(kDomain, "gone", string("soon"));
    store.removeValue(kDomain, "gone");

    const DomainSnapshot& seen = store.snapshot(kDomain);
    EXPECT_NE(seen.generation, before);
    EXPECT_EQ(stringAt(seen, "greeting"), "hello");
    EXPECT_FALSE(std::filesystem::exists(store.fileForDomain(kDomain))) << "nothing is written before synchronize";

    ASSERT_TRUE(store.synchronize());
    // A new store has no pending changes of its own, so what it returns was read from the file.
    DefaultsStore fresh(root.path());
    const DomainSnapshot& reread = fresh.snapshot(kDomain);
    EXPECT_EQ(stringAt(reread, "greeting"), "hello");
    // One entry, not two: "gone" was set and removed before the write and must leave nothing
    // behind.
    EXPECT_EQ(plist_dict_get_size(reread.content.get()), 1u);
}

TEST_F(DefaultsStoreTest, FileOnDiskIsABinaryPropertyList)
{
    store.setValue(kDomain, "greeting", string("hello"));
    ASSERT_TRUE(store.synchronize(kDomain));

    // The path is spelled out rather than asked of fileForDomain, which pins where the file has to
    // lie.
    std::string bytes = contentsOf(root.path() / "var/mobile/Library/Preferences" / (std::string(kDomain) + ".plist"));
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test: 0 when the header is there, npos otherwise.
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
    EXPECT_EQ(store.snapshot(kDomain).generation, empty);

    ASSERT_TRUE(otherProcessWrites("colour", "red"));
    EXPECT_EQ(stringAt(store.snapshot(kDomain), "colour"), "red");
    uint64_t red = store.snapshot(kDomain).generation;
    EXPECT_NE(red, empty);

    // Two more writes of the same size right after: the second may reuse the inode of the
    // file read last, with the same size and timestamps, and must still be seen.
    ASSERT_TRUE(inChildProcess([&] {
        DefaultsStore other(root.path());
        // "red", "sky" and "tan" are three bytes each, so the file's size cannot tell one write
        // from the next.
        other.setValue(kDomain, "colour", string("sky"));
        bool first = other.synchronize();
        other.setValue(kDomain, "colour", string("tan"));
        return first && other.synchronize();
    }));
    EXPECT_EQ(stringAt(store.snapshot(kDomain), "colour"), "tan");
    EXPECT_NE(store.snapshot(kDomain).generation, red);
}

TEST_F(DefaultsStoreTest, RepeatedReadsOfAnUnchangedDomainAreServedFromMemory)
{
    store.setValue(kDomain, "k", string("v"));
    ASSERT_TRUE(store.synchronize());
    const DomainSnapshot& first = store.snapshot(kDomain);
    uint64_t generation = first.generation;
    // The address is kept as well as the generation: the same pointer on later reads shows that
    // the content was not parsed again into a new tree.
    plist_t content = first.content.get();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(store.snapshot(kDomain).generation, generation);
        EXPECT_EQ(store.snapshot(kDomain).content.get(), content);
    }
}

TEST_F(DefaultsStoreTest, WriteToAnotherDomainOfTheSameCounterSlotKeepsTheGeneration)
{
    // Find a second domain that shares kDomain's counter slot.
    std::string neighbour;
    // Tries com.example.n0, com.example.n1 and so on until slotFor gives a name the same slot as
    // kDomain; finding one is the loop's only end.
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

    // A write in the shared slot must not pass for a change of kDomain, while the neighbour's new
    // value must still be seen.
    EXPECT_EQ(store.snapshot(kDomain).generation, generation);
    EXPECT_EQ(stringAt(store.snapshot(neighbour), "k"), "other");
}

TEST_F(DefaultsStoreTest, PendingChangesMergeOverAnotherProcessesWrite)
{
    store.setValue(kDomain, "old", string("x"));
    ASSERT_TRUE(store.synchronize());

    store.setValue(kDomain, "mine", string("parent"));
    store.removeValue(kDomain, "old");
    // The child has to write after the parent's edits and before its synchronize, so that the
    // parent's pending changes meet a file newer than the one it last read.
    ASSERT_TRUE(inChildProcess([&] {
        DefaultsStore other(root.path());
        other.setValue(kDomain, "theirs", string("child"));
        other.setValue(kDomain, "mine", string("child"));
        return other.synchronize();
    }));
    // The file now holds old=x, theirs=child and mine=child. Applying the pending changes,
    // mine=parent and the removal of old, key by key leaves theirs=child and mine=parent; writing
    // the parent's whole view instead would lose "theirs".
    ASSERT_TRUE(store.synchronize());

    DefaultsStore fresh(root.path());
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
        // Static, because std::exit destroys static objects but not the locals of the functions it
        // leaves. No synchronize is called, so only the store's destruction can write "late".
        static std::unique_ptr<DefaultsStore> processStore;
        processStore = std::make_unique<DefaultsStore>(root.path());
        processStore->setValue(kDomain, "late", string("kept"));
        std::exit(0); // a normal exit: static destructors run
        // Never reached; it gives the lambda the bool result that inChildProcess expects.
        return false;
    }));
    EXPECT_EQ(stringAt(store.snapshot(kDomain), "late"), "kept");
}

TEST_F(DefaultsStoreTest, FailedWriteReportsFalseAndKeepsChangesPending)
{
    std::filesystem::path lockFile = store.fileForDomain(kDomain).string() + ".lock";
    std::filesystem::create_directories(lockFile); // a folder where the lock file belongs
    store.setValue(kDomain, "k", string("v"));
    EXPECT_FALSE(store.synchronize());
    EXPECT_FALSE(std::filesystem::exists(store.fileForDomain(kDomain)));
    // The value stays visible in memory although the write failed.
    EXPECT_EQ(stringAt(store.snapshot(kDomain), "k"), "v");

    std::filesystem::remove(lockFile);
    // Nothing is set again before this retry, so the value it writes can only be the change kept
    // from the failed attempt.
    ASSERT_TRUE(store.synchronize());
    EXPECT_EQ(stringAt(DefaultsStore(root.path()).snapshot(kDomain), "k"), "v");
}

TEST_F(DefaultsStoreTest, RemoveDomainDeletesTheFileAndPendingChanges)
{
    DefaultsStore other(root.path());
    store.setValue(kDomain, "k", string("v"));
    ASSERT_TRUE(store.synchronize());
    // Both stores read the domain before it is removed, so each holds content that must be given
    // up afterwards, in `other` without any call telling it so.
    uint64_t seenByOther = other.snapshot(kDomain).generation;
    uint64_t seenByStore = store.snapshot(kDomain).generation;

    store.setValue(kDomain, "pending", string("p"));
    store.removeDomain(kDomain);
    EXPECT_FALSE(std::filesystem::exists(store.fileForDomain(kDomain)));
    EXPECT_EQ(plist_dict_get_size(store.snapshot(kDomain).content.get()), 0u);
    EXPECT_NE(store.snapshot(kDomain).generation, seenByStore);
    EXPECT_EQ(plist_dict_get_size(other.snapshot(kDomain).content.get()), 0u);
    EXPECT_NE(other.snapshot(kDomain).generation, seenByOther);

    ASSERT_TRUE(store.synchronize());
    EXPECT_FALSE(std::filesystem::exists(store.fileForDomain(kDomain))) << "the pending change went with the domain";
}

TEST_F(DefaultsStoreTest, BadDomainNamesAreRejectedAndWriteNothing)
{
    // The length 3 is needed for the last name: without it the string would end at the NUL and
    // become the valid-looking "a".
    const std::string names[] = { "", ".", "..", "a/b", "../escape", std::string("a\0b", 3) };
    for (int pass = 0; pass < 2; ++pass) {
        for (const std::string& name : names) {
            SCOPED_TRACE(name);
            store.setValue(name, "k", string("v"));
            store.removeValue(name, "k");
            EXPECT_FALSE(store.synchronize(name));
            store.removeDomain(name);
            EXPECT_EQ(plist_dict_get_size(store.snapshot(name).content.get()), 0u);
        }
    }
    EXPECT_TRUE(store.synchronize());
    // Two passes of five calls over six names make 60 uses of a bad name, yet only six lines are
    // expected: each name is reported once.
    EXPECT_EQ(logLinesContaining("rejected domain name"), static_cast<int>(std::size(names)));

    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root.path()))
        if (!entry.is_directory())
            files.push_back(entry.path().filename().string());
    // Walks the whole root, so a file that a name such as "../escape" put in some other folder
    // below it would show up too.
    EXPECT_EQ(files, std::vector<std::string> { ".defaults-changes" });
}

TEST_F(DefaultsStoreTest, KeysWithNulAreRefusedRatherThanCut)
{
    store.setValue(kDomain, std::string("a\0b", 3), string("v"));
    ASSERT_TRUE(store.synchronize());
    // Cut at the NUL, the key would have been stored as "a" and the size would be 1.
    EXPECT_EQ(plist_dict_get_size(store.snapshot(kDomain).content.get()), 0u);
    EXPECT_FALSE(std::filesystem::exists(store.fileForDomain(kDomain)));
    EXPECT_EQ(logLinesContaining("refused key"), 1);
}

TEST_F(DefaultsStoreTest, UnreadableFileIsMovedAsideReportedOnceAndReadsEmpty)
{
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The last case is a well-formed property list, but a domain's root must be a dictionary, so
    // it is treated like the unparsable ones.
    const Case cases[] = {
        { "not a property list", "this is not a plist" },
        { "empty file", "" },
        { "root is an array",
            "<?xml version=\"1.0\"?><plist version=\"1.0\"><array><string>a</string></array></plist>" },
    };
    int domainNumber = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A domain for each case keeps the moved-aside file and the store's memory of one case out
        // of the next.
        std::string domain = "com.example.broken" + std::to_string(++domainNumber);
        std::filesystem::path file = store.fileForDomain(domain);
        writeFile(file, c.bytes);
        device::clearSystemLogForTesting();

        EXPECT_EQ(plist_dict_get_size(store.snapshot(domain).content.get()), 0u);
        // The first read has already moved the file away, so neither this new store nor the
        // repeated read below may add a second log line.
        EXPECT_EQ(plist_dict_get_size(DefaultsStore(root.path()).snapshot(domain).content.get()), 0u);
        EXPECT_EQ(plist_dict_get_size(store.snapshot(domain).content.get()), 0u);
        EXPECT_EQ(logLinesContaining(file.string()), 1);
        EXPECT_EQ(contentsOf(file.string() + ".corrupt"), c.bytes);
        EXPECT_FALSE(std::filesystem::exists(file));

        // The domain must be usable again after its file was moved aside.
        store.setValue(domain, "k", string("fresh"));
        ASSERT_TRUE(store.synchronize(domain));
        EXPECT_EQ(stringAt(DefaultsStore(root.path()).snapshot(domain), "k"), "fresh");
    }
}

TEST_F(DefaultsStoreTest, MovingAsideNeverReplacesAnEarlierCorruptFile)
{
    std::filesystem::path file = store.fileForDomain(kDomain);
    // Takes the first two names a moved file could get, so "third" has to end up under
    // ".corrupt.2" with both earlier files left as they were.
    writeFile(file.string() + ".corrupt", "first");
    writeFile(file.string() + ".corrupt.1", "second");
    writeFile(file, "third");

    EXPECT_EQ(plist_dict_get_size(store.snapshot(kDomain).content.get()), 0u);
    EXPECT_EQ(contentsOf(file.string() + ".corrupt"), "first");
    EXPECT_EQ(contentsOf(file.string() + ".corrupt.1"), "second");
    EXPECT_EQ(contentsOf(file.string() + ".corrupt.2"), "third");
}

} // namespace
