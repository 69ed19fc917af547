/*
 * Checks reading and writing of property lists in their OpenStep, XML and binary forms. Text cases
 * are parsed and compared through render(), which turns a tree into a short string, while round
 * trips are compared through toXml(), so that differences in the stored bytes do not matter.
 * Malformed input is matched against the start of the error message. The file tests work in a
 * scratch folder and also look at what a successful or failed write leaves in it.
 */
#include "platform/foundation/PropertyList.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using device::PlistFormat;
using device::PlistPtr;

// A compact, order-preserving rendering of a tree: {"k"="v";} ("a",) <0fbd> 5 1.5 true.
std::string render(plist_t node)
{
    // A null node gets a text of its own, so a failed lookup shows up in a comparison instead of
    // reaching libplist.
    if (!node)
        return "null";
    std::ostringstream out;
    switch (plist_get_node_type(node)) {
    case PLIST_STRING: {
        // libplist hands back a copy that the caller has to free, here and for the data below.
        char* value = nullptr;
        plist_get_string_val(node, &value);
        out << '"' << value << '"';
        std::free(value);
        break;
    }
    case PLIST_DATA: {
        char* value = nullptr;
        uint64_t length = 0;
        // Data may contain zero bytes, so the length decides where it ends, not a terminator.
        plist_get_data_val(node, &value, &length);
        out << '<';
        static const char kHex[] = "0123456789abcdef";
        // The cast matters for the high digit: where char is signed, byte bd is negative, and
        // shifting it would give a negative index. As unsigned it is 189, and 189 >> 4 is 11,
        // giving 'b'. The low digit is masked with 0xf, which leaves 13, giving 'd'.
        for (uint64_t i = 0; i < length; ++i)
            out << kHex[static_cast<unsigned char>(value[i]) >> 4] << kHex[value[i] & 0xf];
        out << '>';
        std::free(value);
        break;
    }
    case PLIST_ARRAY:
        out << '(';
        for (uint32_t i = 0; i < plist_array_get_size(node); ++i)
            out << render(plist_array_get_item(node, i)) << ',';
        out << ')';
        break;
    case PLIST_DICT: {
        out << '{';
        // Nested values go through render() again, so the text shows the whole tree in the order
        // the entries are visited.
        device::forEachPlistEntry(
            node, [&out](const char* key, plist_t value) { out << '"' << key << "\"=" << render(value) << ';'; });
        out << '}';
        break;
    }
    default: {
        // Scalars other than strings and data: their XML form is exact enough to compare.
        char* xml = nullptr;
        // The buffer belongs to libplist and is copied by length, then given back through
        // plist_to_xml_free.
        uint32_t length = 0;
        plist_to_xml(node, &xml, &length);
        out << std::string(xml, length);
        plist_to_xml_free(xml);
    }
    }
    return out.str();
}

std::string repeat(std::string_view part, int times)
{
    std::string result;
    for (int i = 0; i < times; ++i)
        result += part;
    return result;
}

// Gives a tree a textual form that two trees can be compared by, whichever format they were read
// from.
std::string toXml(plist_t node)
{
    char* xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(node, &xml, &length);
    std::string result(xml, length);
    plist_to_xml_free(xml);
    return result;
}

