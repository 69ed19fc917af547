// lumiqa-sim defaults: reads and writes the device's user defaults with the syntax of the
// device's own defaults tool. Every argument is checked before anything is written.
#include "sim/cli/CommandLine.h"
#include "sim/session/ScriptQuoting.h"

#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/DefaultsMessages.h"
#include "platform/foundation/DefaultsStore.h"
#include "platform/foundation/DeviceRoot.h"
#include "platform/foundation/NSDictionary.h"
#include "platform/foundation/NSLog.h"
#include "platform/foundation/NSNumber.h"
#include "platform/foundation/NSString.h"
#include "platform/foundation/NSUserDefaults.h"
#include "platform/foundation/Utf8.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <strings.h>

namespace sim {

namespace {

// Compares the whole word without regard to case: "yes" and "1" give true, "False" and "0" give
// false, while "on", "2" or an empty text is a usage error.
id parseBool(const std::string& text)
{
    for (const char* yes : { "YES", "TRUE", "1" }) {
        if (strcasecmp(text.c_str(), yes) == 0)
            return NSNumberWithBool(true);
    }
    for (const char* no : { "NO", "FALSE", "0" }) {
        if (strcasecmp(text.c_str(), no) == 0)
            return NSNumberWithBool(false);
    }
    throw UsageError("not a boolean: " + text);
}

id parseInteger(const std::string& text)
{
    char* end = nullptr;
    // strtoll sets errno on failure but does not clear it on success, so a value left by an
    // earlier call would look like an overflow here.
    errno = 0;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    // An empty text must be tested by itself, since there `end` points at the terminating zero
    // just as after a full parse. "12abc" stops at the "a" and a lone "-" converts nothing, so
    // both leave `*end` non-zero; a number too large for long long is caught by ERANGE.
    if (text.empty() || *end || errno == ERANGE)
        throw UsageError("not an integer: " + text);
    return NSNumberWithLongLong(value);
}

id parseFloat(const std::string& text)
{
    char* end = nullptr;
    errno = 0;
    // Works as parseInteger does. "1e400" overflows to infinity with ERANGE and is refused,
    // "1e-310" is subnormal and kept, "1e-400" collapses to zero and is refused, while a plain "0"
    // sets no ERANGE and passes.
    const double value = std::strtod(text.c_str(), &end);
    // ERANGE also flags a subnormal result, which is still the value written; only an overflow
    // (±HUGE_VAL) or an underflow all the way to zero lose it.
    const bool lost = errno == ERANGE && (value == 0 || std::isinf(value));
    if (text.empty() || *end || lost)
        throw UsageError("not a number: " + text);
    return NSNumberWithDouble(value);
}

// Keys and strings are stored as UTF-8 text; anything else could not be read back.
const std::string& checkedText(const std::string& text, const char* what)
{
    // A zero byte is valid UTF-8, so it needs its own test. The message can say that nothing was
    // written because the callers check their text before they send the defaults anything. The
    // argument itself is returned, so that a call can be wrapped directly in NSStr.
    if (!device::isValidUtf8(text) || text.find('\0') != std::string::npos)
        throw UsageError(std::string(what) + " is not UTF-8 text; nothing was written");
    return text;
}

// One value written after its type flag; `type` is empty for a plain string.
id parseTyped(const std::string& type, const std::string& value)
{
    if (type.empty() || type == "-string")
        return NSStr(checkedText(value, "the value"));
    if (type == "-bool" || type == "-boolean")
        return parseBool(value);
    if (type == "-int" || type == "-integer")
        return parseInteger(value);
    if (type == "-float")
        return parseFloat(value);
    // Reached by any other word that isTypeFlag takes for a flag, for example "-date".
    throw UsageError("unknown value type " + type);
}

// Tells a type flag from a value that starts with a minus: "-int" is a flag, but "-5" and "-.5"
// are numbers and a lone "-" is text. The size test comes first, so that word[1] is not read from
// a shorter word.
bool isTypeFlag(const std::string& word)
{
    return word.size() > 1 && word[0] == '-' && !std::isdigit(static_cast<unsigned char>(word[1])) && word[1] != '.';
}

// The value of `write DOMAIN KEY ...`: the words after KEY.
id parseWrittenValue(const std::vector<std::string>& words)
{
    if (words.empty())
        throw UsageError("write needs a value");
    if (words[0] == "-dict") {
        id dictionary = NSMutableDictionaryNew();
        size_t i = 1;
        if (i == words.size())
            throw UsageError("-dict needs KEY -TYPE VALUE entries");
        while (i < words.size()) {
            const std::string& key = checkedText(words[i++], "a -dict key");
            std::string type;
            if (i < words.size() && isTypeFlag(words[i]))
                type = words[i++];
            if (i >= words.size())
                throw UsageError("-dict entry " + key + " has no value");
            setObjectForKey(dictionary, parseTyped(type, words[i++]), NSStr(key));
        }
        return dictionary;
    }
    if (isTypeFlag(words[0])) {
        if (words.size() != 2)
            throw UsageError(words[0] + " takes one value");
        return parseTyped(words[0], words[1]);
    }
    if (words.size() != 1)
        throw UsageError("write takes one value (quote text with spaces)");
    return NSStr(checkedText(words[0], "the value"));
}

void checkDomain(const std::string& domain)
{
    if (domain.size() > device::DefaultsStore::kMaxDomainNameLength)
        throw UsageError("domain name longer than " + std::to_string(device::DefaultsStore::kMaxDomainNameLength)
            + " bytes: its file names would not fit the file system");
    // A domain names a file, and its name is text: bytes that are not UTF-8 are no name.
    if (!device::DefaultsStore::isValidDomainName(domain) || !device::isValidUtf8(domain))
        throw UsageError("not a domain name: \"" + excerpt(domain) + "\"");
}

bool synchronised()
{
    if (synchronize(standardUserDefaults()))
        return true;
    std::fprintf(stderr, "lumiqa-sim: could not write the defaults\n");
    return false;
}

int read(const std::vector<std::string>& words)
{
    if (words.size() < 3 || words.size() > 4)
        throw UsageError("defaults read takes DOMAIN [KEY]");
    checkDomain(words[2]);
    id domain = NSStr(words[2]);
    if (words.size() == 3) {
        id content = send<id(id)>(standardUserDefaults(), SEL_("persistentDomainForName:"), domain);
        if (countOf(content) == 0) {
            std::fprintf(stderr, "Domain %s does not exist\n", words[2].c_str());
            return 1;
        }
        std::printf("%s\n", NSFormat("%@", content).c_str());
        return 0;
    }
    id value = objectForKeyInDomain(standardUserDefaults(), NSStr(words[3]), domain);
    if (!value) {
        std::fprintf(
            stderr, "The domain/default pair of (%s, %s) does not exist\n", words[2].c_str(), words[3].c_str());
        return 1;
    }
    std::printf("%s\n", NSFormat("%@", value).c_str());
    return 0;
}

int write(const std::vector<std::string>& words)
{
    if (words.size() < 5)
        throw UsageError("defaults write takes DOMAIN KEY [-TYPE] VALUE");
    checkDomain(words[2]);
    checkedText(words[3], "the key");
    id value = parseWrittenValue({ words.begin() + 4, words.end() });
    setObjectForKeyInDomain(standardUserDefaults(), value, NSStr(words[3]), NSStr(words[2]));
    return synchronised() ? 0 : 1;
}

int remove(const std::vector<std::string>& words)
{
    if (words.size() < 3 || words.size() > 4)
        throw UsageError("defaults delete takes DOMAIN [KEY]");
    checkDomain(words[2]);
    id domain = NSStr(words[2]);
    if (words.size() == 3) {
        id content = send<id(id)>(standardUserDefaults(), SEL_("persistentDomainForName:"), domain);
        if (countOf(content) == 0) {
            std::fprintf(stderr, "Domain (%s) not found.\n", words[2].c_str());
            return 1;
        }
        removePersistentDomainForName(standardUserDefaults(), domain);
        return 0;
    }
    id key = NSStr(words[3]);
    if (!objectForKeyInDomain(standardUserDefaults(), key, domain)) {
        std::fprintf(stderr, "Domain (%s) not found.\nDefaults have not been changed.\n", words[2].c_str());
        return 1;
    }
    send<void(id, id)>(standardUserDefaults(), SEL_("removeObjectForKey:inDomain:"), key, domain);
    return synchronised() ? 0 : 1;
}

} // namespace

// Checks the root, selects it for the platform code and hands all the words to the verb's
// function. A UsageError thrown on the way becomes exit code 2 in runCommandLine, a missing root
// exit code 1.
int runDefaultsCommand(const CommandLine& line)
{
    const auto& words = line.words();
    if (words.size() < 2)
        throw UsageError("defaults takes read, write or delete");
    const auto root = line.root();
    if (!std::filesystem::is_directory(root))
        throw std::runtime_error("no device root at " + root.string());
    // Has to come before the verbs run, since they reach the defaults through standardDefaults().
    device::setRoot(root);
    // Covers the whole verb, whose strings and numbers are made as platform objects; it ends when
    // this function returns or throws.
    AutoreleasePool pool;
    if (words[1] == "read")
        return read(words);
    if (words[1] == "write")
        return write(words);
    if (words[1] == "delete")
        return remove(words);
    throw UsageError("unknown defaults verb " + words[1]);
}

} // namespace sim
