// The effects log: effects in the order they were recorded, and the entries the defaults store
// and the Darwin notify centre write from their own write paths.
#include "platform/foundation/DarwinNotify.h"
#include "platform/foundation/DefaultsStore.h"
#include "platform/foundation/DeviceRoot.h"
#include "platform/foundation/Effects.h"
#include "platform/foundation/RunLoop.h"
#include "tests/support/TemporaryRoot.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// "kind key=value key=value" with the fields in key order, for comparing whole effects.
std::string describe(const device::Effect& effect)
{
    std::string out = effect.kind;
    std::vector<std::string> fields;
    device::forEachPlistEntry(effect.fields.get(), [&fields](const char* key, plist_t value) {
        std::string text;
        // The node type is checked before each typed read, since a libplist getter only fits its
        // own kind of node.
        if (plist_get_node_type(value) == PLIST_STRING) {
            // The pointer belongs to the node, so it is copied into text and not freed.
            text = plist_get_string_ptr(value, nullptr);
        } else if (plist_get_node_type(value) == PLIST_UINT) {
            uint64_t number = 0;
            plist_get_uint_val(value, &number);
            text = std::to_string(number);
        } else if (plist_get_node_type(value) == PLIST_BOOLEAN) {
            uint8_t flag = 0;
            plist_get_bool_val(value, &flag);
            text = flag ? "true" : "false";
        } else {
            // A field of another type still shows up as "?", so it makes a comparison fail instead
            // of vanishing.
            text = "?";
        }
        fields.push_back(std::string(key) + "=" + text);
    });
    // Sorting makes the text independent of the order in which the dictionary yields its entries.
    std::sort(fields.begin(), fields.end());
    for (const std::string& field : fields)
        out += " " + field;
    return out;
}

// Turns the whole log into text on each call, so a test can compare kinds, fields and order in one
// go and look again after further calls.
std::vector<std::string> recorded()
{
    std::vector<std::string> out;
    for (const device::Effect& effect : device::recordedEffects())
        out.push_back(describe(effect));
    return out;
}

// The effects log outlives a single test, so it is cleared on both sides: entries from elsewhere
// would break the exact lists compared here. The temporary root keeps the store's files away from
// real ones.
class EffectsLog : public ::testing::Test {
protected:
    void SetUp() override { device::clearEffectsForTesting(); }
    void TearDown() override { device::clearEffectsForTesting(); }

    TemporaryRoot m_root { { .contents = RootContents::Empty, .use = RootUse::ThisProcess, .stem = "lumiqa-effects" } };
};

TEST_F(EffectsLog, KeepsEffectsInOrderAndLeavesOutAbsentFields)
{
    device::recordEffect("sound", { { "sound", plist_new_uint(1519) } });
    // A null value leaves the field out altogether, so this effect is described as the bare word
    // "pasteboard".
    device::recordEffect("pasteboard", { { "string", nullptr } });
    device::recordEffect(
        "openURL", { { "url", plist_new_string("prefs:root=Lumiqa") }, { "opened", plist_new_bool(1) } });

    // The third effect was given url first; opened comes first here because describe sorts the
    // fields.
    EXPECT_THAT(recorded(), ElementsAre("sound sound=1519", "pasteboard", "openURL opened=true url=prefs:root=Lumiqa"));
    EXPECT_EQ(recorded().size(), 3U) << "reading the log leaves it as it was";
    device::clearEffectsForTesting();
    EXPECT_THAT(recorded(), IsEmpty());
}

TEST_F(EffectsLog, DefaultsStoreRecordsWritesAndRemovalsAsAsked)
{
    // Nothing calls synchronize in this test: the entries come from the set and remove calls
    // themselves, not from a later write to disk.
    device::DefaultsStore store(m_root.path());
    store.setValue("com.dravik.lumiqa", "enabled", device::PlistPtr(plist_new_bool(1)));
    store.removeValue("com.dravik.lumiqa", "dockEffects"); // never set: still asked for
    store.setValue("com.dravik.lumiqa", "blur", nullptr);  // a null value removes
    store.removeDomain("com.dravik.lumiqa");
    store.setValue("../escape", "enabled", device::PlistPtr(plist_new_bool(1)));                      // refused name
    store.setValue("com.dravik.lumiqa", std::string("a\0b", 3), device::PlistPtr(plist_new_bool(1))); // refused key

    // Six calls give four entries, as the two refused ones leave no trace. Removing a whole domain
    // is told apart from removing a key by having no key field.
    EXPECT_THAT(recorded(),
        ElementsAre("defaultsWrite domain=com.dravik.lumiqa key=enabled value=true",
            "defaultsRemove domain=com.dravik.lumiqa key=dockEffects",
            "defaultsRemove domain=com.dravik.lumiqa key=blur", "defaultsRemove domain=com.dravik.lumiqa"));
}

TEST_F(EffectsLog, DarwinNotifyRecordsEveryAcceptedPost)
{
    device::DarwinNotifyCenter& center = device::DarwinNotifyCenter::shared();
    center.resetForTesting();
    center.post("com.dravik.lumiqa/preferences.changed");
    // One character over the longest accepted name, so the post is refused and must not be
    // recorded.
    center.post(std::string(device::DarwinNotifyCenter::kMaxNameLength + 1, 'x')); // refused
    center.post("com.dravik.lumiqa/preferences.changed");
    center.resetForTesting();
    device::RunLoop::main().resetForTesting();

    // The two accepted posts carry the same name and still give two entries: repeats are not
    // merged.
    EXPECT_THAT(recorded(),
        ElementsAre("notifyPost name=com.dravik.lumiqa/preferences.changed",
            "notifyPost name=com.dravik.lumiqa/preferences.changed"));
}

} // namespace