std::string readFile(const fs::path& path)
{
    // Binary mode keeps the bytes as stored. A file that cannot be opened reads as an empty
    // string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const fs::path& path, std::string_view bytes)
{
    // The temporary stream is flushed and closed when the statement ends, so the bytes can be read
    // back at once.
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A fresh folder per test, removed afterwards.
class PropertyListFiles : public ::testing::Test {
protected:
    std::vector<std::string> folderEntries(const fs::path& folder) const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        // directory_iterator gives entries in no specified order, so they are sorted to be
        // comparable with a fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }

    ScratchFolder m_dir { "lumiqa-plist" };
};

// Every kind of node, so a round trip shows nothing is lost or changed.
PlistPtr sampleTree()
{
    // Nodes put into a dictionary or array belong to it from then on, so freeing the root through
    // PlistPtr frees the whole tree.
    PlistPtr root(plist_new_dict());
    plist_dict_set_item(root.get(), "name", plist_new_string("Grüße \"quoted\" <&>"));
    plist_dict_set_item(root.get(), "count", plist_new_uint(42));
    plist_dict_set_item(root.get(), "ratio", plist_new_real(0.25));
    plist_dict_set_item(root.get(), "enabled", plist_new_bool(1));
    // The length is passed because the first byte is zero and would end a C string.
    plist_dict_set_item(root.get(), "blob", plist_new_data("\x00\xff\x10", 3));
    plist_dict_set_item(root.get(), "when", plist_new_date(700000000, 0));
    plist_t list = plist_new_array();
    plist_array_append_item(list, plist_new_string("a"));
    plist_array_append_item(list, plist_new_dict());
    plist_dict_set_item(root.get(), "list", list);
    return root;
}

TEST(OpenStepText, ParsesEveryForm)
{
    // The expected text is in render()'s notation, with a comma after every array item and a
    // semicolon after every entry. Among the escapes, \101 is octal for 65, 'A', and \12 is 10, a
    // newline, ending at the x because that is no octal digit. The pair \UD83D\UDE00 joins into
    // the single code point 1F600, four bytes in UTF-8. Where a key is repeated, the later value
    // wins.
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        { "{ a = b; c = \"d e\"; }", R"({"a"="b";"c"="d e";})" },
        { "{a=b}", R"({"a"="b";})" },
        { "{}", "{}" },
        { "()", "()" },
        { "( a, b, )", R"(("a","b",))" },
        { "( a, (b), {c = d;} )", R"(("a",("b",),{"c"="d";},))" },
        { "{ Filter = { Bundles = ( com.apple.springboard ); }; }",
            R"({"Filter"={"Bundles"=("com.apple.springboard",);};})" },
        { "com.example-1_$+/:.", R"("com.example-1_$+/:.")" },
        { "/var/mobile", R"("/var/mobile")" },
        { "'say \"hi\"'", R"("say "hi"")" },
        { R"("a\nb\t\"\\\'")", "\"a\nb\t\"\\'\"" },
        { R"("\U00e9\U20AC")", "\"\xC3\xA9\xE2\x82\xAC\"" },
        { R"("\UD83D\UDE00")", "\"\xF0\x9F\x98\x80\"" },
        { R"("\101\12x")", "\"A\nx\"" },
        { "\"raw \xC3\xA9\"", "\"raw \xC3\xA9\"" },
        { "<0fbd 7777>", "<0fbd7777>" },
        { "< 0F\nBD >", "<0fbd>" },
        { "<>", "<>" },
        { "// lead\n{ /* inner */ a = b; // tail\n }", R"({"a"="b";})" },
        { "\xEF\xBB\xBF{ a = b; }", R"({"a"="b";})" },
        { "{ \"quoted key\" = 'v'; a = b; a = c; }", R"({"quoted key"="v";"a"="c";})" },
        { "{ list = (); }\n\n", R"({"list"=();})" },
    };
    for (const auto& c : cases) {
        std::string error;
        PlistPtr root = device::parsePropertyList(c.text, &error);
        ASSERT_TRUE(root) << c.text << " -> " << error;
        EXPECT_EQ(render(root.get()), c.expected) << c.text;
    }
}

