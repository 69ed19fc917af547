// Values written to the pane's domain by hand, of every kind the store can hold: every page
// opens and shows every row, each row showing what it makes of the value.
#include "tests/prefs/fixtures/PanePagesTest.h"

#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/NSDictionary.h"
#include "platform/foundation/NSNumber.h"
#include "platform/preferences/PSSpecifier.h"
#include "platform/preferences/SpecifierMessages.h"
#include "platform/toolkit/ControlMessages.h"
#include "platform/toolkit/TableMessages.h"
#include "platform/toolkit/TextMessages.h"
#include "platform/toolkit/UIColor.h"
#include "platform/toolkit/ViewMessages.h"

#include <array>
#include <cmath>
#include <limits>
#include <map>

namespace {

using HostileValues = PanePagesTest;

// The root page is left out because the test opens it through showRoot and needs the returned page
// for its master switch. A page missing from both places is not opened at all, so a new section
// page has to be added here.
constexpr const char* kPages[] = { "LMQHomescreenController", "LMQLockscreenController", "LMQApplicationsController",
    "LMQEffectsController", "LMQAboutController" };
// Each case writes its value under all of these keys, overwriting what the case before left there.
// "enabled" is in the list, so the master switch gets the hostile value too.
constexpr const char* kKeys[] = { "enabled", "iconEffects", "widgetEffects", "dockEffects", "notificationEffects",
    "quickActionEffects", "libraryEffects", "folderEffects", "spotlightEffects", "menuEffects", "iconRadius",
    "blurRadius", "blurSaturation", "shadowRadius", "shadowOpacity", "shadowColor" };

using RGBA = std::array<double, 4>;

// Keys are plain C strings, turned into string objects on insertion. An empty list gives an empty
// dictionary, which is a case of its own below.
id dictionary(std::initializer_list<std::pair<const char*, id>> entries)
{
    id made = NSMutableDictionaryNew();
    for (auto [key, value] : entries)
        setObjectForKey(made, value, NSStr(key));
    return made;
}
id real(double value) { return NSNumberWithDouble(value); }

id property(id specifier, const char* key)
{
    return objectForKey(send<id()>(specifier, SEL_("properties")), NSStr(key));
}
double realProperty(id specifier, const char* key) { return doubleValueOf(property(specifier, key)); }

// What a row shows: a switch "on" or "off", a colour its swatch, any other row its title. A
// stepper row's stepper is checked to hold a value within the row's range.
struct Shown {
    // Filed under the setting's key or, for a row that stores nothing, under the specifier's name.
    // Rows of several pages land in the same map, so a key seen twice keeps the later text.
    std::map<std::string, std::string> text;
    std::map<std::string, RGBA> colours;
};

// Returns nothing and fills its argument because the fatal ASSERT macros compile only in a
// function returning void. A fatal failure here leaves this function alone: the caller carries on
// with the next page.
void readRows(id page, Shown& shown)
{
    const std::vector<long> rows = PanePagesTest::rowsPerSection(page);
    for (long section = 0; section < static_cast<long>(rows.size()); ++section) {
        for (long row = 0; row < rows[section]; ++row) {
            id cell = PanePagesTest::cellAt(page, section, row);
            ASSERT_NE(cell, nullptr) << section << "/" << row;
            id specifier = specifierOf(cell);
            std::string key(NSStringView(property(specifier, "key")));
            if (key.empty())
                key = NSStringView(send<id()>(specifier, SEL_("name")));
            // The control is asked for only on cells of a control class, since another kind of
            // cell need not answer that message. The switch, colour and stepper branches below use
            // it without a null check, so they count on their cells being control cells.
            const bool hasControl = object_isKindOfClass(cell, objc_getClass("PSControlTableCell"));
            id control = hasControl ? send<id()>(cell, SEL_("control")) : nullptr;
            if (object_isKindOfClass(cell, objc_getClass("LMQSwitchCell"))) {
                shown.text[key] = isOn(control) ? "on" : "off";
            } else if (object_isKindOfClass(cell, objc_getClass("LMQColorCell"))) {
                // No expected colour has a component of -1, so a colour that could not be read
                // cannot pass for a match later.
                RGBA rgba { -1, -1, -1, -1 };
                EXPECT_TRUE(UIColorGetRGBA(backgroundColorOf(control), rgba.data())) << key;
                shown.colours[key] = rgba;
            } else {
                shown.text[key] = NSStringView(labelTextOf(textLabelOf(cell)));
            }
            // A separate test, not another branch of the chain above: a stepper row has already
            // had its title recorded there and now has its number checked as well. A NaN would
            // fail both comparisons.
            if (object_isKindOfClass(cell, objc_getClass("LMQStepperCell"))) {
                const double value = valueOf(control);
                EXPECT_GE(value, realProperty(specifier, PSControlMinimumKey)) << key;
                EXPECT_LE(value, realProperty(specifier, PSControlMaximumKey)) << key;
            }
        }
    }
}

// The exact comparison comes first for the sake of infinity: inf - inf is NaN, which is not below
// the tolerance, so two equal infinities would otherwise count as different. A NaN on either side
// fails both tests and makes the colours differ.
bool sameColour(const RGBA& a, const RGBA& b)
{
    for (size_t i = 0; i < a.size(); ++i)
        if (!(a[i] == b[i] || std::fabs(a[i] - b[i]) < 1e-6))
            return false;
    return true;
}

TEST_F(HostileValues, EveryPageShowsEveryRowWhateverIsStored)
{
    constexpr double kInf = std::numeric_limits<double>::infinity();
    // Expected wherever the stored value is not a dictionary. Once it is a dictionary, even an
    // empty one, the expected colour is built from its components instead.
    const RGBA kDefaultColour { 1, 1, 1, 0.25 };
    struct Case {
        const char* name;
        id value;
        // Also the expectation for the master switch, which is stored with the same value.
        const char* switchShows;     // "iconEffects"
        const char* blurShows;       // "blurRadius", 0...30, whole
        const char* saturationShows; // "blurSaturation", 0...30, in tenths
        RGBA colourShows;            // "shadowColor"
    };
    // Values that are not numbers show the switch off and the sliders' defaults, even the text
    // "YES". Numbers show the switch on, NaN included, and are clamped: 1e308 becomes 30, shown as
    // "Blur: 30" and, in tenths, as "Saturation: 3.0"; -1e308 becomes 0. NaN cannot be clamped and
    // gives the defaults. In a colour dictionary a missing, wrongly typed or NaN component counts
    // as 0, while an infinite alpha comes through as it is.
    const Case cases[] = {
        { "text", NSStr("abc"), "off", "Blur: 6", "Saturation: 1.0", kDefaultColour },
        { "text YES", NSStr("YES"), "off", "Blur: 6", "Saturation: 1.0", kDefaultColour },
        { "empty text", NSStr(""), "off", "Blur: 6", "Saturation: 1.0", kDefaultColour },
        { "NaN", real(NAN), "on", "Blur: 6", "Saturation: 1.0", kDefaultColour },
        { "inf", real(kInf), "on", "Blur: 30", "Saturation: 3.0", kDefaultColour },
        { "-inf", real(-kInf), "on", "Blur: 0", "Saturation: 0.0", kDefaultColour },
        { "huge", real(1e308), "on", "Blur: 30", "Saturation: 3.0", kDefaultColour },
        { "huge negative", real(-1e308), "on", "Blur: 0", "Saturation: 0.0", kDefaultColour },
        { "largest integer", NSNumberWithLongLong(std::numeric_limits<long long>::max()), "on", "Blur: 30",
            "Saturation: 3.0", kDefaultColour },
        { "unsigned", NSNumberWithUnsignedLongLong(std::numeric_limits<unsigned long long>::max()), "on", "Blur: 30",
            "Saturation: 3.0", kDefaultColour },
        { "empty array", NSArrayOf({}), "off", "Blur: 6", "Saturation: 1.0", kDefaultColour },
        { "nested array", NSArrayOf({ NSArrayOf({ dictionary({}) }), NSStr("x") }), "off", "Blur: 6", "Saturation: 1.0",
            kDefaultColour },
        { "empty dictionary", dictionary({}), "off", "Blur: 6", "Saturation: 1.0", RGBA { 0, 0, 0, 0 } },
        { "text component",
            dictionary({ { "red", real(0) }, { "green", real(0) }, { "blue", real(0) }, { "alpha", NSStr("abc") } }),
            "off", "Blur: 6", "Saturation: 1.0", RGBA { 0, 0, 0, 0 } },
        { "hostile components",
            dictionary({ { "red", NSArrayOf({ real(1) }) }, { "green", dictionary({ { "x", real(1) } }) },
                { "blue", real(NAN) }, { "alpha", real(kInf) } }),
            "off", "Blur: 6", "Saturation: 1.0", RGBA { 0, 0, 0, kInf } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stored before any page of this case is made, so the pages are built from the hostile
        // value.
        for (const char* key : kKeys)
            store(key, c.value);
        Shown shown;
        id root = showRoot();
        // The master switch is reached through the page, not through the rows that readRows walks.
        EXPECT_EQ(isOn(send<id()>(root, SEL_("enableSwitch"))), std::string(c.switchShows) == "on");
        readRows(root, shown);
        for (const char* className : kPages)
            readRows(show(newPage(className)), shown);

        EXPECT_EQ(shown.text["iconEffects"], c.switchShows);
        EXPECT_EQ(shown.text["blurRadius"], c.blurShows);
        EXPECT_EQ(shown.text["blurSaturation"], c.saturationShows);
        // Indexing a map with a missing key inserts zeros, and { 0, 0, 0, 0 } is just what some
        // cases expect, so a missing colour row could pass without this check. The texts above
        // need no such guard: a missing one reads as empty and fails its comparison.
        ASSERT_EQ(shown.colours.count("shadowColor"), 1U);
        EXPECT_TRUE(sameColour(shown.colours["shadowColor"], c.colourShows))
            << shown.colours["shadowColor"][0] << " " << shown.colours["shadowColor"][1] << " "
            << shown.colours["shadowColor"][2] << " " << shown.colours["shadowColor"][3];
        EXPECT_EQ(shown.text["Links"], "Links") << "the About page's rows are shown too";
    }
}

} // namespace
