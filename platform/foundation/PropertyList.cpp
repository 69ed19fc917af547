#include "platform/foundation/PropertyList.h"

#include "platform/foundation/DeviceFile.h"
#include "platform/foundation/UniqueFd.h"
#include "platform/foundation/Utf8.h"
#include "platform/foundation/internal/BinaryPropertyListCheck.h"
#include "platform/foundation/internal/DomainFiles.h"
#include "platform/foundation/internal/OpenStepParser.h"
#include "platform/foundation/internal/XmlPropertyListCheck.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <optional>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace device {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// The result is false on each call, so a bool function can report and fail in one return
// statement. A null error just drops the message.
bool setError(std::string* error, std::string message)
{
    if (error)
        *error = std::move(message);
    return false;
}

std::string errnoText(int code) { return std::system_category().message(code); }

bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// XML starts, after any blank space, with a declaration, a doctype or the <plist> element.
// A lone '<' is OpenStep data, so it is not enough.
bool looksLikeXml(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r'))
        ++i;
    text.remove_prefix(i);
    return startsWith(text, "<?") || startsWith(text, "<!") || startsWith(text, "<plist");
}

// Frees a buffer from plist_to_bin or plist_to_xml with its matching call.
struct SerialisedDeleter {
    void operator()(char* buffer) const
    {
        if (format == PlistFormat::Binary)
            plist_to_bin_free(buffer);
        else
            plist_to_xml_free(buffer);
    }
    // Must be the format the buffer was made with, since it selects the free call.
    PlistFormat format;
};

// write may take fewer bytes than asked: if 6 of 10 are taken, the loop goes on with the remaining
// 4. On failure errno is left as write set it, for the caller's message.
bool writeAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// The tree as XML text. XML is the form libplist writes without sharing equal values, so one
// tree always gives one text; binary output may not: equal data objects are written once or
// twice depending on where their nodes happen to lie in memory.
std::string xmlTextOf(plist_t root)
{
    char* raw = nullptr;
    uint32_t length = 0;
    plist_to_xml(root, &raw, &length);
    const std::unique_ptr<char, SerialisedDeleter> text(raw, SerialisedDeleter { PlistFormat::Xml });
    return text ? std::string(text.get(), length) : std::string();
}

// Whether serialised bytes parse, and as the very tree they came from: the proof that a file
// written from them will read back as `root`.
bool readsBackAs(std::string_view bytes, plist_t root, std::string* why)
{
    PlistPtr back = parsePropertyList(bytes, why);
    if (!back)
        return false;
    if (xmlTextOf(back.get()) == xmlTextOf(root))
        return true;
    return setError(why, "it reads back as something else");
}

} // namespace

PlistPtr parsePropertyList(std::string_view bytes, std::string* error)
{
    // libplist takes 32-bit lengths, so this must come before the casts below, which would
    // otherwise cut the size short.
    if (bytes.size() > std::numeric_limits<uint32_t>::max()) {
        setError(error, "property list too large (" + std::to_string(bytes.size()) + " bytes)");
        return nullptr;
    }
    PlistPtr root;
    if (startsWith(bytes, "bplist")) {
        // Data starting with "bplist" but of another version is refused here instead of falling
        // through to the text parsers.
        if (!startsWith(bytes, "bplist00")) {
            setError(error, "unsupported binary property list version \"" + std::string(bytes.substr(0, 8)) + "\"");
            return nullptr;
        }
        if (!checkBinaryPropertyList(bytes, error))
            return nullptr;
        plist_t parsed = nullptr;
        // The return code is not needed: parsed stays null on failure, and root takes ownership of
        // whatever was built.
        plist_from_bin(bytes.data(), static_cast<uint32_t>(bytes.size()), &parsed);
        root.reset(parsed);
        if (!root) {
            setError(error, "malformed binary property list");
            return nullptr;
        }
    } else {
        std::string_view text = bytes;
        if (startsWith(text, kBom))
            text.remove_prefix(kBom.size());
        // OpenStep text leaves here with its parser's own result; the tree check at the end is
        // reached by the XML and binary forms.
        if (!looksLikeXml(text))
            return OpenStepParser(text).parse(error);
        if (!checkXmlPropertyList(text, error))
            return nullptr;
        plist_t parsed = nullptr;
        plist_from_xml(text.data(), static_cast<uint32_t>(text.size()), &parsed);
        root.reset(parsed);
        if (!root) {
            setError(error, "malformed XML property list");
            return nullptr;
        }
    }
    if (!isStorablePropertyList(root.get(), error))
        return nullptr;
    return root;
}