TEST(OpenStepText, RejectsMalformedInputWithTheLine)
{
    struct Case {
        std::string text;
        const char* expected; // the start of the error
    } cases[] = {
        { "", "line 1: no value" },
        { "  // only a comment\n", "line 2: no value" },
        { "\"abc", "line 1: unterminated quoted string" },
        { "{\n a = \"b\n\n", "line 2: unterminated quoted string" },
        { "{\n a = b;\n c d;\n}", "line 3: expected '=' after key \"c\"" },
        { "{ a = b; } junk", "line 1: unexpected 'j' after the value" },
        { "a b", "line 1: unexpected 'b' after the value" },
        { "(a b)", "line 1: expected ',' or ')'" },
        { "{a = b c = d}", "line 1: expected ';' or '}'" },
        { "{ a = b;", "line 1: unterminated dictionary" },
        { "(\na,\n", "line 1: unterminated array" },
        { "(,)", "line 1: unexpected ','" },
        { "{ = b; }", "line 1: expected a string key" },
        { "{ (a) = b; }", "line 1: expected a string key" },
        { "{a = b;;}", "line 1: expected a string key or '}', found ';'" },
        { "{ a = ; }", "line 1: unexpected ';'" },
        { "{ a = ", "line 1: missing value for key \"a\"" },
        { "<0fb>", "line 1: data has an odd number" },
        { "<0fzz>", "line 1: unexpected 'z' in data" },
        { "<0f", "line 1: unterminated data" },
        { "\n/* open", "line 2: unterminated /* comment" },
        { R"("\U12")", "line 1: \\U must be followed by four hex digits" },
        { R"("\UD83D")", "line 1: \\U escape is a high surrogate" },
        { R"("\UDE00")", "line 1: \\U escape is a lone low surrogate" },
        { R"("\777")", "line 1: octal escape above" },
        { R"({ "a\000" = b; })", "line 1: string contains a NUL" },
        { "\"\xff\"", "line 1: string is not valid UTF-8" },
        { "\"\xC0\xAF\"", "line 1: string is not valid UTF-8" },
        { "\"\xE2\x82\"", "line 1: string is not valid UTF-8" },
        { "#", "line 1: unexpected '#'" },
        { std::string(513, '('), "line 1: nesting deeper than 512" },
        { std::string(100000, '('), "line 1: nesting deeper than 512" },
        { repeat("{a=", 100000), "line 1: nesting deeper than 512" },
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(device::parsePropertyList(c.text, &error)) << c.text;
        // Only the beginning of the message is compared, so the wording after it may change
        // without breaking the case.
        EXPECT_EQ(error.substr(0, std::strlen(c.expected)), c.expected) << c.text.substr(0, 40) << " -> " << error;
    }
}

TEST(OpenStepText, AcceptsNestingUpToTheLimit)
{
    // Together with the 513 brackets rejected above, this pins the limit from both sides: 512
    // levels parse, one more does not.
    std::string text = std::string(512, '(') + std::string(512, ')');
    EXPECT_TRUE(device::parsePropertyList(text));
}

TEST(PropertyListBytes, ReadsXmlAndBinaryAndRejectsDamagedOnes)
{
    PlistPtr tree = sampleTree();
    std::string xml = toXml(tree.get());
    char* bin = nullptr;
    uint32_t binLength = 0;
    plist_to_bin(tree.get(), &bin, &binLength);
    // Copied by length because binary property lists contain zero bytes.
    std::string binary(bin, binLength);
    plist_to_bin_free(bin);

    // A byte order mark or blank space in front of the XML must not hide its format from the
    // parser.
    for (const std::string& bytes : { xml, "\xEF\xBB\xBF" + xml, "\n  " + xml, binary }) {
        std::string error;
        PlistPtr parsed = device::parsePropertyList(bytes, &error);
        ASSERT_TRUE(parsed) << error;
        EXPECT_EQ(toXml(parsed.get()), xml);
    }

    // The damage is made from valid bytes where possible: XML cut in half, binary without its last
    // 10 bytes, which belong to the trailer a reader starts from, and binary whose first 8 bytes
    // are swapped for another version's header.
    struct Bad {
        std::string bytes;
        const char* expected;
    } bad[] = {
        { xml.substr(0, xml.size() / 2), "malformed XML property list" },
        { "<?xml version=\"1.0\"?><plist><dict><key>a</key></plist>", "malformed XML property list" },
        { binary.substr(0, binary.size() - 10), "malformed binary property list" },
        { "bplist00garbage", "malformed binary property list" },
        { "bplist15" + binary.substr(8), "unsupported binary property list version \"bplist15\"" },
    };
    for (const auto& b : bad) {
        std::string error;
        EXPECT_FALSE(device::parsePropertyList(b.bytes, &error)) << b.expected;
        EXPECT_EQ(error.substr(0, std::strlen(b.expected)), b.expected);
    }
}

TEST_F(PropertyListFiles, WritesAndReadsBackBothFormats)
{
    PlistPtr tree = sampleTree();
    // Both rounds use the same path. The first has to create the missing folders, the second
    // replaces the binary file with XML.
    for (auto [format, magic] :
        { std::pair { PlistFormat::Binary, "bplist00" }, std::pair { PlistFormat::Xml, "<?xml" } }) {
        fs::path path = m_dir / "new" / "folder" / "domain.plist";
        std::string error;
        ASSERT_TRUE(device::writePropertyListAtomically(path, tree.get(), format, &error)) << error;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(readFile(path).rfind(magic, 0), 0u);
        PlistPtr back = device::readPropertyListFile(path, &error);
        ASSERT_TRUE(back) << error;
        EXPECT_EQ(toXml(back.get()), toXml(tree.get()));
    }
}

