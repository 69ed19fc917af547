// `lumiqa-sim defaults`: what each write leaves on disk, reading and deleting, refusing bad
// invocations without writing anything, and one process seeing what the one before it wrote.
#include "tests/support/TemporaryRoot.h"

#include "platform/foundation/PropertyList.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr const char* kDomain = "com.example.cli";

std::string fileBytes(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// A node as "kind:value", so a table can say both what was stored and as what.
std::string describe(plist_t node)
{
    char buffer[64];
    switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN: {
        uint8_t value = 0;
        plist_get_bool_val(node, &value);
        return value ? "bool:true" : "bool:false";
    }
    case PLIST_UINT: {
        uint64_t value = 0;
        plist_get_uint_val(node, &value);
        std::snprintf(buffer, sizeof buffer, "int:%" PRId64, static_cast<int64_t>(value));
        return buffer;
    }
    case PLIST_REAL: {
        double value = 0;
        plist_get_real_val(node, &value);
        // The shortest text that reads back as the same double, so 7.9 shows as "7.9" and a
        // value that went through single precision would not.
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
        return "real:" + std::string(buffer, end);
    }
    case PLIST_STRING: {
        char* text = nullptr;
        plist_get_string_val(node, &text);
        std::string described = std::string("string:") + (text ? text : "");
        free(text);
        return described;
    }
    case PLIST_DICT: return "dict:" + std::to_string(plist_dict_get_size(node));
    default: return "other";
    }
}

class DefaultsCli : public ::testing::Test {
protected:
    SimProcess defaults(std::vector<std::string> words) const
    {
        words.insert(words.begin(), "defaults");
        return m_root.sim(words);
    }

    void write(const std::vector<std::string>& keyAndValue) const
    {
        std::vector<std::string> words { "write", kDomain };
        words.insert(words.end(), keyAndValue.begin(), keyAndValue.end());
        const SimProcess written = defaults(words);
        ASSERT_EQ(written.exitCode, 0) << written;
    }

    // The domain file as any property-list reader sees it; fails the test if it is not a
    // binary property list.
    device::PlistPtr domainOnDisk() const
    {
        const fs::path file = m_root.defaultsFile(kDomain);
        EXPECT_EQ(fileBytes(file).substr(0, 8), "bplist00") << file;
        std::string error;
        auto content = device::readPropertyListFile(file, &error);
        EXPECT_TRUE(content) << error;
        return content;
    }

    TemporaryRoot m_root;
};

TEST_F(DefaultsCli, EachWriteKeepsItsKindOnDiskAndReadsBack)
{
    struct Case {
        std::vector<std::string> value; // the words after KEY
        const char* stored;
        const char* printed;
    };
    const std::vector<Case> cases {
        { { "-bool", "YES" }, "bool:true", "1" },
        { { "-bool", "no" }, "bool:false", "0" },
        { { "-boolean", "TRUE" }, "bool:true", "1" },
        { { "-int", "-5" }, "int:-5", "-5" },
        { { "-integer", "9223372036854775807" }, "int:9223372036854775807", "9223372036854775807" },
        { { "-float", "7.9" }, "real:7.9", "7.9" },
        // A whole number written as -float stays a real, as the pane's steppers store it.
        { { "-float", "15" }, "real:15", "15" },
        // The smallest subnormal: strtod flags it as out of range, yet it is the value written.
        { { "-float", "4.9e-324" }, "real:5e-324", "4.94065645841247e-324" },
        { { "-string", "two words" }, "string:two words", "two words" },
        { { "-string", "-5" }, "string:-5", "-5" },
        { { "plain" }, "string:plain", "plain" },
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        std::vector<std::string> keyAndValue { "key" + std::to_string(i) };
        keyAndValue.insert(keyAndValue.end(), cases[i].value.begin(), cases[i].value.end());
        write(keyAndValue);
    }

    const auto content = domainOnDisk();
    ASSERT_TRUE(content);
    ASSERT_EQ(plist_get_node_type(content.get()), PLIST_DICT);
    EXPECT_EQ(plist_dict_get_size(content.get()), cases.size()) << "every write kept the earlier keys";
    for (size_t i = 0; i < cases.size(); ++i) {
        const std::string key = "key" + std::to_string(i);
        SCOPED_TRACE(key + " written as " + cases[i].value.front());
        EXPECT_EQ(describe(plist_dict_get_item(content.get(), key.c_str())), cases[i].stored);
        const SimProcess read = defaults({ "read", kDomain, key });
        EXPECT_EQ(read.exitCode, 0) << read;
        EXPECT_EQ(read.out, std::string(cases[i].printed) + "\n");
    }
}

