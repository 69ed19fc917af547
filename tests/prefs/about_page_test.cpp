// The About page: the links menu on its first row, the prefilled issue reports, its links
// (in-app Safari when the device has it, the application's URL opening otherwise) and its
// reset of every setting.
#include "tests/prefs/fixtures/PanePagesTest.h"

#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/DefaultsMessages.h"
#include "platform/foundation/NSNumber.h"
#include "platform/foundation/NSURL.h"
#include "platform/services/UIPasteboard.h"
#include "platform/toolkit/ColorMessages.h"
#include "platform/toolkit/ControlMessages.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/TableMessages.h"
#include "platform/toolkit/TextMessages.h"
#include "tests/support/LogLines.h"

#include <plist/plist.h>

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

using AboutPage = PanePagesTest;

// Finds the buttons by the menu they carry, not by title or position, so a button left behind on
// another row is found too.
std::vector<id> linksButtons(id view)
{
    return PanePagesTest::viewsUnder(view,
        [](id candidate) { return object_isKindOfClass(candidate, UIButtonClass()) && menuOf(candidate) != nullptr; });
}

std::vector<std::string> titlesOf(id menu)
{
    // Reads the titles in the order of the menu's children and copies them into strings, so the
    // result doesn't depend on the menu's lifetime.
    std::vector<std::string> titles;
    id children = send<id()>(menu, SEL_("children"));
    for (long long index = 0; index < countOf(children); ++index)
        titles.emplace_back(NSStringView(titleOf(objectAtIndex(children, index))));
    return titles;
}

// The names of the query's fields, in order.
std::vector<std::string> queryFields(const std::string& link)
{
    std::vector<std::string> fields;
    // Takes all that follows the first question mark. A link without one is read whole, because
    // npos + 1 wraps to 0.
    std::string query = link.substr(link.find('?') + 1);
    size_t start = 0;
    // The last field ends at query.size(), which sets start one past it and stops the loop. For
    // "a=1&b", size 5, start goes 0, 4, 6 and the names are "a" and "b". The <= keeps a trailing
    // "&" visible as one empty name.
    while (start <= query.size()) {
        const size_t end = std::min(query.find('&', start), query.size());
        const std::string field = query.substr(start, end - start);
        // A field without "=" is kept whole, as find() then gives npos.
        fields.push_back(field.substr(0, field.find('=')));
        start = end + 1;
    }
    return fields;
}

// Returns the value still percent-encoded. The name must be present and must not be the first
// field, because the search includes the "&" before it.
std::string fieldValue(const std::string& link, const std::string& name)
{
    const size_t start = link.find("&" + name + "=");
    // The 2 covers the "&" and the "=": for "labels" the value begins 8 characters after start.
    // When it is the last field, the count below is large enough for substr() to run to the end of
    // the link.
    const size_t from = start + name.size() + 2;
    return link.substr(from, link.find('&', from) - from);
}

// The report tests read the finished link from the general pasteboard, where the page puts it once
// the title alert is continued.
std::string pasteboardText()
{
    return std::string(
        NSStringView(send<id()>(send<id()>(UIPasteboardClass(), SEL_("generalPasteboard")), SEL_("string"))));
}

TEST_F(AboutPage, LinksMenuSitsOnTheFirstRowOnly)
{
    id page = show(newPage("LMQAboutController"));
    // Repeated reloads give the table the chance to reuse cells, which is when a button could be
    // added twice or turn up on another row.
    for (int round = 0; round < 3; ++round) {
        reloadData(tableOf(page));
        settle(page);
    }
    // One button in the whole table and one in the first row together mean that the other rows
    // have none.
    EXPECT_EQ(linksButtons(tableOf(page)).size(), 1U);
    const std::vector<id> onFirst = linksButtons(cellAt(page, 0, 0));
    ASSERT_EQ(onFirst.size(), 1U);
    id menu = menuOf(onFirst.front());
    EXPECT_THAT(titlesOf(menu), ElementsAre("GitHub", "Twitter"));
    EXPECT_TRUE(showsMenuAsPrimaryAction(onFirst.front()));
}

TEST_F(AboutPage, BugReportKeepsTheFormatsFieldsWhateverTheTitle)
{
    const std::filesystem::path jbloader = device::resolve("/cores/jbloader");
    const std::filesystem::path strapped = device::resolve("/var/jb/.procursus_strapped");
    // Both marker files exist before the page is made, as the expected body names a jailbreak and
    // its kind. They are removed once the report has been made, so later tests of the process
    // don't find them.
    for (const auto& marker : { jbloader, strapped }) {
        // The folders may be absent on the test device, and opening a stream doesn't create them.
        std::filesystem::create_directories(marker.parent_path());
        std::ofstream(marker) << "";
    }
    id page = show(newPage("LMQAboutController"));
    ASSERT_TRUE(tapRow(page, 1, 0)) << "Report a Bug";
    id alert = presented();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(NSStringView(send<id()>(alert, SEL_("message"))), "Please enter a title for new bug report");
    id field = firstObjectOf(textFieldsOf(alert));
    EXPECT_EQ(NSStringView(placeholderOf(field)), "Enter bug report title");
    // The typed title holds characters with a meaning in a URL. Left as they are, "&labels=x"
    // would become a second labels field and "#" would start the fragment.
    setText(field, NSStr("Dock flickers&labels=x #2"));
    ASSERT_TRUE(tapAlertButton("Continue"));
    std::filesystem::remove(jbloader);
    std::filesystem::remove(strapped);

    const std::string link = pasteboardText();
    EXPECT_THAT(queryFields(link), ElementsAre("assignees", "labels", "template", "title", "body"));
    EXPECT_EQ(fieldValue(link, "labels"), "Bug");
    // The format's own prefix keeps "+" for its space, while the typed text is percent-encoded:
    // space to %20, "&" to %26, "=" to %3D and "#" to %23.
    EXPECT_EQ(fieldValue(link, "title"), "%5BBUG%5D+Dock%20flickers%26labels%3Dx%20%232");
    EXPECT_THAT(link, HasSubstr("&body=+-+Lumiqa+Version:+1.0.0%0A+-+Jailbreak:+palera1n%20(Rootless)%0A+-+iOS:+"));
    // rfind() with position 0 can match just at the start, so a result of 0 means that the link
    // begins with this text.
    EXPECT_EQ(link.rfind("https://github.com/DRAVIKS/Lumiqa/issues/new?assignees=DRAVIKS&", 0), 0U) << link;
    EXPECT_NE(NSURLWithString(link), nullptr) << "the link is a valid URL";
}

