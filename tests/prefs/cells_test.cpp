// The pane's setting cells on a page of the pane framework, loaded from the staged bundle:
// subtitles, what each row reads and writes in the pane's domain (through the framework, with
// the change notification after the write), the stepper's range and title, and the colour row's
// picker and colour dictionaries.
#include "tests/support/ColourComponents.h"
#include "tests/support/LumiqaCellPage.h"

#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/NSDictionary.h"
#include "platform/foundation/NSNumber.h"
#include "platform/preferences/SpecifierMessages.h"
#include "platform/toolkit/ColorMessages.h"
#include "platform/toolkit/ControlMessages.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/TableMessages.h"
#include "platform/toolkit/TextMessages.h"
#include "platform/toolkit/UIColor.h"
#include "platform/toolkit/ViewMessages.h"

#include <array>
#include <cmath>
#include <iterator>
#include <limits>

namespace {

using Cells = LumiqaCellPage;

// Reads a system colour by its selector name, so expectations follow the platform's own colour
// instead of repeating its numbers.
std::array<double, 4> named(const char* selector)
{
    return rgbaOf(send<id()>(objc_getClass("UIColor"), sel(selector)));
}
id number(double value) { return NSNumberWithDouble(value); }

// The index of the first effect of `kind`, or -1.
long firstEffect(const std::vector<std::string>& kinds, const std::string& kind)
{
    // The position is returned signed so that -1 can mean absent. Since -1 also sorts before a
    // real position, the order checks first assert that the later effect was recorded.
    for (size_t i = 0; i < kinds.size(); ++i)
        if (kinds[i] == kind)
            return static_cast<long>(i);
    return -1;
}

// ---- Subtitles ---------------------------------------------------------------------------

TEST_F(Cells, EachCellShowsItsSubtitleWithItsOwnLineRule)
{
    // One row for each cell class with its line count missing or given. The key differs by class:
    // the plain cell reads "lines", the others "subtitleLines".
    struct Case {
        const char* cellClass;
        const char* linesKey;
        id lines; // none: the entry is absent
        long shown;
    };
    // The fallbacks differ: 2 lines for the switch and colour cells, 1 for the plain cell and 0
    // for the stepper. The switch cell also takes a listed 0 as not given and shows 2.
    const Case cases[] = {
        { "LMQSwitchCell", "subtitleLines", nullptr, 2 },
        { "LMQSwitchCell", "subtitleLines", number(0), 2 },
        { "LMQSwitchCell", "subtitleLines", number(3), 3 },
        { "LMQTableCell", "lines", nullptr, 1 },
        { "LMQTableCell", "lines", number(4), 4 },
        { "LMQStepperCell", "subtitleLines", nullptr, 0 },
        { "LMQStepperCell", "subtitleLines", number(2), 2 },
        { "LMQColorCell", "subtitleLines", nullptr, 2 },
        { "LMQColorCell", "subtitleLines", number(1), 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cellClass) + (c.lines ? " with lines" : " without lines"));
        id specifier = paneRow("Row", c.cellClass, PSStaticTextCell,
            { { "key", NSStr("someKey") }, { "subtitle", NSStr("What the row does") } });
        // A null count is left out of the specifier altogether, which makes the "without lines"
        // cases test a missing entry.
        if (c.lines)
            setPropertyForKey(specifier, c.lines, NSStr(c.linesKey));
        id cell = cellAt(showPage({ specifier }), 0);
        ASSERT_TRUE(object_isKindOfClass(cell, objc_getClass(c.cellClass)));
        // Style 3 is UITableViewCellStyleSubtitle, the style that puts the detail label under the
        // title.
        EXPECT_EQ(send<long()>(cell, SEL_("style")), 3);
        EXPECT_EQ(subtitleText(cell), "What the row does");
        EXPECT_EQ(subtitleLines(cell), c.shown);
    }
}

