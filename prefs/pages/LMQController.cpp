/*
 * Supplies the look and the reset gesture that the section pages inherit. viewDidLoad builds the
 * header view, and cellForRow later installs it in the table while dressing each cell. A swipe on
 * a row reads its specifier, prepares the default value, and on a tap stores it through resetRow,
 * which notifies the tweak and reloads the list. State lives in the header property, in the
 * specifiers and in a marker attached to each cell.
 */
#include "prefs/pages/LMQController.h"

#include "prefs/controls/CellSubtitle.h"
#include "prefs/pages/PageSpecifiers.h"
#include "prefs/pages/PaneGlass.h"
#include "prefs/pages/PaneSettings.h"

#include "platform/foundation/Block.h"
#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSArray.h"
#include "platform/foundation/NSDictionary.h"
#include "platform/foundation/NSNumber.h"
#include "platform/foundation/NSString.h"
#include "platform/preferences/SpecifierMessages.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/ViewMessages.h"

#include <array>
#include <utility>

namespace lumiqa {

namespace {

constexpr long kInsetGrouped = 2;
constexpr long kLargeTitleAlways = 1;

// The key of the plain selected-background view a cell was given, held as an associated object.
constexpr char kPlainSelectionKey = 0;

// The class that defines these methods, which sendSuper needs. Using the object's own class
// instead would break subclasses: for an About page, the superclass would be this class again and
// the method would call itself without end.
Class cls() { return paneControllerClass(); }
Class named(const char* name) { return objc_getClass(name); }
id color(const char* name) { return send<id()>(named("UIColor"), sel(name)); }

// The page names, by class, tested in this order.
constexpr std::array<std::pair<const char*, const char*>, 5> kPageNames { {
    { "LMQHomescreenController", "Home Screen" },
    { "LMQLockscreenController", "Lock Screen" },
    { "LMQApplicationsController", "Applications" },
    { "LMQEffectsController", "Effects" },
    { "LMQAboutController", "About" },
} };

id pageName(id self)
{
    // The test accepts subclasses too, so an entry for a base class would have to come after those
    // for its subclasses. A page that matches no entry gets a null name.
    for (const auto& [className, name] : kPageNames)
        if (object_isKindOfClass(self, named(className)))
            return NSStr(name);
    return nullptr;
}

// The incoming title is dropped, so whatever the framework sets, the navigation bar stays blank
// and the name appears in the header alone.
void setTitle(id self, SEL cmd, id) { sendSuper<void(id)>(cls(), self, cmd, NSStr("")); }

void viewDidLoad(id self, SEL cmd)
{
    sendSuper<void()>(cls(), self, cmd);
    // This two-argument setTitle is a different overload from the function above, which also takes
    // a selector.
    setTitle(self, NSStr(""));
    Ref<Object> header = adopt(send<id(CGRect)>(
        send<id()>(named("UIView"), SEL_("alloc")), SEL_("initWithFrame:"), CGRectMake(0, 0, 200, 80)));
    send<void(id)>(self, SEL_("setHeaderView:"), header.get());
    send<void(long)>(navigationItemOf(self), SEL_("setLargeTitleDisplayMode:"), kLargeTitleAlways);
    addHeaderLabel(header, pageName(self), 300);
}

void viewWillAppear(id self, SEL cmd, bool animated)
{
    sendSuper<void(bool)>(cls(), self, cmd, animated);
    addTopBlurBand(self);
}

// The rows' "iconImageSystem" symbols, drawn green at 18 points, as their "iconImage".
id specifiers(id self, SEL)
{
    // Reads the instance variable directly, because sending "specifiers" from inside its own
    // implementation would recurse. The lookup starts at the object's class and climbs to the
    // superclass that declares the variable.
    id list = object_getIvar(self, class_getInstanceVariable(object_getClass(self), "_specifiers"));
    const long long count = countOf(list);
    for (long long index = 0; index < count; ++index) {
        id specifier = objectAtIndex(list, index);
        id symbol = specifierProperty(specifier, "iconImageSystem");
        // Rows without a symbol dictionary keep whatever icon they have.
        if (!isNSDictionary(symbol))
            continue;
        id configuration = send<id(double, long, long)>(
            named("UIImageSymbolConfiguration"), SEL_("configurationWithPointSize:weight:scale:"), 18.0, 6L, 2L);
        id image = send<id(id, id)>(named("UIImage"), SEL_("systemImageNamed:withConfiguration:"),
            objectForKey(symbol, NSStr("name")), configuration);
        // systemImageNamed gives nothing for a symbol this system does not have. The row's
        // existing "iconImage" is then left alone.
        if (image)
            setPropertyForKey(specifier, send<id(id)>(image, SEL_("imageWithTintColor:"), color("systemGreenColor")),
                NSStr("iconImage"));
    }
    return list;
}

long tableViewStyle(id, SEL) { return kInsetGrouped; }

// No visible selection: a plain selected-background view, given once per cell (a new one for a
// reused cell would go in behind the row's glass).
void hideSelection(id cell)
{
    if (!cell || objc_getAssociatedObject(cell, &kPlainSelectionKey))
        return;
    Ref<Object> plain = adopt(send<id()>(send<id()>(named("UIView"), SEL_("alloc")), SEL_("init")));
    send<void(id)>(cell, SEL_("setSelectedBackgroundView:"), plain.get());
    objc_setAssociatedObject(cell, &kPlainSelectionKey, plain.get(), OBJC_ASSOCIATION_RETAIN_NONATOMIC);
}

id cellForRow(id self, SEL cmd, id table, id indexPath)
{
    // Set on each cell request, which takes in reloads as well. The view itself is made once, in
    // viewDidLoad, so the same one is handed over each time.
    send<void(id)>(table, SEL_("setTableHeaderView:"), send<id()>(self, SEL_("headerView")));
    id cell = sendSuper<id(id, id)>(cls(), self, cmd, table, indexPath);
    id layer = layerOf(cell);
    setMasksToBounds(layer, true);
    setContinuousCorners(layer, true);
    setBackgroundColor(cell, color("clearColor"));
    // Comes before the glass, so that the background view is already in the cell when the glass is
    // added.
    hideSelection(cell);
    giveRowGlassAt(self, table, cell, indexPath, PrismBorders::Kept);
    return cell;
}

double heightForHeader(id self, SEL, id table, long section)
{
    // Asks through a message, so a subclass that overrides the titles changes the heights too. A
    // missing or empty title gets 1 point, any other 40.
    id title = send<id(id, long)>(self, SEL_("tableView:titleForHeaderInSection:"), table, section);
    return NSStringView(title).empty() ? 1 : 40;
}

// The value a row's reset writes: the default colour for a colour row, else its "default"
// (none, which removes the key, for a row without one).
id defaultValueOf(id specifier)
{
    if (NSStringView(specifierProperty(specifier, "id")) != "colorCell")
        return specifierProperty(specifier, "default");
    id colour = NSMutableDictionaryNew();
    for (const auto& [component, value] : std::array<std::pair<const char*, double>, 4> {
             { { "red", 1.0 }, { "green", 1.0 }, { "blue", 1.0 }, { "alpha", 0.25 } } })
        setObjectForKey(colour, NSNumberWithDouble(value), NSStr(component));
    return colour;
}

// Writes the row's default, then tells the tweak once the write is synchronised.
void resetRow(id page, id key, id value)
{
    // The tweak is notified only when storing succeeded. The reload happens either way, so the
    // rows show what is really stored.
    if (storeSetting(key, value))
        postSettingsChanged();
    reloadSpecifiers(page);
}

} // namespace

id paneControllerTitle(id, SEL) { return NSStr(""); }

// The specifier is taken from the page by index path: a row scrolled out of sight has no cell.
id paneControllerSwipeActions(id self, SEL, id, id indexPath)
{
    id specifier = specifierAtIndexPath(self, indexPath);
    id key = specifierProperty(specifier, "key");
    // Without a key there is nothing to write back, so the row offers no reset.
    if (!isNSString(key))
        return nullptr;
    const Weak<Object> page(self);
    // The handler runs when the button is tapped, long after this call. It therefore owns the key
    // and the value, while the page is held weakly so that a pending action does not keep it
    // alive.
    const Ref<Object> keptKey(key);
    const Ref<Object> value(defaultValueOf(specifier));
    id action = send<id(long, id, id)>(named("UIContextualAction"), SEL_("contextualActionWithStyle:title:handler:"),
        0L, nullptr, makeThreeObjectBlock([page, keptKey, value](id, id, id completion) {
            resetRow(page.get(), keptKey.get(), value.get());
            // UIKit waits for this call before it closes the swiped row, so it must follow on each
            // path through the handler.
            callBlock(completion, true);
        }));
    setBackgroundColor(action, color("clearColor"));
    setImage(action, send<id(id)>(named("UIImage"), SEL_("systemImageNamed:"), NSStr("arrow.clockwise")));
    id configuration
        = send<id(id)>(named("UISwipeActionsConfiguration"), SEL_("configurationWithActions:"), NSArrayOf({ action }));
    // A long swipe merely reveals the button. With the default setting it would run the reset at
    // once, too easy to do by accident.
    send<void(bool)>(configuration, SEL_("setPerformsFirstActionWithFullSwipe:"), false);
    return configuration;
}

// Made on the first call and shared by the subclasses. PSListController is looked up by name, so
// its framework must be loaded before then. Leading and trailing swipes use one function, which
// gives the same reset from either side.
Class paneControllerClass()
{
    static Class made = defineClass({
        .name = "LMQController",
        .superclass = objc_getClass("PSListController"),
        .synthesized = {
            objectProperty("headerView", "UIView"),
            objectProperty("sectionTitle", "NSString"),
        },
        .methods = {
            { "viewDidLoad", viewDidLoad },
            { "viewWillAppear:", viewWillAppear },
            { "specifiers", specifiers },
            { "tableViewStyle", tableViewStyle },
            { "title", paneControllerTitle },
            { "setTitle:", setTitle },
            { "tableView:cellForRowAtIndexPath:", cellForRow },
            { "tableView:heightForHeaderInSection:", heightForHeader },
            { "tableView:leadingSwipeActionsConfigurationForRowAtIndexPath:", paneControllerSwipeActions },
            { "tableView:trailingSwipeActionsConfigurationForRowAtIndexPath:", paneControllerSwipeActions },
        },
    });
    return made;
}

} // namespace lumiqa
