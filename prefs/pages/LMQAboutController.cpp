/*
 * Adds the About page's own behaviour to the shared section page. Taps arrive two ways: a row's
 * "id" is turned into a message of the same name, and the first row carries a button with a menu
 * of links. Profile menus, issue reports and the donation button all end in openLinkSafari:, which
 * refuses anything but web links and then picks the in-app view or the system's URL opening. The
 * twitter row goes straight to the system instead. Work that runs later, in menu, alert and reset
 * handlers, holds the page weakly.
 */
#include "prefs/pages/LMQAboutController.h"

#include "prefs/bundle/JailbreakRoot.h"
#include "prefs/controls/CellSubtitle.h"
#include "prefs/pages/IssueReport.h"
#include "prefs/pages/LMQController.h"
#include "prefs/pages/PageSpecifiers.h"
#include "prefs/pages/PaneGlass.h"
#include "prefs/pages/PaneSettings.h"
#include "prefs/pages/RelaunchRequest.h"
#include "prefs/pages/ResetAlert.h"
#include "prefs/pages/SectionPages.h"

#include "platform/foundation/Block.h"
#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/DefaultsMessages.h"
#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSArray.h"
#include "platform/foundation/NSAttributedString.h"
#include "platform/foundation/NSDictionary.h"
#include "platform/foundation/NSLog.h"
#include "platform/foundation/NSRange.h"
#include "platform/foundation/NSString.h"
#include "platform/foundation/NSURL.h"
#include "platform/preferences/SpecifierMessages.h"
#include "platform/runtime/ClassTable.h"
#include "platform/runtime/ObjectMessages.h"
#include "platform/toolkit/ConstraintMessages.h"
#include "platform/toolkit/ControlMessages.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/TableMessages.h"
#include "platform/toolkit/TextMessages.h"
#include "platform/toolkit/UIFont.h"
#include "platform/toolkit/ViewMessages.h"

#include <cctype>
#include <string>

