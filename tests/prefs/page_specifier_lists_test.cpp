// The pages' specifier lists, as the bundle carries them: every row that stores a setting
// names a key of the tweak's settings table with that key's default, the pane's domain and
// change notification, a label and a one-line subtitle; together the section pages hold every
// setting but the master switch, each once; the root page's section titles are symbols of the
// device's catalogue.
#include "tests/prefs/fixtures/PanePagesTest.h"

#include "tweak/core/SettingKeys.h"

#include "platform/foundation/PropertyList.h"
#include "platform/toolkit/UIImage.h"

#include <plist/plist.h>

#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <string>

namespace {

using ::testing::ElementsAre;

// File names without their extension, joined to the resources directory by the test below.
const char* const kLists[] = { "Root", "Homescreen", "Lockscreen", "Applications", "Effects", "About" };

// A missing entry and one of another type both read as empty text, so the callers' checks for
// emptiness cover either. The characters belong to the node; the returned string is a copy.
std::string text(plist_t row, const char* key)
{
    plist_t node = plist_dict_get_item(row, key);
    return node && plist_get_node_type(node) == PLIST_STRING ? plist_get_string_ptr(node, nullptr) : "";
}

// Takes whole and real numbers alike, so a colour channel may be written as 1 or 1.0. A missing
// node gives -1, which keeps an absent channel from passing as a channel of 0.
double number(plist_t node)
{
    if (!node)
        return -1;
    if (plist_get_node_type(node) == PLIST_REAL) {
        double value = 0;
        plist_get_real_val(node, &value);
        return value;
    }
    uint64_t value = 0;
    plist_get_uint_val(node, &value);
    return static_cast<double>(value);
}

// Checks the row's "default" against the table's default of its key.
void expectDefault(plist_t row, const lumiqa::SettingKey& setting)
{
    plist_t fallback = plist_dict_get_item(row, "default");
    // Ends this function only. The calling test goes on to check the row's domain, notification
    // and texts.
    ASSERT_NE(fallback, nullptr);
    // The setting's kind decides both the type the list must use and the field of the table it is
    // compared with. The type is asserted before the value is read, so a default of 1 is not
    // accepted where true is meant.
    switch (setting.kind) {
    case lumiqa::SettingKind::Switch: {
        ASSERT_EQ(plist_get_node_type(fallback), PLIST_BOOLEAN);
        uint8_t value = 0;
        plist_get_bool_val(fallback, &value);
        EXPECT_EQ(value != 0, setting.defaultSwitch);
        break;
    }
    case lumiqa::SettingKind::Integer:
        ASSERT_EQ(plist_get_node_type(fallback), PLIST_UINT);
        EXPECT_EQ(number(fallback), static_cast<double>(setting.defaultInteger));
        break;
    case lumiqa::SettingKind::Colour: {
        ASSERT_EQ(plist_get_node_type(fallback), PLIST_DICT);
        // The key table holds its colours as floats, so the list's numbers are compared as floats.
        const auto channel
            = [&](const char* name) { return static_cast<float>(number(plist_dict_get_item(fallback, name))); };
        EXPECT_FLOAT_EQ(channel("red"), setting.defaultColour.red);
        EXPECT_FLOAT_EQ(channel("green"), setting.defaultColour.green);
        EXPECT_FLOAT_EQ(channel("blue"), setting.defaultColour.blue);
        EXPECT_FLOAT_EQ(channel("alpha"), setting.defaultColour.alpha);
        // A colour is stored as a dictionary, so its row has to be the kind of cell that edits
        // one.
        EXPECT_EQ(text(row, "id"), "colorCell");
        break;
    }
    }
}

// Compares the characters of the key and returns a pointer into the table itself, or null for a
// key the table lacks.
const lumiqa::SettingKey* settingNamed(const std::string& key)
{
    for (const lumiqa::SettingKey& setting : lumiqa::kSettingKeys)
        if (key == setting.key)
            return &setting;
    return nullptr;
}

TEST(PageSpecifierLists, EverySettingRowMatchesTheSettingsTable)
{
    // Counts across all the lists, not per list, so a setting offered on two pages comes out as 2
    // and fails at the end.
    std::map<std::string, int> rowsPerKey;
    for (const char* list : kLists) {
        SCOPED_TRACE(list);
        const std::filesystem::path file
            = std::filesystem::path(LUMIQA_SOURCE_DIR) / "prefs/resources" / (std::string(list) + ".plist");
        std::string error;
        // Owns the whole tree. The items and rows taken from it below are borrowed and are good
        // only while this pointer lives, that is, for one turn of the loop.
        device::PlistPtr plist = device::readPropertyListFile(file, &error);
        ASSERT_NE(plist, nullptr) << error;
        plist_t items = plist_dict_get_item(plist.get(), "items");
        ASSERT_NE(items, nullptr);
        for (uint32_t index = 0; index < plist_array_get_size(items); ++index) {
            plist_t row = plist_array_get_item(items, index);
            const std::string key = text(row, "key");
            // Rows without a key store no setting, so none of the checks below apply to them.
            if (key.empty())
                continue;
            SCOPED_TRACE(key);
            ++rowsPerKey[key];
            const lumiqa::SettingKey* setting = settingNamed(key);
            // Stops the test, since the next line dereferences the setting.
            ASSERT_NE(setting, nullptr) << "a key of the settings table";
            expectDefault(row, *setting);
            EXPECT_EQ(text(row, "defaults"), "com.dravik.lumiqa");
            EXPECT_EQ(text(row, "PostNotification"), "com.dravik.lumiqa/preferences.changed");
            EXPECT_FALSE(text(row, "label").empty());
            const std::string subtitle = text(row, "subtitle");
            EXPECT_FALSE(subtitle.empty());
            EXPECT_EQ(subtitle.find('\n'), std::string::npos) << "one line";
        }
    }
    // Walks the table rather than the counts, so a setting with no row at all is found: indexing
    // the map gives 0 where 1 is expected. "enabled" must stay at 0 because the master switch is
    // no row of any list.
    for (const lumiqa::SettingKey& setting : lumiqa::kSettingKeys)
        EXPECT_EQ(rowsPerKey[setting.key], std::string_view(setting.key) == "enabled" ? 0 : 1) << setting.key;
}

using RootSymbols = PanePagesTest;

TEST_F(RootSymbols, RootSectionTitlesAreCatalogueSymbols)
{
    // The page is made but not shown; its group count and titles are asked for directly, with a
    // null table.
    id page = newPage("LMQRootListController");
    std::vector<std::string> titles;
    for (long section = 0; section < send<long()>(page, SEL_("numberOfGroups")); ++section) {
        id title = send<id(id, long)>(page, SEL_("tableView:titleForHeaderInSection:"), nullptr, section);
        titles.emplace_back(NSStringView(title));
        // The lookup returns null for a name the catalogue does not have, so a misspelt title
        // fails here by name, before the whole order is compared.
        EXPECT_NE(send<id(id)>(UIImageClass(), SEL_("systemImageNamed:"), title), nullptr) << titles.back();
    }
    EXPECT_THAT(titles, ElementsAre("house", "lock", "apps.iphone", "sparkles", "info.circle"));
}

} // namespace