TEST_F(DefaultsCli, DictWritesOneDictionaryOfTypedEntries)
{
    write({ "shadowColor", "-dict", "red", "-float", "0", "green", "-float", "0.5", "blue", "-int", "1", "alpha",
        "-float", "0.25", "label", "shade" });

    const auto content = domainOnDisk();
    ASSERT_TRUE(content);
    plist_t colour = plist_dict_get_item(content.get(), "shadowColor");
    EXPECT_EQ(describe(colour), "dict:5");
    const std::map<std::string, std::string> expected { { "red", "real:0" }, { "green", "real:0.5" },
        { "blue", "int:1" }, { "alpha", "real:0.25" }, { "label", "string:shade" } };
    for (const auto& [key, stored] : expected)
        EXPECT_EQ(describe(plist_dict_get_item(colour, key.c_str())), stored) << key;
}

TEST_F(DefaultsCli, DeleteRemovesAKeyThenTheDomain)
{
    write({ "gone", "-int", "1" });
    write({ "kept", "-int", "2" });

    const SimProcess deleteKey = defaults({ "delete", kDomain, "gone" });
    EXPECT_EQ(deleteKey.exitCode, 0) << deleteKey;
    EXPECT_EQ(defaults({ "read", kDomain, "gone" }).exitCode, 1);
    EXPECT_EQ(defaults({ "read", kDomain, "kept" }).out, "2\n");
    EXPECT_EQ(defaults({ "delete", kDomain, "gone" }).exitCode, 1) << "a key deleted twice";

    const SimProcess deleteDomain = defaults({ "delete", kDomain });
    EXPECT_EQ(deleteDomain.exitCode, 0) << deleteDomain;
    EXPECT_FALSE(fs::exists(m_root.defaultsFile(kDomain)));
    EXPECT_EQ(defaults({ "read", kDomain, "kept" }).exitCode, 1);
    EXPECT_EQ(defaults({ "delete", kDomain }).exitCode, 1) << "a domain deleted twice";
}

TEST_F(DefaultsCli, ReadingWhatIsNotThereExits1)
{
    const SimProcess noDomain = defaults({ "read", kDomain });
    EXPECT_EQ(noDomain.exitCode, 1) << noDomain;
    EXPECT_EQ(defaults({ "read", kDomain, "key" }).exitCode, 1);

    write({ "present", "-bool", "YES" });
    const SimProcess noKey = defaults({ "read", kDomain, "missing" });
    EXPECT_EQ(noKey.exitCode, 1) << noKey;
    EXPECT_EQ(noKey.out, "");
    EXPECT_NE(noKey.err.find("missing"), std::string::npos) << "the message names the key";
}

// Every file under the device's Library folder, with its bytes.
std::map<fs::path, std::string> userFiles(const TemporaryRoot& root)
{
    std::map<fs::path, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root.hostPath("/var/mobile/Library"))) {
        if (entry.is_regular_file())
            files[entry.path()] = fileBytes(entry.path());
    }
    return files;
}

// Another program's file may hold an unsigned integer above the signed range.
TEST_F(DefaultsCli, ReadShowsAnUnsignedValueBeyondTheSignedRangeAsItIs)
{
    const std::string xml = "<plist><dict><key>big</key><integer>18446744073709551615</integer></dict></plist>";
    plist_t root = nullptr;
    plist_from_xml(xml.data(), static_cast<uint32_t>(xml.size()), &root);
    const device::PlistPtr owned(root);
    ASSERT_TRUE(device::writePropertyListAtomically(m_root.defaultsFile(kDomain), root, device::PlistFormat::Binary));

    const SimProcess read = defaults({ "read", kDomain, "big" });
    EXPECT_EQ(read.exitCode, 0) << read;
    EXPECT_EQ(read.out, "18446744073709551615\n");
}