TEST_F(Cells, ACellGivenAnotherRowShowsThatRowsSubtitle)
{
    id first = paneRow("First", "LMQTableCell", PSStaticTextCell, { { "subtitle", NSStr("one") } });
    id second
        = paneRow("Second", "LMQTableCell", PSStaticTextCell, { { "subtitle", NSStr("two") }, { "lines", number(2) } });
    // The cell is made for the first row and then handed the second, as a table does on reuse.
    // Both the text and the line count must come from the new row: "two" on 2 lines instead of
    // "one" on 1.
    id cell = cellAt(showPage({ first, second }), 0);
    setSpecifier(cell, second);
    refreshCellContentsWithSpecifier(cell, second);
    EXPECT_EQ(subtitleText(cell), "two");
    EXPECT_EQ(subtitleLines(cell), 2);
    EXPECT_EQ(rgbaOf(textColorOf(detailTextLabelOf(cell))), named("secondaryLabelColor"));
}

// A specifier list is written by hand too: its entries are read by their kind, text as the
// number it begins with and anything else as absent.
TEST_F(Cells, ListedLineCountsAndSubtitlesOfAnyKindAreReadByTheirKind)
{
    // A label takes 0 lines to mean as many as the text needs.
    constexpr long kNoLimit = 0;
    // A count too large for a long is held at the largest long instead of overflowing.
    constexpr long kHuge = std::numeric_limits<long>::max();
    struct Case {
        const char* name;
        id lines;
        long switchShows, stepperShows, colourShows, plainShows;
    };
    // Text and numbers are converted, so "abc" and NaN become 0: the switch cell replaces that
    // with 2 and the rest show 0. An array or dictionary counts as missing, so each cell falls
    // back to its own number: 2, 0, 2 and 1.
    const Case cases[] = {
        { "text", NSStr("3"), 3, 3, 3, 3 },
        { "text without a number", NSStr("abc"), 2, kNoLimit, kNoLimit, kNoLimit },
        { "NaN", number(NAN), 2, kNoLimit, kNoLimit, kNoLimit },
        { "huge", number(1e308), kHuge, kHuge, kHuge, kHuge },
        { "an array", NSArrayOf({ NSStr("3") }), 2, kNoLimit, 2, 1 },
        { "a dictionary", NSMutableDictionaryNew(), 2, kNoLimit, 2, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<id> rows;
        // The order fixes the row numbers used below: 0 switch, 1 stepper, 2 colour, 3 plain.
        for (const char* cellClass : { "LMQSwitchCell", "LMQStepperCell", "LMQColorCell", "LMQTableCell" }) {
            const char* linesKey = std::string_view(cellClass) == "LMQTableCell" ? "lines" : "subtitleLines";
            // Other entries get odd kinds as well. The subtitle is an array and must show as empty
            // text, the minimum is text with a leading space that must read as 5, and the maximum
            // takes the same value as the line count.
            rows.push_back(paneRow(cellClass, cellClass, PSStaticTextCell,
                { { "key", NSStr("someKey") }, { "subtitle", NSArrayOf({ NSStr("not text") }) }, { linesKey, c.lines },
                    { PSControlMinimumKey, NSStr(" 5") }, { PSControlMaximumKey, c.lines } }));
        }
        id page = showPage({ rows[0], rows[1], rows[2], rows[3] });
        EXPECT_EQ(subtitleLines(cellAt(page, 0)), c.switchShows);
        EXPECT_EQ(subtitleLines(cellAt(page, 1)), c.stepperShows);
        EXPECT_EQ(subtitleLines(cellAt(page, 2)), c.colourShows);
        EXPECT_EQ(subtitleLines(cellAt(page, 3)), c.plainShows);
        for (long row = 0; row < 4; ++row)
            EXPECT_EQ(subtitleText(cellAt(page, row)), "");
        EXPECT_EQ(minimumValueOf(control(cellAt(page, 1))), 5) << "the text range";
    }
}

// ---- Switch row --------------------------------------------------------------------------

id iconsRow()
{
    // The default is off, so a page shown with nothing stored starts with the switch off.
    return paneRow("Icons", "LMQSwitchCell", PSSwitchCell,
        { { "key", NSStr("iconEffects") }, { "default", NSNumberWithBool(false) },
            { "subtitle", NSStr("Glass icons") } });
}

TEST_F(Cells, TheSwitchRowsControlIsTheDrawnSwitchInTheRowColours)
{
    id cell = cellAt(showPage({ iconsRow() }), 0);
    id toggle = control(cell);
    // Checks that the cell has its own switch class in place of the framework's, and that the
    // accessory view and the control are one object.
    ASSERT_TRUE(object_isKindOfClass(toggle, objc_getClass("LMQSwitch")));
    EXPECT_EQ(send<id()>(cell, SEL_("accessoryView")), toggle);
    // The cell is the switch's delegate, the link by which it can hear of a flip.
    EXPECT_EQ(send<id()>(toggle, SEL_("delegate")), cell);
    EXPECT_EQ(frameOf(toggle).size, CGSizeMake(40, 30));
    EXPECT_EQ(send<double()>(toggle, SEL_("thumbSize")), 24);
    EXPECT_EQ(rgbaOf(send<id()>(toggle, SEL_("thumbOnTintColor"))), (std::array<double, 4> { 0, 0.66, 1, 1 }));
    EXPECT_EQ(rgbaOf(send<id()>(toggle, SEL_("thumbOffTintColor"))), named("labelColor"));
    EXPECT_EQ(rgbaOf(send<id()>(toggle, SEL_("trackOnTintColor"))), named("secondaryLabelColor"));
    EXPECT_EQ(rgbaOf(send<id()>(toggle, SEL_("trackOffTintColor"))), named("secondaryLabelColor"));
    EXPECT_EQ(rgbaOf(send<id()>(toggle, SEL_("thumbDisabledTintColor"))),
        (std::array<double, 4> { 174 / 255.0, 174 / 255.0, 174 / 255.0, 1 }));
}

TEST_F(Cells, TheSwitchRowShowsTheStoredStateAndATapStoresTheNewOneWithTheSound)
{
    // Stored as on, the opposite of the row's default, so a switch that shows on must have read
    // the stored value.
    store("iconEffects", NSNumberWithBool(true));
    id toggle = control(cellAt(showPage({ iconsRow() }), 0));
    EXPECT_TRUE(isOn(toggle));
    // Drops what was recorded while the page was set up, so the counts and the order below belong
    // to the tap.
    device::clearEffectsForTesting();

    ASSERT_TRUE(tapAcross(send<id()>(toggle, SEL_("switchThumb")), 0.5));
    // Gives the flip time to finish before the state is read.
    run(0.5);
    EXPECT_FALSE(isOn(toggle));
    EXPECT_FALSE(boolValueOf(stored("iconEffects")));
    const std::vector<std::string> kinds = effectKinds();
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "sound"), 1);
    EXPECT_EQ(device::recordedEffects()[firstEffect(kinds, "sound")].fields != nullptr, true);
    ASSERT_GE(firstEffect(kinds, "notifyPost"), 0);
    // The write has to come first: a listener that reads the setting when notified would otherwise
    // get the old value.
    EXPECT_LT(firstEffect(kinds, "defaultsWrite"), firstEffect(kinds, "notifyPost"));
}