// libplist writes equal data values as one object or as several depending on where their
// nodes lie in memory, so the bytes of a tree and of its read-back copy can differ although
// both hold the same values. With hundreds of equal values they almost always do.
TEST_F(PropertyListFiles, EqualDataValuesWriteAndReadBack)
{
    PlistPtr tree(plist_new_dict());
    for (int i = 0; i < 300; ++i)
        plist_dict_set_item(tree.get(), ("k" + std::to_string(i)).c_str(), plist_new_data("same", 4));
    const fs::path path = m_dir / "domain.plist";
    std::string error;
    ASSERT_TRUE(device::writePropertyListAtomically(path, tree.get(), PlistFormat::Binary, &error)) << error;
    PlistPtr back = device::readPropertyListFile(path, &error);
    ASSERT_TRUE(back) << error;
    // Compares values through XML; comparing the written bytes would not be reliable here.
    EXPECT_EQ(toXml(back.get()), toXml(tree.get()));
}

TEST_F(PropertyListFiles, ReplacingKeepsOnlyTheNewFileAndItsPermissions)
{
    fs::path path = m_dir / "domain.plist";
    writeFile(path, "old content");
    // Owner-only access differs from what a new file commonly gets, so the check at the end can
    // tell kept permissions from default ones.
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    PlistPtr tree(plist_new_dict());
    plist_dict_set_item(tree.get(), "key", plist_new_string("value"));

    std::string error;
    ASSERT_TRUE(device::writePropertyListAtomically(path, tree.get(), PlistFormat::Xml, &error)) << error;
    EXPECT_EQ(readFile(path), toXml(tree.get()));
    // A leftover temporary file in the folder would show up here as a second name.
    EXPECT_EQ(folderEntries(m_dir.path()), std::vector<std::string> { "domain.plist" });
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(PropertyListFiles, FailedWriteLeavesTargetAndFolderAsTheyWere)
{
    PlistPtr tree(plist_new_dict());
    fs::path file = m_dir / "domain.plist";
    writeFile(file, "old content");
    // A folder with the target's name lets the write get as far as replacing the target and fail
    // there.
    fs::path folderInTheWay = m_dir / "taken.plist";
    fs::create_directory(folderInTheWay);

    std::string error;
    EXPECT_FALSE(device::writePropertyListAtomically(file, nullptr, PlistFormat::Binary, &error));
    EXPECT_NE(error.find("no property list"), std::string::npos) << error;
    EXPECT_FALSE(device::writePropertyListAtomically(folderInTheWay, tree.get(), PlistFormat::Binary, &error));
    EXPECT_NE(error.find("cannot replace the file"), std::string::npos) << error;
    // Here the parent is an ordinary file, so the folder for the target cannot be made.
    EXPECT_FALSE(device::writePropertyListAtomically(file / "below.plist", tree.get(), PlistFormat::Binary, &error));
    EXPECT_NE(error.find("cannot create folder"), std::string::npos) << error;

    EXPECT_EQ(readFile(file), "old content");
    EXPECT_TRUE(fs::is_directory(folderInTheWay));
    // None of the three failures may leave a file of its own behind.
    EXPECT_EQ(folderEntries(m_dir.path()), (std::vector<std::string> { "domain.plist", "taken.plist" }));
}

TEST_F(PropertyListFiles, ReadErrorsNameTheFileAndTheReason)
{
    fs::path broken = m_dir / "broken.plist";
    writeFile(broken, "{\n  a = b\n  c = d;\n}");
    struct Case {
        fs::path path;
        const char* reason;
    } cases[] = {
        { m_dir / "missing.plist", ": cannot open: No such file or directory" },
        { m_dir.path(), ": is a folder" },
        { broken, ": line 3: expected ';' or '}'" },
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(device::readPropertyListFile(c.path, &error));
        // The message has to begin with the path itself, directly followed by the reason.
        EXPECT_EQ(error.rfind(c.path.string() + c.reason, 0), 0u) << error;
    }
}

} // namespace
