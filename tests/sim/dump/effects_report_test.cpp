// The "effects" of a process report: what the process asked the device's services for, in
// order, with the fields a script asserts on. A tweak that asks every service at load time
// runs in a host booted by `lumiqa-sim run`.
#include "tests/support/TemporaryRoot.h"

#include "sim/dump/EffectsDump.h"

#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/NSArray.h"
#include "platform/foundation/NSData.h"
#include "platform/foundation/NSDictionary.h"
#include "platform/foundation/NSNumber.h"
#include "platform/foundation/NSString.h"
#include "platform/foundation/PropertyListObjects.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using ::testing::ElementsAre;

TEST(EffectsReport, ListsEveryServiceRequestInOrder)
{
    const TemporaryRoot root;
    // The .dylib and the .plist share the base name "EffectsProbe", which is how a filter is
    // paired with its library in this folder.
    const fs::path dylibs = root.hostPath("/Library/MobileSubstrate/DynamicLibraries");
    fs::copy_file(LUMIQA_EFFECTS_PROBE_TWEAK, dylibs / "EffectsProbe.dylib");
    // The bundle in the filter must be the name handed to runHost below, or the tweak is not
    // loaded and the list stays empty. The temporary stream closes at the end of the statement, so
    // the file is complete before the host starts.
    std::ofstream(dylibs / "EffectsProbe.plist") << "{ Filter = { Bundles = ( \"com.lumiqa.effects\" ); }; }";

    const nlohmann::json process = root.runHost("com.lumiqa.effects");
    // A reference into `process`, which therefore has to live as long as the checks.
    const nlohmann::json& effects = process.at("effects");
    std::vector<std::string> kinds;
    for (const nlohmann::json& effect : effects)
        kinds.push_back(effect.at("kind").get<std::string>());
    EXPECT_THAT(kinds,
        ElementsAre(
            "sound", "defaultsWrite", "notifyPost", "pasteboard", "openURL", "present", "relaunch", "defaultsRemove"));

    // Comparing whole objects also fails on an extra or missing field; the checks through at()
    // look at one field and leave the rest open.
    EXPECT_EQ(effects[0], (nlohmann::json { { "kind", "sound" }, { "sound", 1519 } }));
    EXPECT_EQ(effects[1],
        (nlohmann::json {
            { "kind", "defaultsWrite" }, { "domain", "com.dravik.lumiqa" }, { "key", "enabled" }, { "value", true } }));
    EXPECT_EQ(effects[2].at("name"), "com.dravik.lumiqa/preferences.changed");
    EXPECT_EQ(effects[3].at("string"), "copied text");
    EXPECT_EQ(effects[4],
        (nlohmann::json { { "kind", "openURL" }, { "url", "https://example.invalid" }, { "opened", true } }));
    EXPECT_EQ(effects[5].at("controller"), "UIViewController");
    EXPECT_EQ(effects[6],
        (nlohmann::json { { "kind", "relaunch" }, { "reason", "RestartRenderServer" }, { "options", 4 },
            { "targetURL", "prefs:root=Lumiqa" } }));
    // No "key" is expected here, unlike in the write: the entry names the domain alone.
    EXPECT_EQ(effects[7], (nlohmann::json { { "kind", "defaultsRemove" }, { "domain", "com.dravik.lumiqa" } }));
}

// Field values as the report writes them, from the property-list nodes the services record.
TEST(EffectsReport, FieldValuesKeepTheirKindAndSign)
{
    AutoreleasePool pool;
    id nested = NSMutableDictionaryNew();
    // The data node holds three bytes and is expected as 3, its length. The largest unsigned value
    // stands in the same list as a real -1, since the two share their 64 bits and only the kind
    // tells them apart.
    setObjectForKey(nested,
        NSArrayOf({ NSNumberWithLongLong(-1), NSNumberWithUnsignedLongLong(18446744073709551615ULL),
            NSDataWithBytes(std::vector<unsigned char>(3)), NSNumberWithBool(false), NSNumberWithDouble(0.5) }),
        NSStr("items"));
    struct Case {
        const char* name;
        id value;
        nlohmann::json shown;
    };
    // The first two cases are a pair: 9223372036854775808 is 2^63, one above the largest long
    // long, and its bits read as signed give exactly the minimum used in the second.
    const Case cases[] = {
        { "unsigned above the signed range", NSNumberWithUnsignedLongLong(9223372036854775808ULL),
            9223372036854775808ULL },
        { "negative", NSNumberWithLongLong(std::numeric_limits<long long>::min()),
            std::numeric_limits<long long>::min() },
        { "text", NSStr("YES"), "YES" },
        { "nested", nested, { { "items", { -1, 18446744073709551615ULL, 3, false, 0.5 } } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The loop owns the node and frees it. The ASSERT leaves early only when the node is null,
        // so nothing is left to free then.
        plist_t node = plistFromObject(c.value);
        ASSERT_NE(node, nullptr);
        // As json values, unsigned 2^63 and the signed minimum compare equal, because the library
        // casts between integer kinds; the written text differs by the minus sign.
        EXPECT_EQ(sim::propertyListJson(node).dump(), c.shown.dump()) << "compared as written, sign and all";
        plist_free(node);
    }
}

TEST(EffectsReport, IsEmptyForAProcessThatAsksForNothing)
{
    // The same bundle name as in the first case, but with no tweak copied in. The key must still
    // be there, holding an empty array: at() throws if it is missing, and null would not compare
    // equal.
    const TemporaryRoot root;
    EXPECT_EQ(root.runHost("com.lumiqa.effects").at("effects"), nlohmann::json::array());
}

} // namespace