TEST_F(Cells, TheSwitchSoundIsPlayedForEachFlipByTheUserAndNeverForADragThatFlipsNothing)
{
    id toggle = control(cellAt(showPage({ iconsRow() }), 0));
    id thumb = send<id()>(toggle, SEL_("switchThumb"));
    // Counts the sounds since the start of the test. The effects aren't cleared between the two
    // drags, so the final count of 1 covers both.
    auto sounds = [] {
        const std::vector<std::string> kinds = effectKinds();
        return std::count(kinds.begin(), kinds.end(), "sound");
    };
    // A short drag let go below the switch: the thumb goes back, nothing is played or stored.
    const CGRect frame = frameOf(thumb);
    // Touch points are given in the thumb's own coordinates, starting from its centre.
    const double y = frame.size.height / 2;
    ASSERT_TRUE(device::simulateTouch(thumb, CGPointMake(frame.size.width / 2, y), device::TouchPhase::Began));
    // A 24-point thumb in a 40-point switch has at most 16 points to travel, so 2 points is short
    // of the middle and the 10 used later is past it.
    ASSERT_TRUE(device::simulateTouch(thumb, CGPointMake(frame.size.width / 2 + 2, y), device::TouchPhase::Moved));
    // The finger moves 60 points down, out of the 30-point-high switch, before it lifts, so the
    // outcome rests on the sideways distance and not on where the touch ends.
    ASSERT_TRUE(device::simulateTouch(thumb, CGPointMake(frame.size.width / 2 + 2, y + 60), device::TouchPhase::Moved));
    ASSERT_TRUE(device::simulateTouch(thumb, CGPointMake(frame.size.width / 2 + 2, y + 60), device::TouchPhase::Ended));
    run(0.5);
    EXPECT_EQ(sounds(), 0);
    // Nothing at all is stored, not even the unchanged off state.
    EXPECT_EQ(stored("iconEffects"), nullptr);

    // A drag past the middle let go below the switch flips it: one sound, the new state stored.
    ASSERT_TRUE(device::simulateTouch(thumb, CGPointMake(frame.size.width / 2, y), device::TouchPhase::Began));
    ASSERT_TRUE(device::simulateTouch(thumb, CGPointMake(frame.size.width / 2 + 10, y), device::TouchPhase::Moved));
    ASSERT_TRUE(
        device::simulateTouch(thumb, CGPointMake(frame.size.width / 2 + 10, y + 60), device::TouchPhase::Moved));
    ASSERT_TRUE(
        device::simulateTouch(thumb, CGPointMake(frame.size.width / 2 + 10, y + 60), device::TouchPhase::Ended));
    run(0.5);
    EXPECT_EQ(sounds(), 1);
    EXPECT_TRUE(boolValueOf(stored("iconEffects")));
}