namespace lumiqa {

namespace {

// The maker's own pages that the page links to.
struct Links {
    const char* codeHostingProfile;
    const char* socialProfile;
    const char* donationPage; // on the code-hosting profile
};
constexpr Links kLinks {
    .codeHostingProfile = "https://github.com/dravik",
    .socialProfile = "https://twitter.com/dravik",
    .donationPage = "https://github.com/sponsors/dravik",
};

constexpr const char* kSafariServicesPath = "/System/Library/Frameworks/SafariServices.framework";
// viewForFooter looks up the word "supporting" in this text to colour it. Keep the word when
// rewording: a failed search gives a range that the attributed string rejects with an exception.
constexpr const char* kAppeal
    = "Don't let jailbreaking fade into the past, consider supporting developers to keep this freedom alive";
constexpr double kResetRelaunchDelay = 0.75;
constexpr long kAlertStyle = 1;
constexpr long kDefaultActionStyle = 0;
constexpr long kCancelActionStyle = 1;

// The links button of a cell, held as an associated object.
constexpr char kLinksButtonKey = 0;

// The class that defines these methods, handed on to the shared cell code. It is called when a
// message arrives, after the class has been made, and not while aboutControllerClass is still
// building it.
Class cls() { return aboutControllerClass(); }
Class named(const char* name) { return objc_getClass(name); }
id color(const char* name) { return send<id()>(named("UIColor"), sel(name)); }
id application() { return send<id()>(named("UIApplication"), SEL_("sharedApplication")); }

bool isWebLink(id url)
{
    // URL schemes are case-insensitive, so "HTTPS" is lowered to "https" before the comparison. A
    // URL without a scheme matches neither and is refused.
    std::string scheme(NSStringView(send<id()>(url, SEL_("scheme"))));
    for (char& character : scheme)
        character = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
    return scheme == "http" || scheme == "https";
}

id specifiers(id self, SEL) { return loadSpecifiersOnce(self, "About"); }

id linkAction(id page, const char* title, const char* link)
{
    // The page reaches this action through its table, cell, button and menu. A strong reference
    // back from the handler would close a cycle and keep the page alive for good.
    const Weak<Object> target(page);
    // The handler runs long after this function returns, so it carries its own copy of the address
    // and makes the NSURL when the menu item is chosen.
    const std::string url(link);
    return send<id(id, id, id, id)>(named("UIAction"), SEL_("actionWithTitle:image:identifier:handler:"), NSStr(title),
        nullptr, nullptr, makeObjectBlock([target, url](id) {
            send<void(id)>(target.get(), SEL_("openLinkSafari:"), NSURLWithString(url));
        }));
}

// Ties one edge of `view` to the same edge of `target`. Both must already share a superview chain
// when the constraint is activated.
id pin(id view, SEL anchor, id target)
{
    return constraintEqualToAnchor(send<id()>(view, anchor), send<id()>(target, anchor));
}

// The links menu sits on the first row alone: a cell reused for another row loses its button.
// One button per cell, pinned to the content view's edges: made while the content view still
// has no size, a button given only the bounds of that moment would stay empty and untouchable.
void placeLinksButton(id self, id cell, id indexPath)
{
    id button = objc_getAssociatedObject(cell, &kLinksButtonKey);
    const bool firstRow = sectionOf(indexPath) == 0 && rowOf(indexPath) == 0;
    if (!firstRow) {
        removeFromSuperview(button);
        // Forgetting the button matters as much as removing it: if this cell later returns as the
        // first row, a leftover association would make the check below skip it and the row would
        // have no menu.
        objc_setAssociatedObject(cell, &kLinksButtonKey, nullptr, OBJC_ASSOCIATION_RETAIN_NONATOMIC);
        return;
    }
    // The table asks for the first row again after a reload or a scroll. Without this check each
    // request would stack another button on the same cell.
    if (button)
        return;
    id content = contentViewOf(cell);
    button = buttonWithType(0L);
    setFrame(button, boundsOf(content));
    // Left on, the frame would be translated into constraints of its own, which would conflict
    // with the four edge constraints below.
    setTranslatesAutoresizingMaskIntoConstraints(button, false);
    // A plain tap opens the menu. Otherwise the button would show it on a long press.
    send<void(bool)>(button, SEL_("setShowsMenuAsPrimaryAction:"), true);
    send<void(id)>(button, SEL_("setMenu:"),
        send<id(id, id)>(named("UIMenu"), SEL_("menuWithTitle:children:"), NSStr(""),
            NSArrayOf({ linkAction(self, "GitHub", kLinks.codeHostingProfile),
                linkAction(self, "Twitter", kLinks.socialProfile) })));
    // The button must be in the content view before its constraints are activated, since UIKit
    // raises an exception for views with no common ancestor.
    addSubview(content, button);
    activateConstraints(NSArrayOf({ pin(button, SEL_("topAnchor"), content), pin(button, SEL_("bottomAnchor"), content),
        pin(button, SEL_("leadingAnchor"), content), pin(button, SEL_("trailingAnchor"), content) }));
    objc_setAssociatedObject(cell, &kLinksButtonKey, button, OBJC_ASSOCIATION_RETAIN_NONATOMIC);
}

id cellForRow(id self, SEL cmd, id table, id indexPath)
{
    id cell = sectionPageCell(cls(), self, cmd, table, indexPath);
    if (cell)
        placeLinksButton(self, cell, indexPath);
    return cell;
}

// The row's "id" doubles as the selector's name: "report" sends report. The fixed list limits
// which selectors a specifier can trigger, so a new row needs its name here and in the method
// table, and a row with another id is just deselected.
void didSelectRow(id self, SEL, id table, id indexPath)
{
    deselectRow(table, indexPath, false);
    id specifier = specifierAtIndexPath(self, indexPath);
    const std::string_view identifier = NSStringView(specifierProperty(specifier, "id"));
    for (const char* operation : { "twitter", "report", "request", "reset" }) {
        if (identifier == operation) {
            send<void()>(self, sel(operation));
            return;
        }
    }
}

// Opens a web link outside the Settings app.
void openOutside(id url)
{
    send<void(id, id, id)>(application(), SEL_("openURL:options:completionHandler:"), url, nullptr, nullptr);
}

void twitter(id, SEL) { openOutside(NSURLWithString(kLinks.socialProfile)); }

void openLinkSafari(id self, SEL, id url)
{
    // SFSafariViewController raises an exception for a URL that is neither http nor https, so the
    // scheme is checked before the controller is made.
    if (!isWebLink(url)) {
        NSLog("LumiqaPreferences: not opening %@, which is no web link", url);
        return;
    }
    id safari = bundleWithPath(jailbreakRootPath(kSafariServicesPath));
    // The class is looked up by name, and the runtime knows it only once its framework is loaded.
    // The order of these two steps therefore matters.
    loadBundle(safari);
    Class controllerClass = named("SFSafariViewController");
    // Without the in-app web view the link opens outside the Settings app, and says so once: a
    // link that does nothing when tapped would look broken.
    if (!controllerClass) {
        // A static is initialised once, so the comma expression logs on the first pass and is
        // skipped for the rest of the process.
        static const bool logged
            = (NSLog("LumiqaPreferences: no SFSafariViewController; links open outside the Settings app"), true);
        (void)logged;
        openOutside(url);
        return;
    }
    // alloc and init hand over an owned reference. adopt takes it without another retain, and the
    // Ref gives it up at the end of the function, by which time the presentation holds the
    // controller.
    Ref<Object> controller = adopt(send<id(id)>(send<id()>(controllerClass, SEL_("alloc")), SEL_("initWithURL:"), url));
    if (respondsTo(controller, SEL_("setPreferredControlTintColor:")))
        send<void(id)>(controller, SEL_("setPreferredControlTintColor:"), paneAccentColor());
    presentViewController(navigationControllerOf(self), controller.get(), true, nullptr);
}

struct ReportTexts {
    const char* message;
    const char* placeholder;
};

// Shows a title prompt, and on Continue builds the link, copies it and opens it. The text field
// must be added before it is fetched below, because the Continue handler keeps that very field to
// read what was typed.
void askForReport(id self, IssueKind kind)
{
    const ReportTexts texts = kind == IssueKind::BugReport
        ? ReportTexts { "Please enter a title for new bug report", "Enter bug report title" }
        : ReportTexts { "Please enter a title for new feature request", "Enter feature request title" };
    id alert = alertControllerWithTitle(NSStr(""), NSStr(texts.message), kAlertStyle);
    const std::string placeholder(texts.placeholder);
    addTextFieldWithConfigurationHandler(alert, makeObjectBlock([placeholder](id field) {
        setPlaceholder(field, NSStr(placeholder));
        send<void(bool)>(field, SEL_("setSecureTextEntry:"), false);
    }));
    // No handler: Cancel just closes the alert, and neither the pasteboard nor the browser is
    // touched.
    addAction(alert, alertActionWithTitle(NSStr("Cancel"), kCancelActionStyle, nullptr));
    const Weak<Object> page(self);
    // The alert is gone by the time its action runs; its field is kept for the action.
    const Ref<Object> field(firstObjectOf(textFieldsOf(alert)));
    addAction(
        alert, alertActionWithTitle(NSStr("Continue"), kDefaultActionStyle, makeObjectBlock([page, field, kind](id) {
            // Title and device facts are read at the tap, not when the alert opens. An empty title
            // is accepted and leaves the title field of the link with its fixed prefix alone.
            id link = NSStr(issueReportLink(kind, NSStringView(labelTextOf(field)), currentDeviceFacts()));
            // Copying comes before opening and does not involve the page, so the link is on the
            // pasteboard even if it cannot be shown.
            send<void(id)>(send<id()>(named("UIPasteboard"), SEL_("generalPasteboard")), SEL_("setString:"), link);
            send<void(id)>(
                page.get(), SEL_("openLinkSafari:"), send<id(id)>(named("NSURL"), SEL_("URLWithString:"), link));
        })));
    presentViewController(self, alert, true, nullptr);
}

void report(id self, SEL) { askForReport(self, IssueKind::BugReport); }
void request(id self, SEL) { askForReport(self, IssueKind::FeatureRequest); }
void support(id self, SEL) { send<void(id)>(self, SEL_("openLinkSafari:"), NSURLWithString(kLinks.donationPage)); }

void reset(id self, SEL)
{
    const Weak<Object> page(self);
    presentResetAlert(self, [page] {
        // The settings are cleared before the relaunch is scheduled, so what starts afterwards
        // finds them already gone.
        removeAllSettings();
        scheduleRelaunch(page.get(), kResetRelaunchDelay);
    });
}

// Sections count from 0, so with three groups the last is section 2. With no groups the right side
// is -1 and no section matches.
bool isLastSection(id self, long section) { return section == send<long()>(self, SEL_("numberOfGroups")) - 1; }

id viewForFooter(id self, SEL, id, long section)
{
    if (!isLastSection(self, section))
        return nullptr;
    // Centres a 200-point button: on a screen 390 points wide it starts at 195 - 100 = 95 and ends
    // at 295.
    const double width = boundsOf(mainScreen()).size.width;
    id button = buttonWithType(0L);
    setFrame(button, CGRectMake(width * 0.5 - 100, 0, 200, 100));
    id label = titleLabelOf(button);
    setTextAlignment(label, 1L);
    setNumberOfLines(label, 2L);
    addTarget(button, self, SEL_("support"), 1UL << 6);

    id text = NSStr(kAppeal);
    id attributes = NSMutableDictionaryNew();
    setObjectForKey(attributes, color("secondaryLabelColor"), NSForegroundColorAttributeName());
    setObjectForKey(attributes, systemFontOfSize(12.0, UIFontWeightRegular), NSFontAttributeName());
    // The first pass colours the whole text, and the accent is then laid over one word, so this
    // order matters. A mutable copy is needed because a plain attributed string cannot be changed,
    // and mutableCopy returns an owned object, hence adopt.
    Ref<Object> title = adopt(send<id()>(NSAttributedStringMake(text, attributes), SEL_("mutableCopy")));
    send<void(id, id, NSRange)>(title, SEL_("addAttribute:value:range:"), NSForegroundColorAttributeName(),
        paneAccentColor(), send<NSRange(id)>(text, SEL_("rangeOfString:"), NSStr("supporting")));
    send<void(id, unsigned long)>(button, SEL_("setAttributedTitle:forState:"), title.get(), 0UL);
    return button;
}

// Uses the same test as viewForFooter, so space is reserved exactly where a footer view is
// returned.
double heightForFooter(id self, SEL, id, long section) { return isLastSection(self, section) ? 90 : 0; }

} // namespace

// Registers the class on the first call and returns the same one afterwards, as a class name can
// be registered once in a process. Asking for the superclass here also makes sure the base class
// exists first. The method names are reached through strings, in didSelectRow and in the sends
// above, so renaming one means changing both.
Class aboutControllerClass()
{
    static Class made = defineClass({
        .name = "LMQAboutController",
        .superclass = paneControllerClass(),
        .methods = {
            { "specifiers", specifiers },
            { "tableView:cellForRowAtIndexPath:", cellForRow },
            { "tableView:didSelectRowAtIndexPath:", didSelectRow },
            { "twitter", twitter },
            { "report", report },
            { "request", request },
            { "support", support },
            { "reset", reset },
            { "openLinkSafari:", openLinkSafari },
            { "tableView:viewForFooterInSection:", viewForFooter },
            { "tableView:heightForFooterInSection:", heightForFooter },
        },
    });
    return made;
}

} // namespace lumiqa
