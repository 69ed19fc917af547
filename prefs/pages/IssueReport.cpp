/*
 * Builds a prefilled issue link and gathers the device facts that go into it. issueReportLink
 * picks one of two six-part queries and weaves five values between the parts, with one encoder for
 * the fixed text and a stricter one for the values. currentDeviceFacts reads the bundle, UIDevice
 * and MobileGestalt, and takes the jailbreak's name from jailbreakName, which tests marker files.
 * Nothing is kept between calls, so the facts are read afresh on each one.
 */
#include "prefs/pages/IssueReport.h"

#include "prefs/bundle/JailbreakRoot.h"

#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/DefaultsMessages.h"
#include "platform/foundation/NSCharacterSet.h"
#include "platform/foundation/NSProcessInfo.h"
#include "platform/foundation/NSString.h"
#include "platform/services/MobileGestalt.h"

#include <array>
#include <cstdio>

// The bundle's exported file test (prefs/bundle), by its plain C name.
extern "C" bool fileExists(id path);

namespace lumiqa {

namespace {

constexpr const char* kIssueTracker = "https://github.com";
constexpr const char* kBundlePath = "/Library/PreferenceBundles/LumiqaPreferences.bundle";
constexpr const char* kUnknown = "unknown";

// The query of each report, split where the title, version, jailbreak, system version and
// model go.
constexpr std::array<const char*, 6> kBugReport { "/DRAVIKS/Lumiqa/issues/new?assignees=DRAVIKS&labels=Bug&template="
                                                  "lumiqa-bug-report.md&title=[BUG]+",
    "&body=+-+Lumiqa+Version:+", "\n+-+Jailbreak:+", "\n+-+iOS:+", "\n+-+Model:+",
    "\n\nDescribe+the+bug+and+steps+to+reproduce" };
// Same split as kBugReport: six parts around five values, in the order issueReportLink lists them.
// A part added, dropped or moved here must be matched in that list.
constexpr std::array<const char*, 6> kFeatureRequest { "/DRAVIKS/Lumiqa/issues/new?assignees=DRAVIKS&labels=Feature+"
                                                       "Request&template=lumiqa-feature-request.md&title=[FEATURE+"
                                                       "REQUEST]+",
    "&body=+-+Lumiqa+Version:+", "\n+-+Jailbreak:+", "\n+-+iOS:+", "\n+-+Model:+",
    "\n\nDescribe+the+feature+you+would+like+to+be+added" };

// Every byte outside `allowed`, or one of `separators`, as %XX.
std::string percentEncoded(std::string_view text, id allowed, std::string_view separators)
{
    std::string encoded;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        // The set decides first, and `separators` then takes back characters that the set permits
        // but that would split a query.
        if (NSCharacterSetContainsByte(allowed, byte) && separators.find(character) == std::string_view::npos) {
            encoded += character;
        } else {
            // Room for "%", two hex digits and the terminating zero. The byte is unsigned because
            // a negative char would be widened and print as more than two digits: the two bytes of
            // "é" become "%C3%A9".
            std::array<char, 4> escape {};
            std::snprintf(escape.data(), escape.size(), "%%%02X", byte);
            encoded += escape.data();
        }
    }
    return encoded;
}

std::string queryValue(std::string_view value)
{
    // The query set itself permits "&", "=", "+" and "?", hence the extra list: "C++ & you"
    // becomes "C%2B%2B%20%26%20you".
    return percentEncoded(
        value, send<id()>(objc_getClass("NSCharacterSet"), SEL_("URLQueryAllowedCharacterSet")), "&=+#?");
}

std::string queryText(std::string_view text)
{
    // No extra separators, as the fixed text needs its own "&" and "=" to work: "\n+-+iOS:+"
    // becomes "%0A+-+iOS:+".
    return percentEncoded(
        text, send<id()>(objc_getClass("NSCharacterSet"), SEL_("URLFragmentAllowedCharacterSet")), "");
}

std::string textOf(id string, bool owned = false)
{
    // The characters are copied out before the release, so the result does not depend on the
    // string object. Pass `owned` for a string the caller must release, such as one from a Copy
    // function.
    std::string text(NSStringView(string));
    if (owned)
        objc_release(string);
    return text.empty() ? kUnknown : text;
}

bool exists(const char* path) { return fileExists(NSStr(path)); }

std::string palera1nName()
{
    return exists("/var/jb/.procursus_strapped") ? "palera1n (Rootless)" : "palera1n (Rootful)";
}

} // namespace

std::string issueReportLink(IssueKind kind, std::string_view title, const DeviceFacts& facts)
{
    const auto& parts = kind == IssueKind::BugReport ? kBugReport : kFeatureRequest;
    // Value n follows part n, so the loop uses parts 0 to 4 and the sixth part closes the link.
    // The views point into the caller's `title` and `facts`, which outlive this call.
    const std::array<std::string_view, 5> values { title, facts.version, facts.jailbreak, facts.systemVersion,
        facts.model };
    std::string link = kIssueTracker;
    for (std::size_t index = 0; index < values.size(); ++index)
        link += queryText(parts[index]) + queryValue(values[index]);
    return link + queryText(parts.back());
}

DeviceFacts currentDeviceFacts()
{
    id bundle = bundleWithPath(jailbreakRootPath(kBundlePath));
    id version = objectForKey(send<id()>(bundle, SEL_("infoDictionary")), NSStr("CFBundleVersion"));
    id device = send<id()>(objc_getClass("UIDevice"), SEL_("currentDevice"));
    return { textOf(isNSString(version) ? version : nullptr), jailbreakName(),
        std::string(NSStringView(send<id()>(device, SEL_("systemVersion")))),
        textOf(MGCopyAnswer(NSStr("ProductType")), true) };
}

std::string jailbreakName()
{
    const long major = send<NSOperatingSystemVersion()>(
        send<id()>(objc_getClass("NSProcessInfo"), SEL_("processInfo")), SEL_("operatingSystemVersion"))
                           .majorVersion;
    // The first marker found wins, so the order of the tests decides when several are present. On
    // 14 these three come first, and the tests below still follow if none matches.
    if (major == 14) {
        if (exists("/.installed_unc0ver"))
            return "Unc0ver";
        if (exists("/taurine/jailbreakd"))
            return "Taurine";
        if (exists("/var/checkra1n.dmg"))
            return "checkra1n";
    }
    if (major >= 14 && major <= 16) {
        if (exists("/cores/jbloader"))
            return palera1nName();
        if (exists("/var/jb/.installed_dopamine"))
            return "Dopamine";
        // Tested on 14 and 15 but not on 16. A major version outside 14 to 16 reaches the empty
        // result without a file test.
        if (major <= 15 && exists("/var/jb/.installed_xina15"))
            return "XinaA15";
    }
    return "";
}

} // namespace lumiqa
