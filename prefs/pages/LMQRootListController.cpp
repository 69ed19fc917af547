/*
 * Runs the pane's root page: the master switch, the respring button, the header artwork and the
 * version footer. init creates the switch and the button before a view exists, and viewDidLoad
 * then places that switch in the header, so the order init, viewDidLoad, first cell matters. A
 * switch change stores the setting, and reset clears the stored settings. Both then wait briefly
 * and send respring, the same message the button sends, which hands over to scheduleRelaunch. The
 * window's tint is borrowed while the page is on screen and given back when it leaves.
 */
#include "prefs/pages/LMQRootListController.h"

#include "prefs/bundle/JailbreakRoot.h"
#include "prefs/pages/PageSpecifiers.h"
#include "prefs/pages/PaneGlass.h"
#include "prefs/pages/PaneSettings.h"
#include "prefs/pages/RelaunchRequest.h"
#include "prefs/pages/ResetAlert.h"

#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/DefaultsMessages.h"
#include "platform/foundation/Dispatch.h"
#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSArray.h"
#include "platform/foundation/NSAttributedString.h"
#include "platform/foundation/NSLog.h"
#include "platform/foundation/NSNumber.h"
#include "platform/foundation/NSRange.h"
#include "platform/foundation/NSString.h"
#include "platform/preferences/SpecifierMessages.h"
#include "platform/runtime/ClassTable.h"
#include "platform/services/AudioServices.h"
#include "platform/toolkit/ColorMessages.h"
#include "platform/toolkit/ConstraintMessages.h"
#include "platform/toolkit/ControlMessages.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/TextMessages.h"
#include "platform/toolkit/UIFont.h"
#include "platform/toolkit/ViewMessages.h"

#include <cstdint>
#include <vector>