// ---- Plain row ---------------------------------------------------------------------------

TEST_F(Cells, APlainRowIsNeverLeftHighlightedOrSelected)
{
    id page = showPage({ paneRow("Links", "LMQTableCell", PSStaticTextCell, { { "subtitle", NSStr("Find us") } }) });
    id cell = cellAt(page, 0);
    // The cell is asked directly for both states, as the table would on a touch, and must stay in
    // neither.
    send<void(bool, bool)>(cell, SEL_("setHighlighted:animated:"), true, true);
    setSelectedAnimated(cell, true, true);
    EXPECT_FALSE(isHighlighted(cell));
    EXPECT_FALSE(isSelected(cell));
    id background = send<id()>(cell, SEL_("selectedBackgroundView"));
    EXPECT_NE(background, nullptr);
    // Two reads give two different views, so code that wants to change the background can't do it
    // through a view it got earlier.
    EXPECT_NE(send<id()>(cell, SEL_("selectedBackgroundView")), background);
    EXPECT_EQ(rgbaOf(textColorOf(detailTextLabelOf(cell))), named("secondaryLabelColor"));
}

// ---- Stepper row -------------------------------------------------------------------------

id stepperRow(
    const char* name, const char* key, const char* identifier, double minimum, double maximum, double fallback)
{
    // The key says where the value is stored and the id is what names the row, so they are passed
    // separately. The fallback is what the row shows while nothing is stored.
    return paneRow(name, "LMQStepperCell", PSStaticTextCell,
        { { "key", NSStr(key) }, { "id", NSStr(identifier) }, { "default", NSNumberWithDouble(fallback) },
            { PSControlMinimumKey, NSNumberWithDouble(minimum) }, { PSControlMaximumKey, NSNumberWithDouble(maximum) },
            { "subtitle", NSStr("How much") } });
}