TEST_F(DefaultsCli, BadInvocationsPrintUsageExit2AndWriteNothing)
{
    write({ "existing", "-int", "7" });
    const auto before = userFiles(m_root);
    ASSERT_TRUE(before.count(m_root.defaultsFile(kDomain)));

    const std::string d = kDomain;
    const std::vector<std::vector<std::string>> invocations {
        {},
        { "frobnicate", d },
        { "write", d },
        { "write", d, "key" },
        { "write", d, "key", "-bool" },
        { "write", d, "key", "-bool", "maybe" },
        { "write", d, "key", "-bool", "YES", "extra" },
        { "write", d, "key", "two", "words" },
        { "write", d, "existing", "-int", "x" },
        { "write", d, "key", "-int", "1.5" },
        { "write", d, "key", "-int", "" },
        { "write", d, "key", "-int", "99999999999999999999" },
        { "write", d, "key", "-float", "abc" },
        { "write", d, "key", "-float", "1e999" },
        { "write", d, "key", "-date", "2020-01-01" },
        { "write", d, "key", "-dict" },
        { "write", d, "key", "-dict", "a" },
        { "write", d, "key", "-dict", "a", "-int" },
        // A good entry before a bad one: the whole write is refused.
        { "write", d, "key", "-dict", "a", "-bool", "YES", "b", "-int", "nope" },
        { "write", "", "key", "value" },
        { "write", ".", "key", "value" },
        { "write", "..", "key", "value" },
        { "write", "../escaped", "key", "value" },
        { "write", "a/b", "key", "value" },
        { "read" },
        { "read", d, "existing", "extra" },
        { "read", "../escaped" },
        { "delete" },
        { "delete", d, "existing", "extra" },
        { "delete", "../escaped" },
        // Text that is not UTF-8 would not read back: refused before anything is written.
        { "write", d, "name", "\x80" },
        { "write", d, "existing", "-string", "caf\xe9" },
        { "write", d, "caf\xe9", "value" },
        { "write", d, "key", "-dict", "\xff", "-int", "1" },
        { "write", "com.caf\xe9", "key", "value" },
        { "read", "com.caf\xe9" },
        // An option of another command.
        { "write", d, "x", "-int", "1", "--passes", "abc" },
        { "read", d, "--scene", "Dock" },
        // Longer than a file name may be once ".plist.lock" and the rest are added.
        { "write", std::string(201, 'a'), "key", "value" },
        { "write", std::string(250, 'a'), "key", "value" },
        // --root twice (the fixture adds the second).
        { "write", d, "key", "value", "--root", m_root.path().string() },
    };
    for (const auto& words : invocations) {
        std::string shown = "defaults";
        for (const auto& word : words)
            shown += " '" + word + "'";
        SCOPED_TRACE(shown);
        const SimProcess bad = defaults(words);
        EXPECT_EQ(bad.exitCode, 2) << bad;
        EXPECT_NE(bad.err.find("usage:"), std::string::npos) << bad;
        EXPECT_EQ(bad.out, "");
        EXPECT_EQ(userFiles(m_root), before);
    }
}

// Each CLI run is a process of its own: what one writes, the next one reads, and a host process
// booted after a write routes by it.
TEST_F(DefaultsCli, EachProcessSeesTheWriteOfTheOneBefore)
{
    write({ "value", "-int", "1" });
    EXPECT_EQ(defaults({ "read", kDomain, "value" }).out, "1\n");
    write({ "value", "-int", "2" });
    EXPECT_EQ(defaults({ "read", kDomain, "value" }).out, "2\n");

    EXPECT_TRUE(m_root.runHost("com.apple.Spotlight").at("hooks").empty());
    m_root.writeSetting("enabled", "-bool", "YES");
    EXPECT_FALSE(m_root.runHost("com.apple.Spotlight").at("hooks").empty());
    const SimProcess cleared = m_root.sim({ "defaults", "delete", "com.dravik.lumiqa" });
    ASSERT_EQ(cleared.exitCode, 0) << cleared;
    EXPECT_TRUE(m_root.runHost("com.apple.Spotlight").at("hooks").empty());
}

} // namespace