namespace lumiqa {

namespace {

constexpr const char* kBundlePath = "/Library/PreferenceBundles/LumiqaPreferences.bundle";
constexpr const char* kMakerLabel = "by dravik";
constexpr SystemSoundID kSwitchSound = 1519;
constexpr long kLargeTitleAlways = 1;
// The wait before respring is sent. respring then passes its own kRespringDelay to
// scheduleRelaunch, so the two apply one after the other.
constexpr double kSwitchRelaunchDelay = 0.5;
constexpr double kRespringDelay = 0.75;
constexpr double kResetRelaunchDelay = 1.0;

// Names the defining class for sendSuper. The object's own class would make a super call loop in a
// subclass.
Class cls() { return rootListControllerClass(); }
Class named(const char* name) { return objc_getClass(name); }
id color(const char* name) { return send<id()>(named("UIColor"), sel(name)); }
// The view comes back autoreleased, so the caller owes no release. It must be added to a superview
// or stored in a property before the pool drains, or it is gone.
id newView(const char* className, CGRect frame)
{
    return send<id(CGRect)>(send<id()>(named(className), SEL_("alloc")), SEL_("initWithFrame:"), frame)->autorelease();
}
id anchor(id view, const char* name) { return send<id()>(view, sel(name)); }
// Reads as: the view's anchor equals the other's anchor plus `constant`. A positive constant on a
// top anchor therefore moves the view down.
id equal(id view, const char* name, id other, const char* otherName, double constant = 0)
{
    return constraintEqualToAnchor(anchor(view, name), anchor(other, otherName), constant);
}
id sized(id view, const char* name, double constant) { return constraintEqualToConstant(anchor(view, name), constant); }
// Gathers the constraints into one array so that they take effect in a single call. The views they
// join must already be in the same hierarchy.
void activate(const std::vector<id>& constraints)
{
    id list = NSMutableArrayNew();
    for (id constraint : constraints)
        addObject(list, constraint);
    activateConstraints(list);
}
void noAutoresizing(id view) { setTranslatesAutoresizingMaskIntoConstraints(view, false); }
void setLargeTitleAlways(id self)
{
    send<void(long)>(navigationItemOf(self), SEL_("setLargeTitleDisplayMode:"), kLargeTitleAlways);
}
id paneBundle() { return bundleWithPath(jailbreakRootPath(kBundlePath)); }
double screenWidth() { return boundsOf(mainScreen()).size.width; }
id enableSwitch(id self) { return send<id()>(self, SEL_("enableSwitch")); }

id init(id self, SEL cmd)
{
    // The superclass may return a different object or none, so self is replaced by its answer and
    // checked before use.
    self = sendSuper<id()>(cls(), self, cmd);
    if (!self)
        return nullptr;
    // Made here rather than in viewDidLoad, which fetches the switch from the property and expects
    // it to be there. The property keeps it after this local reference ends.
    Ref<Object> master = adopt(send<id(int, int, int)>(
        send<id()>(named("LMQSwitch"), SEL_("alloc")), SEL_("initWithSize:style:state:"), 0, 2, 1));
    // As the delegate, the page receives switchStateChanged: from the switch.
    send<void(id)>(master, SEL_("setDelegate:"), self);
    send<void(id)>(master, SEL_("setThumbOnTintColor:"), paneAccentColor());
    send<void(id)>(master, SEL_("setThumbOffTintColor:"), color("labelColor"));
    send<void(id)>(master, SEL_("setTrackOnTintColor:"), color("secondaryLabelColor"));
    send<void(id)>(master, SEL_("setTrackOffTintColor:"), color("secondaryLabelColor"));
    send<void(id)>(self, SEL_("setEnableSwitch:"), master.get());
    send<void()>(self, SEL_("setupButtonMenu"));
    setLargeTitleAlways(self);
    return self;
}

void setupButtonMenu(id self, SEL)
{
    id button = buttonWithType(0L);
    setFrame(button, CGRectMake(0, 0, 44, 44));
    setMasksToBounds(layerOf(button), true);
    setBackgroundColor(button, color("clearColor"));
    id checkmark = send<id(id)>(named("UIImage"), SEL_("systemImageNamed:"), NSStr("checkmark"));
    setImageForState(button, send<id(long)>(checkmark, SEL_("imageWithRenderingMode:"), 2L), 0UL);
    setTintColor(button, color("labelColor"));
    addTarget(button, self, SEL_("respring"), 1UL << 6);

    // The glass is optional: when no material view can be made, the button simply stays clear.
    if (id glass = makePaneMaterialView("modules")) {
        id layer = layerOf(glass);
        setMasksToBounds(layer, true);
        setContinuousCorners(layer, true);
        // 22 is half of the 44-point button, which rounds the square into a circle.
        setCornerRadius(layer, 22.0);
        addSubview(button, glass);
        // Pinning needs the glass to be inside the button already, so it follows addSubview.
        pinToEdges(glass, button);
    }

    // The platform's bar button item takes no width of its own; the constraints below size it.
    Ref<Object> item
        = adopt(send<id(id)>(send<id()>(named("UIBarButtonItem"), SEL_("alloc")), SEL_("initWithCustomView:"), button));
    send<void(id)>(navigationItemOf(self), SEL_("setRightBarButtonItems:"), NSArrayOf({ item.get() }));
    // The custom view is the button made above. Its two constraints match the 44-point frame, so
    // the circle keeps its shape in the bar.
    id custom = send<id()>(item, SEL_("customView"));
    setActive(sized(custom, "widthAnchor", 44), true);
    setActive(sized(custom, "heightAnchor", 44), true);
}

// The list comes from the "Root" page, loaded through the helper that the About page also uses.
id specifiers(id self, SEL) { return loadSpecifiersOnce(self, "Root"); }

void viewDidLoad(id self, SEL cmd)
{
    sendSuper<void()>(cls(), self, cmd);
    id bundle = paneBundle();

    id header = newView("UIView", CGRectMake(0, 0, 200, 280));
    // The strong property takes over the autoreleased header. cellForRow fetches it from there to
    // install it in the table.
    send<void(id)>(self, SEL_("setHeaderView:"), header);
    id master = enableSwitch(self);
    // The switch and the image are laid out by the constraints below. With translation left on,
    // their frames would add constraints that conflict with them.
    noAutoresizing(master);

    id image = newView("UIImageView", CGRectZero);
    send<void(long)>(image, SEL_("setContentMode:"), 1L);
    noAutoresizing(image);
    id imagePath = send<id(id, id)>(bundle, SEL_("pathForResource:ofType:"), NSStr("header"), NSStr("png"));
    setImage(image, send<id(id)>(named("UIImage"), SEL_("imageWithContentsOfFile:"), imagePath));
    id imageLayer = layerOf(image);
    setCornerRadius(imageLayer, 24.0);
    setContinuousCorners(imageLayer, true);
    setBorderColor(imageLayer, CGColorOf(colorWithWhite(1.0, 0.25)));
    setBorderWidth(imageLayer, 1.0);
    send<void(id)>(self, SEL_("setHeaderImageView:"), image);
    setLargeTitleAlways(self);

    // Both views must be in the header before the constraints that tie them to it are activated,
    // otherwise UIKit raises an exception.
    addSubview(header, master);
    addSubview(header, image);
    // Stacked from the top: the image runs from 32 to 132, and the switch starts 12 points lower
    // at 144 and ends at 184, within the header's height of 280. Changing one size shifts what
    // lies below it.
    activate({ sized(image, "widthAnchor", 100), sized(image, "heightAnchor", 100),
        equal(image, "centerXAnchor", header, "centerXAnchor"), equal(image, "topAnchor", header, "topAnchor", 32),
        equal(master, "topAnchor", image, "bottomAnchor", 12), equal(master, "centerXAnchor", header, "centerXAnchor"),
        sized(master, "widthAnchor", 50), sized(master, "heightAnchor", 40) });
    addHeaderLabel(header, NSStr("Lumiqa"), 200);
}

void viewWillAppear(id self, SEL cmd, bool animated)
{
    sendSuper<void(bool)>(cls(), self, cmd, animated);
    // Read again at each appearance, because the stored value may have changed while another page
    // was in front, for instance through the About page's reset.
    send<void()>(self, SEL_("setEnableSwitchState"));
    reloadSpecifiers(self);
    setTintColor(viewOf(self), paneAccentColor());
    id keyWindow = send<id()>(send<id()>(named("UIApplication"), SEL_("sharedApplication")), SEL_("keyWindow"));
    // Views without a tint of their own inherit the window's, so this colours the navigation bar
    // as well. It reaches beyond the pane, which is why viewWillDisappear has to undo it.
    setTintColor(keyWindow, paneAccentColor());
    addTopBlurBand(self);
}

void viewWillDisappear(id self, SEL cmd, bool animated)
{
    id keyWindow = send<id()>(send<id()>(named("UIApplication"), SEL_("sharedApplication")), SEL_("keyWindow"));
    // A null tint puts the window back to the default. Without this the accent would stay on the
    // other screens of the host app.
    setTintColor(keyWindow, nullptr);
    sendSuper<void(bool)>(cls(), self, cmd, animated);
}

id cellForRow(id self, SEL cmd, id table, id indexPath)
{
    // The header was made in viewDidLoad, and the same view is set again on each cell request.
    send<void(id)>(table, SEL_("setTableHeaderView:"), send<id()>(self, SEL_("headerView")));
    id cell = sendSuper<id(id, id)>(cls(), self, cmd, table, indexPath);
    id layer = layerOf(cell);
    setMasksToBounds(layer, true);
    setContinuousCorners(layer, true);
    setBackgroundColor(cell, color("clearColor"));
    // Works like the section pages' cells, but asks for the glass without its borders and leaves
    // the selection background as the framework set it.
    giveRowGlassAt(self, table, cell, indexPath, PrismBorders::Removed);
    return cell;
}

// Turns an empty title into null, so viewForHeader and heightForHeader share one test and cannot
// disagree about which sections have a header.
id sectionTitle(id self, id table, long section)
{
    id title = send<id(id, long)>(self, SEL_("tableView:titleForHeaderInSection:"), table, section);
    return NSStringView(title).empty() ? nullptr : title;
}

id viewForHeader(id self, SEL, id table, long section)
{
    id title = sectionTitle(self, table, section);
    // An untitled section gets an empty view, to go with the 1-point height that heightForHeader
    // reports for it.
    if (!title)
        return newView("UIView", CGRectZero);
    id container = newView("UIView", CGRectMake(0, 0, 200, 30));
    id image = newView("UIImageView", CGRectZero);
    noAutoresizing(image);
    send<void(long)>(image, SEL_("setContentMode:"), 1L);
    // On this page a section's title is the name of a system symbol, not text to read. It is drawn
    // as an icon and never shown as words, so a title that names no symbol leaves the header
    // blank.
    setImage(image, send<id(id)>(named("UIImage"), SEL_("systemImageNamed:"), title));
    setTintColor(image, paneAccentColor());
    addSubview(container, image);
    // A 24-point square, 8 points in from the leading edge and centred vertically. Leading, unlike
    // left, follows the writing direction.
    activate({ equal(image, "leadingAnchor", container, "leadingAnchor", 8),
        equal(image, "centerYAnchor", container, "centerYAnchor"), sized(image, "widthAnchor", 24),
        sized(image, "heightAnchor", 24) });
    return container;
}

double heightForHeader(id self, SEL, id table, long section) { return sectionTitle(self, table, section) ? 40 : 1; }

bool isLastSection(id self, long section) { return section == send<long()>(self, SEL_("numberOfGroups")) - 1; }

// Builds the two-line credit under the last section, with the name in a larger font and the
// version below it.
id viewForFooter(id self, SEL, id, long section)
{
    if (!isLastSection(self, section))
        return nullptr;
    // Centres 200 points: a screen 390 wide gives an x of 95.
    id label = newView("UILabel", CGRectMake(screenWidth() * 0.5 - 100, 0, 200, 100));
    setNumberOfLines(label, 2L);
    setTextColor(label, color("secondaryLabelColor"));
    setTextAlignment(label, 1L);

    id info = send<id()>(
        send<id(Class)>(named("NSBundle"), SEL_("bundleForClass:"), object_getClass(self)), SEL_("infoDictionary"));
    id version = NSStringWithFormat("v%@ %s", objectForKey(info, NSStr("CFBundleVersion")), kMakerLabel);
    id name = NSStr("Lumiqa");
    // Both ranges below are searched for in this joined string, so each piece must appear in it
    // unchanged. The name covers characters 0 to 5, the line feed is 6, and the version line
    // starts at 7.
    id text = NSStringWithFormat("%@\n%@", name, version);
    // Fonts are added piece by piece, which needs a mutable copy. adopt takes over the owned
    // reference that mutableCopy returns.
    Ref<Object> styled = adopt(send<id()>(NSAttributedStringMake(text), SEL_("mutableCopy")));
    id font = NSFontAttributeName();
    send<void(id, id, NSRange)>(styled, SEL_("addAttribute:value:range:"), font,
        systemFontOfSize(18.0, UIFontWeightSemibold), send<NSRange(id)>(text, SEL_("rangeOfString:"), name));
    send<void(id, id, NSRange)>(styled, SEL_("addAttribute:value:range:"), font,
        systemFontOfSize(12.0, UIFontWeightRegular), send<NSRange(id)>(text, SEL_("rangeOfString:"), version));
    setAttributedText(label, styled.get());
    return label;
}

// Must use the same last-section test as viewForFooter, or space would be kept for a missing view
// or none for the credit.
double heightForFooter(id self, SEL, id, long section) { return isLastSection(self, section) ? 50 : 0; }

// Brings the switch in line with the stored "enabled" value, without animation, as this runs
// before the page is seen.
void setEnableSwitchState(id self, SEL) { setOn(enableSwitch(self), storedSwitchIsOn("enabled"), false); }

void switchStateChanged(id self, SEL, int)
{
    AudioServicesPlaySystemSound(kSwitchSound);
    // The new state is worked out from the switch itself and the message's argument is ignored. If
    // isOn answers true, false is stored and the switch is moved to off.
    const bool on = isOn(enableSwitch(self));
    storeSetting(NSStr("enabled"), NSNumberWithBool(!on));
    setOn(enableSwitch(self), !on, true);
    const Weak<Object> page(self);
    // dispatch_after counts in nanoseconds, so 0.5 becomes 500,000,000. The page is captured
    // weakly, so the waiting block does not keep it alive after the user has left.
    dispatch_after(dispatch_time(DISPATCH_TIME_NOW, static_cast<std::int64_t>(kSwitchRelaunchDelay * NSEC_PER_SEC)),
        dispatch_get_main_queue(), [page] { send<void()>(page.get(), SEL_("respring")); });
}

void respring(id self, SEL) { scheduleRelaunch(self, kRespringDelay); }

void reset(id self, SEL)
{
    const Weak<Object> page(self);
    // Order matters: the settings go first, the rows are then reloaded so that they show the
    // defaults, and the relaunch follows one second later, leaving time to see the change.
    presentResetAlert(self, [page] {
        removeAllSettings();
        reloadSpecifiers(page.get());
        dispatch_after(dispatch_time(DISPATCH_TIME_NOW, static_cast<std::int64_t>(kResetRelaunchDelay * NSEC_PER_SEC)),
            dispatch_get_main_queue(), [page] { send<void()>(page.get(), SEL_("respring")); });
    });
}

} // namespace

// Registers the class on the first call and returns the same one from then on. The properties
// listed here provide the setters that init and viewDidLoad send, such as setEnableSwitch:, so a
// renamed property needs its senders changed too. The compiler does not check those names, as they
// are looked up at run time.
Class rootListControllerClass()
{
    static Class made = defineClass({
        .name = "LMQRootListController",
        .superclass = objc_getClass("PSListController"),
        .synthesized = {
            objectProperty("headerView", "UIView"),
            objectProperty("headerImageView", "UIImageView"),
            objectProperty("enableSwitch", "LMQSwitch"),
        },
        .methods = {
            { "init", init },
            { "setupButtonMenu", setupButtonMenu },
            { "specifiers", specifiers },
            { "viewDidLoad", viewDidLoad },
            { "viewWillAppear:", viewWillAppear },
            { "viewWillDisappear:", viewWillDisappear },
            { "tableView:cellForRowAtIndexPath:", cellForRow },
            { "tableView:viewForHeaderInSection:", viewForHeader },
            { "tableView:heightForHeaderInSection:", heightForHeader },
            { "tableView:viewForFooterInSection:", viewForFooter },
            { "tableView:heightForFooterInSection:", heightForFooter },
            { "setEnableSwitchState", setEnableSwitchState },
            { "switchStateChanged:", switchStateChanged },
            { "respring", respring },
            { "reset", reset },
        },
    });
    return made;
}

} // namespace lumiqa
