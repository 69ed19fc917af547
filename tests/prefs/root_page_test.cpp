// The pane's root page: its rows and sections, the master switch, the respring button, the
// reset of every setting, and its glass (one per row, one top band per page).
#include "tests/prefs/fixtures/PanePagesTest.h"

#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/NSNumber.h"
#include "platform/toolkit/ControlMessages.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/TableMessages.h"
#include "platform/toolkit/TextMessages.h"
#include "platform/toolkit/ViewMessages.h"

#include <plist/plist.h>

#include <gmock/gmock.h>

#include <filesystem>

namespace {

using ::testing::ElementsAre;

using RootPage = PanePagesTest;

TEST_F(RootPage, ShowsTheRootListUnderItsHeader)
{
    id page = showRoot();
    EXPECT_STREQ(object_getClassName(page), "LMQRootListController");
    // The last section's second row, section 4 row 1, is the one the reset test taps. Adding or
    // moving rows means changing that test and the glass test too.
    EXPECT_THAT(rowsPerSection(page), ElementsAre(1, 1, 1, 1, 2));
    for (long section = 0; section < 5; ++section) {
        EXPECT_EQ(send<double(id, long)>(page, SEL_("tableView:heightForHeaderInSection:"), tableOf(page), section), 40)
            << "section " << section << " has a symbol title";
        id header = send<id(id, long)>(page, SEL_("tableView:viewForHeaderInSection:"), tableOf(page), section);
        // Counts image views that really hold an image: a symbol that failed to load would leave
        // the count at 0 even with its view in place.
        ASSERT_EQ(viewsUnder(header,
                      [](id view) {
                          return object_isKindOfClass(view, objc_getClass("UIImageView")) && imageOf(view) != nullptr;
                      })
                      .size(),
            1U)
            << "the symbol of section " << section << " is in the catalogue";
    }
    // Compares the objects themselves: the table must carry the very view the page hands out.
    EXPECT_EQ(send<id()>(tableOf(page), SEL_("tableHeaderView")), send<id()>(page, SEL_("headerView")));
    EXPECT_NE(imageOf(send<id()>(page, SEL_("headerImageView"))), nullptr) << "header.png loads";

    // The text below the list belongs to the last section, so the section before it must return no
    // footer view.
    EXPECT_EQ(send<id(id, long)>(page, SEL_("tableView:viewForFooterInSection:"), tableOf(page), 3), nullptr);
    id footer = send<id(id, long)>(page, SEL_("tableView:viewForFooterInSection:"), tableOf(page), 4);
    EXPECT_EQ(NSStringView(labelTextOf(footer)), "Lumiqa\nv1.0.0 by dravik");
    EXPECT_EQ(send<double(id, long)>(page, SEL_("tableView:heightForFooterInSection:"), tableOf(page), 4), 50);
}

TEST_F(RootPage, MasterSwitchOnAnEmptyDomainEnablesAndRelaunchesOnce)
{
    id page = showRoot();
    id master = send<id()>(page, SEL_("enableSwitch"));
    ASSERT_FALSE(isOn(master)) << "an empty domain shows off";
    // Read just before the tap, because the relaunch delay below is measured from this moment.
    const double tapped = device::clockNow();
    ASSERT_TRUE(tapMiddle(master));

    // Checked before any time is run, so the value must be stored by the tap itself and not by the
    // relaunch that follows.
    EXPECT_TRUE(boolValueOf(stored("enabled")));
    const std::vector<device::Effect> sounds = effectsOf("sound");
    // Fatal, because the next lines read the first sound.
    ASSERT_EQ(sounds.size(), 1U);
    uint64_t sound = 0;
    plist_get_uint_val(plist_dict_get_item(sounds[0].fields.get(), "sound"), &sound);
    EXPECT_EQ(sound, 1519U);
    EXPECT_TRUE(effectsOf("notifyPost").empty()) << "the relaunch applies the switch";

    // 1.2 seconds is just short of the expected 1.25, so nothing may have been sent yet. The
    // further 3 seconds reach 4.2, late enough for a wrongly scheduled second relaunch to show up
    // in the count.
    runFor(1.2);
    EXPECT_TRUE(m_relaunches.empty());
    runFor(3);
    ASSERT_EQ(m_relaunches.size(), 1U);
    EXPECT_DOUBLE_EQ(m_relaunches[0].time - tapped, 1.25);
    EXPECT_EQ(m_relaunches[0].request.reason, "RestartRenderServer");
    EXPECT_EQ(m_relaunches[0].request.options, 4U);
    EXPECT_EQ(m_relaunches[0].request.targetURL, "prefs:root=Lumiqa");
    EXPECT_TRUE(isOn(master));
}

TEST_F(RootPage, TwoQuickTapsScheduleOneRelaunch)
{
    id page = showRoot();
    id master = send<id()>(page, SEL_("enableSwitch"));
    ASSERT_TRUE(tapMiddle(master));
    runFor(0.6); // past the switch's animation, before the first relaunch is sent
    ASSERT_TRUE(tapMiddle(master));
    // A relaunch scheduled by the second tap would be due at 0.6 + 1.25 = 1.85 seconds after the
    // first tap; this runs to 5.6, so it would be counted.
    runFor(5);
    EXPECT_EQ(m_relaunches.size(), 1U);
    EXPECT_FALSE(boolValueOf(stored("enabled"))) << "the second tap turned it back off";
}

TEST_F(RootPage, MasterSwitchShowsTheStoredEnabled)
{
    store("enabled", NSNumberWithBool(true));
    id page = showRoot();
    EXPECT_TRUE(isOn(send<id()>(page, SEL_("enableSwitch"))));

    // The switch was on a moment ago, and the same page is kept. Showing off therefore proves both
    // that appearing again reads the store afresh and that the text is not taken for true.
    store("enabled", NSStr("YES")); // written by hand with the wrong kind
    viewWillAppear(page, false);
    EXPECT_FALSE(isOn(send<id()>(page, SEL_("enableSwitch"))));
}

TEST_F(RootPage, RespringButtonRelaunchesAfterThreeQuarters)
{
    id page = showRoot();
    id items = send<id()>(navigationItemOf(page), SEL_("rightBarButtonItems"));
    // One item only, so the first object below is certain to be the respring button.
    ASSERT_EQ(countOf(items), 1);
    id button = send<id()>(firstObjectOf(items), SEL_("customView"));
    const double tapped = device::clockNow();
    // Sends the event straight to the button, without a touch, so this covers the button's action
    // and not whether it can be hit on screen.
    sendActionsForControlEvents(button, 1UL << 6);
    runFor(2);
    ASSERT_EQ(m_relaunches.size(), 1U);
    EXPECT_DOUBLE_EQ(m_relaunches[0].time - tapped, 0.75);
}

TEST_F(RootPage, ResetAllSettingsAsksThenClearsAndRelaunches)
{
    // Gives the reset something to clear. Without it the check after "No" would fail, and the one
    // after "Yes" would prove nothing.
    store("iconEffects", NSNumberWithBool(true));
    id page = showRoot();
    ASSERT_TRUE(tapRow(page, 4, 1)) << "Reset All Settings";
    ASSERT_NE(presented(), nullptr);
    EXPECT_EQ(NSStringView(titleOf(presented())), "Reset Settings");
    ASSERT_TRUE(tapAlertButton("No"));
    EXPECT_NE(stored("iconEffects"), nullptr);

    // The first alert has been answered, so the row is tapped again to bring up a new one.
    ASSERT_TRUE(tapRow(page, 4, 1));
    ASSERT_TRUE(tapAlertButton("Yes"));
    // The delay counts from the answer, not from the tap on the row, so the clock is read after
    // the alert is dismissed.
    const double answered = device::clockNow();
    EXPECT_EQ(stored("iconEffects"), nullptr);
    // A missing key alone could mean that just this one setting was removed; the missing file
    // shows that the rest went with it.
    EXPECT_FALSE(std::filesystem::exists(device::resolve("/var/mobile/Library/Preferences/com.dravik.lumiqa.plist")))
        << "the domain is gone";
    runFor(3);
    ASSERT_EQ(m_relaunches.size(), 1U);
    EXPECT_DOUBLE_EQ(m_relaunches[0].time - answered, 1.75);
}

TEST_F(RootPage, EachRowHasOneGlassShapedForItsPlaceAndOneTopBand)
{
    id page = showRoot();
    // Repeats what happens when the table reloads and the page comes back, so glass or a band
    // added anew on each pass would pile up and push the counts below past 1.
    for (int round = 0; round < 3; ++round) {
        reloadData(tableOf(page));
        viewWillAppear(page, false);
    }
    EXPECT_EQ(directMaterials(viewOf(page), "overlayFeatherBlur"), 1);
    for (long section = 0; section < 5; ++section) {
        const long rows = section == 4 ? 2 : 1;
        for (long row = 0; row < rows; ++row) {
            id cell = cellAt(page, section, row);
            ASSERT_EQ(directMaterials(cell, "modules"), 1) << section << "/" << row;
            // Index 0 is the rearmost subview, so the glass lies behind the row's content.
            id glass = objectAtIndex(send<id()>(cell, SEL_("subviews")), 0LL);
            id layer = layerOf(glass);
            // The mask has one bit per corner: 1 and 2 for the top pair, 4 and 8 for the bottom
            // pair. A row alone in its section rounds all four, 15; in the two-row section the
            // first row gets 1 + 2 = 3 and the last 4 + 8 = 12.
            const unsigned long expected = rows == 1 ? 15 : (row == 0 ? 3 : 12);
            EXPECT_EQ(maskedCornersOf(layer), expected) << section << "/" << row;
            EXPECT_EQ(cornerRadiusOf(layer), 12);
        }
    }
}

} // namespace