// The stored 6 wins over the blur row's default of 15 and is shown whole. The other two rows have
// nothing stored and show their defaults in tenths: 5 as 0.5, and 10 as 1.0 with its decimal kept.
TEST_F(Cells, TheStepperTitleShowsTheValueWholeOrInTenths)
{
    store("blurRadius", NSNumberWithDouble(6));
    id page = showPage({ stepperRow("Blur", "blurRadius", "blurRadius", 0, 30, 15),
        stepperRow("Shadow Opacity", "shadowOpacity", "shadowOpacity", 0, 10, 5),
        stepperRow("Saturation", "blurSaturation", "blurSaturation", 0, 30, 10) });
    EXPECT_EQ(title(cellAt(page, 0)), "Blur: 6");
    EXPECT_EQ(title(cellAt(page, 1)), "Shadow Opacity: 0.5");
    EXPECT_EQ(title(cellAt(page, 2)), "Saturation: 1.0");
    id stepper = control(cellAt(page, 0));
    EXPECT_TRUE(object_isKindOfClass(stepper, objc_getClass("UIStepper")));
    // A stepper that isn't continuous reports its value when the press ends, not repeatedly while
    // it is held.
    EXPECT_FALSE(isContinuous(stepper));
    EXPECT_EQ(maximumValueOf(stepper), 30);
    EXPECT_EQ(valueOf(stepper), 6);
    EXPECT_EQ(rgbaOf(textColorOf(detailTextLabelOf(cellAt(page, 0)))), named("secondaryLabelColor"));
}

// The range is set before the framework shows the stored value, so a value beyond the
// stepper's previous range is shown as stored.
TEST_F(Cells, TheStepperTakesItsRowsRangeBeforeItShowsTheStoredValue)
{
    // A new UIStepper runs from 0 to 100 and clamps its value to its range, so 180 would be cut to
    // 100 if it were set before the row's 150 to 200.
    store("far", NSNumberWithDouble(180));
    store("iconRadius", NSNumberWithDouble(35));
    id farRow = stepperRow("Far", "far", "far", 150, 200, 150);
    id radiusRow = stepperRow("Icon Radius", "iconRadius", "iconRadius", 0, 40, 13);
    id smallRow = stepperRow("Small", "small", "small", 0, 10, 2);
    id page = showPage({ farRow, radiusRow, smallRow });
    id cell = cellAt(page, 0);
    id stepper = control(cell);
    EXPECT_EQ(minimumValueOf(stepper), 150);
    EXPECT_EQ(maximumValueOf(stepper), 200);
    EXPECT_EQ(valueOf(stepper), 180);
    EXPECT_EQ(title(cell), "Far: 180");

    // The same cell handed from a 0...10 row to a 0...40 row, as the table reuses cells.
    for (id next : { smallRow, radiusRow }) {
        // The row is assigned before the refresh, so the refresh finds the new row's range and
        // stored value.
        setSpecifier(cell, next);
        refreshCellContentsWithSpecifier(cell, next);
    }
    EXPECT_EQ(valueOf(stepper), 35);
    EXPECT_EQ(title(cell), "Icon Radius: 35");
    // Showing a row must not write to it: the stored value is still 35 after the cell has passed
    // through the narrower range.
    EXPECT_EQ(doubleValueOf(stored("iconRadius")), 35);
}

TEST_F(Cells, AStepperPressStoresTheNewValueThenPostsTheNotificationAndRetitles)
{
    store("iconRadius", NSNumberWithDouble(13));
    id cell = cellAt(showPage({ stepperRow("Icon Radius", "iconRadius", "iconRadius", 0, 40, 13) }), 0);
    device::clearEffectsForTesting();
    // Three quarters of the way across lands on the stepper's plus half, so one tap takes 13 to
    // 14.
    ASSERT_TRUE(tapAcross(control(cell), 0.75));
    EXPECT_EQ(doubleValueOf(stored("iconRadius")), 14);
    EXPECT_EQ(title(cell), "Icon Radius: 14");
    const std::vector<std::string> kinds = effectKinds();
    ASSERT_GE(firstEffect(kinds, "notifyPost"), 0);
    EXPECT_LT(firstEffect(kinds, "defaultsWrite"), firstEffect(kinds, "notifyPost"));

    // Disabling the cell has to reach its control too, or the stepper would still take presses on
    // a disabled row.
    send<void(bool)>(cell, SEL_("setCellEnabled:"), false);
    EXPECT_FALSE(isEnabled(control(cell)));
}