TEST_F(AboutPage, FeatureRequestWithAnEmptyTitle)
{
    id page = show(newPage("LMQAboutController"));
    ASSERT_TRUE(tapRow(page, 1, 1)) << "Request a Feature";
    ASSERT_TRUE(tapAlertButton("Continue"));
    const std::string link = pasteboardText();
    // With nothing typed, the prefix stands alone and the body field follows straight after its
    // "+".
    EXPECT_THAT(link,
        HasSubstr("&labels=Feature+Request&template=lumiqa-feature-request.md&title=%5BFEATURE+REQUEST%5D+&body="));
}

TEST_F(AboutPage, CancelledReportCopiesNothing)
{
    // Known text is put on the pasteboard first, so that an untouched pasteboard can be told from
    // one the report wrote to.
    send<void(id)>(send<id()>(UIPasteboardClass(), SEL_("generalPasteboard")), SEL_("setString:"), NSStr("kept"));
    id page = show(newPage("LMQAboutController"));
    ASSERT_TRUE(tapRow(page, 1, 0));
    ASSERT_TRUE(tapAlertButton("Cancel"));
    EXPECT_EQ(pasteboardText(), "kept");
}

TEST_F(AboutPage, TwitterRowOpensTheProfileOutside)
{
    id page = show(newPage("LMQAboutController"));
    ASSERT_TRUE(tapRow(page, 0, 1));
    // Opened links are read from the device's recorded effects. The count is asserted first
    // because the next check indexes the list.
    const std::vector<device::Effect> opened = effectsOf("openURL");
    ASSERT_EQ(opened.size(), 1U);
    EXPECT_STREQ(plist_get_string_ptr(plist_dict_get_item(opened[0].fields.get(), "url"), nullptr),
        "https://twitter.com/dravik");
}

TEST_F(AboutPage, OnlyWebLinksOpen)
{
    id page = show(newPage("LMQAboutController"));
    // Calls the page's link method directly with a URL that isn't a web address, as no row is
    // tapped here.
    send<void(id)>(page, SEL_("openLinkSafari:"), NSURLWithString("prefs:root=General"));
    // Lets queued work finish, so that an open or a presentation put off to the run loop would
    // show up in the checks.
    device::RunLoop::main().runUntilIdle();
    EXPECT_TRUE(effectsOf("openURL").empty());
    EXPECT_EQ(presented(), nullptr);
}

TEST_F(AboutPage, WithoutSafariLinksOpenThroughTheApplication)
{
    // Whether the class is present depends on which tests ran earlier in the same process, since
    // another test here loads its framework.
    if (objc_getClass("SFSafariViewController"))
        GTEST_SKIP() << "this process has loaded SafariServices";
    id page = show(newPage("LMQAboutController"));
    send<void()>(page, SEL_("support"));
    send<void()>(page, SEL_("support"));
    EXPECT_EQ(effectsOf("openURL").size(), 2U);
    EXPECT_LE(logLinesWith("SFSafariViewController").size(), 1U)
        << "logged once per process (maybe by an earlier test of this process)";
}

TEST_F(AboutPage, WithSafariLinksOpenInAppTinted)
{
    id safari = bundleWithPath(NSStr("/System/Library/Frameworks/SafariServices.framework"));
    // Loading registers the framework's classes with the runtime, so the page can find the in-app
    // browser by name.
    ASSERT_TRUE(loadBundle(safari));
    id page = show(newPage("LMQAboutController"));
    send<void()>(page, SEL_("support"));
    device::RunLoop::main().runUntilIdle();
    id shown = presented();
    ASSERT_STREQ(object_getClassName(shown), "SFSafariViewController");
    double rgba[4] {};
    getRGBA(send<id()>(shown, SEL_("preferredControlTintColor")), &rgba[0], &rgba[1], &rgba[2], &rgba[3]);
    EXPECT_THAT(rgba, ElementsAre(0.0, 0.66, 1.0, 1.0));
}

TEST_F(AboutPage, ResetRowAsksThenClearsAndRelaunches)
{
    store("dockEffects", NSNumberWithBool(true));
    id page = show(newPage("LMQAboutController"));
    ASSERT_TRUE(tapRow(page, 2, 0));
    ASSERT_TRUE(tapAlertButton("Yes"));
    // The time is read right after the answer, before the clock is run on, so the relaunch can be
    // measured from the tap.
    const double answered = device::clockNow();
    // Checked before time advances: the setting is gone as soon as the alert is answered, ahead of
    // the relaunch.
    EXPECT_EQ(stored("dockEffects"), nullptr);
    // Two seconds is well past the 0.75 second delay, so a second relaunch shortly after the first
    // would be counted too.
    runFor(2);
    ASSERT_EQ(m_relaunches.size(), 1U);
    EXPECT_DOUBLE_EQ(m_relaunches[0].time - answered, 0.75);
}

} // namespace