bool isStorablePropertyList(plist_t root, std::string* error)
{
    struct Visit {
        plist_t node;
        int depth;
    };
    auto isText = [](const char* text, uint64_t length) {
        return text && std::strlen(text) == length && isValidUtf8({ text, length });
    };
    std::vector<Visit> stack { { root, 0 } };
    while (!stack.empty()) {
        const Visit visit = stack.back();
        stack.pop_back();
        const plist_type type = plist_get_node_type(visit.node);
        if (type == PLIST_STRING) {
            uint64_t length = 0;
            const char* text = plist_get_string_ptr(visit.node, &length);
            if (!isText(text, length))
                return setError(error, "a string is not UTF-8 text without NUL");
            continue;
        }
        if (type != PLIST_ARRAY && type != PLIST_DICT)
            continue;
        if (visit.depth + 1 > kMaxPropertyListDepth)
            return setError(error, "nesting deeper than " + std::to_string(kMaxPropertyListDepth) + " levels");
        if (type == PLIST_ARRAY) {
            for (uint32_t i = 0, n = plist_array_get_size(visit.node); i < n; ++i)
                stack.push_back({ plist_array_get_item(visit.node, i), visit.depth + 1 });
            continue;
        }
        bool keysAreText = true;
        forEachPlistEntry(visit.node, [&](const char* key, plist_t value) {
            keysAreText = keysAreText && isValidUtf8(key);
            stack.push_back({ value, visit.depth + 1 });
        });
        if (!keysAreText)
            return setError(error, "a dictionary key is not UTF-8 text");
    }
    return true;
}

void forEachPlistEntry(plist_t dictionary, const std::function<void(const char* key, plist_t value)>& visit)
{
    if (!dictionary || plist_get_node_type(dictionary) != PLIST_DICT)
        return;
    plist_dict_iter iterator = nullptr;
    plist_dict_new_iter(dictionary, &iterator);
    for (;;) {
        char* key = nullptr;
        plist_t value = nullptr;
        plist_dict_next_item(dictionary, iterator, &key, &value);
        if (!key)
            break;
        const std::unique_ptr<char, decltype(&std::free)> owned(key, &std::free);
        visit(key, value);
    }
    std::free(iterator);
}

PlistPtr readPropertyListFile(const std::filesystem::path& path, std::string* error)
{
    const std::string name = path.string();
    FileRead read = readWholeFile(path, kMaxPropertyListFileSize);
    if (read.outcome == FileReadOutcome::Absent) {
        setError(error, name + ": cannot open: " + errnoText(ENOENT));
        return nullptr;
    }
    if (read.outcome == FileReadOutcome::Unreadable) {
        setError(error, read.error);
        return nullptr;
    }
    // The parser's reason is collected apart so that the file name can be put in front of it.
    std::string why;
    PlistPtr root = parsePropertyList(read.bytes, &why);
    if (!root)
        setError(error, name + ": " + why);
    return root;
}

PlistPtr readDevicePropertyList(const std::filesystem::path& path, std::string* error)
{
    DeviceFile file = DeviceFile::open(path);
    const std::optional<std::string> bytes = file.readAll(kMaxPropertyListFileSize);
    if (!bytes) {
        setError(error, file.error());
        return nullptr;
    }
    std::string why;
    PlistPtr root = parsePropertyList(*bytes, &why);
    if (!root)
        setError(error, path.string() + ": " + why);
    return root;
}

bool writePropertyListAtomically(
    const std::filesystem::path& path, plist_t root, PlistFormat format, std::string* error)
{
    const std::string name = path.string();
    if (!root)
        return setError(error, name + ": no property list to write");
    if (path.filename().empty())
        return setError(error, name + ": not a file path");

    char* raw = nullptr;
    uint32_t length = 0;
    if (format == PlistFormat::Binary)
        plist_to_bin(root, &raw, &length);
    else
        plist_to_xml(root, &raw, &length);
    std::unique_ptr<char, SerialisedDeleter> serialised(raw, SerialisedDeleter { format });
    if (!serialised || length == 0)
        return setError(error, name + ": the property list could not be serialised");
    std::string why;
    if (!readsBackAs({ serialised.get(), length }, root, &why))
        return setError(error, name + ": the property list would not read back (" + why + "); nothing written");

    std::filesystem::path folder = path.parent_path();
    if (folder.empty())
        folder = ".";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec)
        return setError(error, name + ": cannot create folder " + folder.string() + ": " + ec.message());

    // The temporary name starts with '.' and does not end in ".plist", so nothing that lists the
    // folder's property lists ever picks up a half-written file.
    // The writer's pid in the name lets a later writer prove a leftover stale (see DefaultsStore).
    std::string temporary
        = (folder / ("." + path.filename().string() + ".tmp." + std::to_string(::getpid()) + ".XXXXXX")).string();
    UniqueFd file { ::mkostemp(temporary.data(), O_CLOEXEC) };
    if (!file.isOpen())
        return setError(
            error, name + ": cannot create a temporary file in " + folder.string() + ": " + errnoText(errno));

    auto failAndRemove = [&](const std::string& what) {
        int code = errno;
        file.reset();
        ::unlink(temporary.c_str());
        return setError(error, name + ": " + what + ": " + errnoText(code));
    };

    // A replaced file keeps its permissions; a new one is readable by all, like other settings.
    struct stat existing { };
    mode_t mode = ::stat(name.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : 0644;
    if (::fchmod(file.get(), mode) != 0)
        return failAndRemove("cannot set permissions of the temporary file");
    if (!writeAll(file.get(), serialised.get(), length))
        return failAndRemove("cannot write the temporary file");
    if (::fsync(file.get()) != 0)
        return failAndRemove("cannot flush the temporary file");
    if (!file.close())
        return failAndRemove("cannot close the temporary file");
    if (::rename(temporary.c_str(), name.c_str()) != 0)
        return failAndRemove("cannot replace the file");

    // Make the rename itself durable; the new content is already complete either way.
    const UniqueFd dir { ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) };
    if (dir.isOpen())
        ::fsync(dir.get());
    return true;
}

} // namespace device