// ---- Colour row --------------------------------------------------------------------------

id colourRow()
{
    // No default is given, so a row that has nothing stored falls back to the cell's own colour.
    return paneRow("Shadow Colour", "LMQColorCell", PSStaticTextCell,
        { { "key", NSStr("shadowColor") }, { "id", NSStr("colorCell") }, { "subtitle", NSStr("Inner shadow") } });
}

id colourDictionary(std::initializer_list<std::pair<const char*, double>> components)
{
    // Builds the stored form of a colour from any set of components, so a test can leave some out.
    id dictionary = NSMutableDictionaryNew();
    for (auto [key, value] : components)
        setObjectForKey(dictionary, NSNumberWithDouble(value), NSStr(key));
    return dictionary;
}

std::array<double, 4> storedColour(id dictionary)
{
    std::array<double, 4> rgba {};
    const char* keys[] = { "red", "green", "blue", "alpha" };
    for (size_t i = 0; i < rgba.size(); ++i) {
        id component = objectForKey(dictionary, NSStr(keys[i]));
        // A component of the wrong kind is reported with its key, and the loop goes on, so one
        // failure shows all the bad entries.
        EXPECT_TRUE(isNSNumber(component)) << keys[i];
        // Components are read as floats and widened to double. The expected numbers are therefore
        // either exact in a float, such as 0.25, or written as float literals.
        rgba[i] = floatValueOf(component);
    }
    return rgba;
}

TEST_F(Cells, AColourRowNeverWrittenShowsTranslucentWhiteAndOpensThePickerOnIt)
{
    id page = showPage({ colourRow() });
    id cell = cellAt(page, 0);
    id swatch = control(cell);
    EXPECT_EQ(frameOf(swatch).size, CGSizeMake(30, 30));
    // Half of the 30-point side, which makes the swatch a circle.
    EXPECT_EQ(cornerRadiusOf(layerOf(swatch)), 15);
    EXPECT_EQ(rgbaOf(backgroundColorOf(swatch)), (std::array<double, 4> { 1, 1, 1, 0.25 }));

    ASSERT_TRUE(tapAcross(swatch, 0.5));
    // The picker may be presented by the page or by the navigation controller around it, so both
    // are asked.
    id picker = presentedViewControllerOf(page);
    if (!picker)
        picker = presentedViewControllerOf(navigation());
    ASSERT_TRUE(object_isKindOfClass(picker, objc_getClass("UIColorPickerViewController")));
    EXPECT_EQ(send<id()>(picker, SEL_("delegate")), cell);
    EXPECT_TRUE(send<bool()>(picker, SEL_("supportsAlpha")));
    // 1 is UIModalPresentationPageSheet. Together with the modal flag below, it gives a sheet that
    // a swipe can't dismiss.
    EXPECT_EQ(modalPresentationStyleOf(picker), 1);
    EXPECT_TRUE(send<bool()>(picker, SEL_("isModalInPresentation")));
    // The picker opens on the colour the swatch shows, including its alpha, so a first small
    // change starts from what the user sees.
    EXPECT_EQ(rgbaOf(send<id()>(picker, SEL_("selectedColor"))), (std::array<double, 4> { 1, 1, 1, 0.25 }));

    // Each pick is stored at once, with no notification, and the swatch follows.
    device::clearEffectsForTesting();
    send<void(id)>(picker, SEL_("_selectColorForTesting:"), UIColorWithRGBA(1, 0, 0, 1));
    EXPECT_EQ(storedColour(stored("shadowColor")), (std::array<double, 4> { 1, 0, 0, 1 }));
    EXPECT_EQ(rgbaOf(backgroundColorOf(swatch)), (std::array<double, 4> { 1, 0, 0, 1 }));
    EXPECT_EQ(firstEffect(effectKinds(), "notifyPost"), -1);
    // Picking a colour leaves the picker open, so the user can go on trying others.
    id presented = presentedViewControllerOf(page);
    EXPECT_EQ(presented ? presented : presentedViewControllerOf(navigation()), picker);
}

TEST_F(Cells, APickedColourIsStoredWithEachComponentClampedToTheUnitRange)
{
    struct Case {
        const char* name;
        id colour;
        std::array<double, 4> stored;
    };
    // The second case is cut at both ends: 1.5 to 1, -0.25 to 0 and alpha 2 to 1. The grey has a
    // single white value, which must be spread over red, green and blue.
    const Case cases[] = {
        { "in range", UIColorWithRGBA(0.25, 0.5, 0.75, 0.5), { 0.25, 0.5, 0.75, 0.5 } },
        { "out of range", UIColorWithRGBA(1.5, -0.25, 0.5, 2), { 1, 0, 0.5, 1 } },
        { "grey", colorWithWhite(0.5, 0.75), { 0.5, 0.5, 0.5, 0.75 } },
    };
    id cell = cellAt(showPage({ colourRow() }), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Calls the cell's conversion directly, without a picker or a write, so one cell serves
        // all the cases.
        EXPECT_EQ(storedColour(send<id(id)>(cell, SEL_("dictionaryForColor:"), c.colour)), c.stored);
    }
}

TEST_F(Cells, TheSwatchReadsWhatIsStoredAndTakesAnythingButADictionaryAsNoColour)
{
    struct Case {
        const char* name;
        id stored;
        std::array<double, 4> shown;
    };
    // A dictionary is read component by component and a missing one counts as 0, so red alone
    // gives { 1, 0, 0, 0 }, fully transparent. A value that isn't a dictionary gives the
    // translucent white of an unwritten row instead.
    const Case cases[] = {
        { "a colour dictionary",
            colourDictionary({ { "red", 0.2 }, { "green", 0.4 }, { "blue", 0.6 }, { "alpha", 0.8 } }),
            { 0.2F, 0.4F, 0.6F, 0.8F } },
        { "a dictionary lacking entries", colourDictionary({ { "red", 1 } }), { 1, 0, 0, 0 } },
        { "a string", NSStr("red"), { 1, 1, 1, 0.25 } },
        { "a number", NSNumberWithDouble(3), { 1, 1, 1, 0.25 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stored before the page is shown, since the swatch takes its colour when the cell is set
        // up for its row.
        store("shadowColor", c.stored);
        id cell = cellAt(showPage({ colourRow() }), 0);
        EXPECT_EQ(rgbaOf(backgroundColorOf(control(cell))), c.shown);
    }
}

TEST_F(Cells, ADisabledColourRowShowsTheSecondaryLabelColour)
{
    store("shadowColor", colourDictionary({ { "red", 1 }, { "green", 0 }, { "blue", 0 }, { "alpha", 1 } }));
    id cell = cellAt(showPage({ colourRow() }), 0);
    send<void(bool)>(cell, SEL_("setCellEnabled:"), false);
    EXPECT_EQ(rgbaOf(backgroundColorOf(control(cell))), named("secondaryLabelColor"));
    // A refresh while disabled must not bring the stored red back, as the table may refresh a cell
    // at any time.
    refreshCellContentsWithSpecifier(cell, specifierOf(cell));
    EXPECT_EQ(rgbaOf(backgroundColorOf(control(cell))), named("secondaryLabelColor"));
    // The stored colour has to be read again on enabling, because the swatch's background was
    // replaced while the row was disabled.
    send<void(bool)>(cell, SEL_("setCellEnabled:"), true);
    EXPECT_EQ(rgbaOf(backgroundColorOf(control(cell))), (std::array<double, 4> { 1, 0, 0, 1 }));
}

} // namespace
