/*
 * Turns a stack of navigation items into labels and buttons and places them. Setting the items
 * stores a copy, remakes the buttons for the last item and asks for a layout, which then measures
 * and positions everything. A back tap travels by message through the bar to its delegate, while a
 * right button sends its action to its own item. No list of buttons is kept: they are found by
 * class among the content view's subviews, so their order there decides their places.
 */
#include "platform/toolkit/UINavigationBar.h"

#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSString.h"
#include "platform/runtime/ClassTable.h"
#include "platform/runtime/ObjectMessages.h"
#include "platform/runtime/WeakReference.h"
#include "platform/toolkit/ControlMessages.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/TextMessages.h"
#include "platform/toolkit/UIButton.h"
#include "platform/toolkit/UIControl.h"
#include "platform/toolkit/UIFont.h"
#include "platform/toolkit/UIImage.h"
#include "platform/toolkit/UILabel.h"
#include "platform/toolkit/UINavigationItem.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/ViewMessages.h"
#include "platform/toolkit/internal/ObjectArrays.h"

#include <algorithm>
#include <vector>

namespace {

constexpr double kEdgeMargin = 8;
constexpr double kButtonSpacing = 8;
constexpr double kTitlePointSize = 17;

// The name must match an ivar row in UINavigationBarClass.
Ivar barIvar(const char* name) { return class_getInstanceVariable(UINavigationBarClass(), name); }

// The caller owns the result and must adopt or release it.
id makeView(Class cls, CGRect frame)
{
    return send<id(CGRect)>(send<id()>(cls, SEL_("alloc")), SEL_("initWithFrame:"), frame);
}

CGSize fittingSize(id view) { return sizeThatFits(view, CGSizeMake(0, 0)); }

id contentView(id bar) { return object_getIvar(bar, barIvar("_contentView")); }

// The returned references are strong and the list is separate from the view's own, so a caller can
// remove buttons while it loops. The buttons come in the order they were added: back first, then
// the right ones.
std::vector<Ref<Object>> barButtons(id bar)
{
    std::vector<Ref<Object>> buttons;
    for (const Ref<Object>& view : device::objectsOfArray(send<id()>(contentView(bar), SEL_("subviews")))) {
        // The two title labels live in the same content view and are passed over here.
        if (isKindOf(view, UIButtonBarButtonClass()))
            buttons.push_back(view);
    }
    return buttons;
}

// A new bar button, not yet in the bar: the callers finish it and then add it, so that it is
// complete when it moves into the bar's window. It is of the system type, so its title is
// drawn in the tint colour as the device draws it, not white as a custom button's.
Ref<Object> makeBarButton(id title, SEL action, id target)
{
    Ref<Object> button(send<id(long)>(UIButtonBarButtonClass(), SEL_("buttonWithType:"), long { UIButtonTypeSystem }));
    // A button left without a title tells layoutBar that it holds a custom view, whose size it
    // must keep.
    if (title)
        setTitleForState(button, title, UIControlStateNormal);
    addTarget(button, target, action, UIControlEventTouchUpInside);
    return button;
}

void makeBackButton(id bar, id previousItem)
{
    id title = titleOf(previousItem);
    // An empty title is treated like a missing one, so the button does not end up as a bare
    // chevron.
    if (!title || send<long long()>(title, SEL_("length")) == 0)
        title = NSStr("Back");
    Ref<Object> button = makeBarButton(title, SEL_("_backButtonPressed:"), bar);
    // Layout tells the back button from the right ones by this flag alone, so it is set before the
    // button joins the bar.
    object_ivarStorage<bool>(button, class_getInstanceVariable(UIButtonBarButtonClass(), "_isBackButton")) = true;
    id chevron = send<id(id)>(UIImageClass(), SEL_("systemImageNamed:"), NSStr("chevron.backward"));
    setImage(send<id()>(button, SEL_("imageView")), chevron);
    send<void(id)>(contentView(bar), SEL_("addSubview:"), button.get());
}

void makeRightButton(id bar, id item)
{
    id custom = send<id()>(item, SEL_("customView"));
    // The target is the bar button item itself, which receives _sendAction when the button is
    // tapped.
    Ref<Object> button = makeBarButton(custom ? nullptr : titleOf(item), SEL_("_sendAction"), item);
    if (custom) {
        const CGRect bounds = boundsOf(custom);
        send<void(id)>(button, SEL_("addSubview:"), custom);
        // Only the size of the custom view is kept. One of 40 x 30 placed at (5, 5) moves to the
        // button's origin, and the button becomes 40 x 30.
        setFrame(custom, CGRectMake(0, 0, bounds.size.width, bounds.size.height));
        setFrame(button, CGRectMake(0, 0, bounds.size.width, bounds.size.height));
    }
    send<void(id)>(contentView(bar), SEL_("addSubview:"), button.get());
}

// Remakes the title and bar buttons for the top item. The old buttons live on until the
// autorelease pool drains, as a tap on one may be what changed the items.
void showTopItem(id bar)
{
    for (const Ref<Object>& button : barButtons(bar)) {
        objc_autorelease(objc_retain(button.get()));
        send<void()>(button, SEL_("removeFromSuperview"));
    }
    // The last item is the top of the stack. With items A, B and C the title is C's and the back
    // button carries the title of B.
    const auto items = device::objectsOfArray(object_getIvar(bar, barIvar("_items")));
    id top = items.empty() ? nullptr : items.back().get();
    id title = top ? titleOf(top) : nullptr;
    setText(object_getIvar(bar, barIvar("_titleLabel")), title);
    setText(object_getIvar(bar, barIvar("_largeTitleLabel")), title);
    // The size is unsigned, so this test also keeps the subtraction below from wrapping round.
    if (items.size() > 1)
        makeBackButton(bar, items[items.size() - 2]);
    if (top) {
        for (const Ref<Object>& item : device::objectsOfArray(send<id()>(top, SEL_("rightBarButtonItems"))))
            makeRightButton(bar, item);
    }
    // The new buttons have no position in the bar until layoutBar runs.
    send<void()>(bar, SEL_("setNeedsLayout"));
}

// UINavigationBar

id initBarWithFrame(id self, SEL _cmd, CGRect frame)
{
    self = sendSuper<id(CGRect)>(UINavigationBarClass(), self, _cmd, frame);
    if (!self)
        return nullptr;
    // Subviews are placed in the bar's own coordinates, so the origin of the frame is dropped.
    const CGRect bounds = CGRectMake(0, 0, frame.size.width, frame.size.height);
    Ref<Object> background = adopt(makeView(UIBarBackgroundClass(), bounds));
    Ref<Object> content = adopt(makeView(UINavigationBarContentViewClass(), bounds));
    Ref<Object> title = adopt(makeView(UILabelClass(), CGRectZero));
    setTextAlignment(title, NSTextAlignmentCenter);
    setFont(title, UIFontSystem(kTitlePointSize, UIFontWeightSemibold));
    Ref<Object> largeTitle = adopt(makeView(UILabelClass(), CGRectZero));
    setFont(largeTitle, UIFontSystem(kLargeTitlePointSize, UIFontWeightBold));
    object_setIvar(self, barIvar("_background"), background);
    object_setIvar(self, barIvar("_contentView"), content);
    object_setIvar(self, barIvar("_titleLabel"), title);
    object_setIvar(self, barIvar("_largeTitleLabel"), largeTitle);
    // The background goes in first so that it lies beneath the content view.
    send<void(id)>(self, SEL_("addSubview:"), background.get());
    send<void(id)>(self, SEL_("addSubview:"), content.get());
    send<void(id)>(content, SEL_("addSubview:"), title.get());
    send<void(id)>(content, SEL_("addSubview:"), largeTitle.get());
    return self;
}

id items(id self, SEL)
{
    id stored = object_getIvar(self, barIvar("_items"));
    // Callers get an empty array, not null, before any items are set.
    return stored ? stored : device::arrayOfObjects({});
}

void setItems(id self, SEL, id items, bool)
{
    // object_setIvar takes its own reference, so the one that copy returned is given to the
    // autorelease pool.
    object_setIvar(self, barIvar("_items"), items ? objc_autorelease(send<id()>(items, SEL_("copy"))) : nullptr);
    showTopItem(self);
}

id topItem(id self, SEL)
{
    // Read through the items message, so an override of items also decides the top and back items.
    const auto all = device::objectsOfArray(send<id()>(self, SEL_("items")));
    return all.empty() ? nullptr : all.back().get();
}

id backItem(id self, SEL)
{
    const auto all = device::objectsOfArray(send<id()>(self, SEL_("items")));
    return all.size() < 2 ? nullptr : all[all.size() - 2].get();
}

id delegate(id self, SEL) { return weakReferenceTarget(object_getIvar(self, barIvar("_delegate"))); }
void setDelegate(id self, SEL, id delegate)
{
    // The ivar owns a small weak-reference object and not the delegate, so the bar does not keep
    // its controller alive. The temporary that makeWeakReference returns lasts until the end of
    // this statement, long enough for the ivar to take its reference.
    object_setIvar(self, barIvar("_delegate"), delegate ? makeWeakReference(delegate).get() : nullptr);
}

void triggerBackButton(id self, SEL)
{
    id controller = send<id()>(self, SEL_("delegate"));
    // A delegate need not be a navigation controller; one that cannot pop is left alone and the
    // tap has no effect.
    if (controller && respondsTo(controller, SEL_("popViewControllerAnimated:")))
        popViewController(controller, true);
}

// Going through the message gives taps and direct calls of _accessibility_triggerBackButton one
// path, including any override of it.
void backButtonPressed(id self, SEL, id) { send<void()>(self, SEL_("_accessibility_triggerBackButton")); }

bool prefersLargeTitles(id self, SEL) { return object_ivarStorage<bool>(self, barIvar("_prefersLargeTitles")); }
void setPrefersLargeTitles(id self, SEL, bool prefers)
{
    object_ivarStorage<bool>(self, barIvar("_prefersLargeTitles")) = prefers;
    // The flag changes which title label is shown and where, which only a layout applies.
    send<void()>(self, SEL_("setNeedsLayout"));
}

// The top item asks for the large title always, or by default when the bar prefers them.
bool showsLargeTitle(id self)
{
    id top = send<id()>(self, SEL_("topItem"));
    if (!top)
        return false;
    const long mode = send<long()>(top, SEL_("largeTitleDisplayMode"));
    return mode == UINavigationItemLargeTitleDisplayModeAlways
        || (mode == UINavigationItemLargeTitleDisplayModeAutomatic && send<bool()>(self, SEL_("prefersLargeTitles")));
}

CGSize sizeThatFits(id self, SEL, CGSize fitting)
{
    // The offered height is ignored, and a width of 0 falls back to the bar's present width. The
    // height follows the same test as layoutBar, so a bar sized by this answer has room for the
    // large title when it is shown.
    const double height = kNavigationBarHeight + (showsLargeTitle(self) ? kNavigationBarLargeTitleHeight : 0);
    return CGSizeMake(fitting.width > 0 ? fitting.width : boundsOf(self).size.width, height);
}

void layoutBar(id self, SEL _cmd)
{
    sendSuper<void()>(UINavigationBarClass(), self, _cmd);
    const CGRect bounds = boundsOf(self);
    setFrame(object_getIvar(self, barIvar("_background")), bounds);
    setFrame(contentView(self), bounds);
    // The buttons and the small title share the bar's top row; a large title has the area below.
    const double height = kNavigationBarHeight;
    const bool large = showsLargeTitle(self);
    id largeTitle = object_getIvar(self, barIvar("_largeTitleLabel"));
    // Of the two title labels one is hidden and the other shown, by this line and its counterpart
    // for the small title below.
    send<void(bool)>(largeTitle, SEL_("setHidden:"), !large);
    setFrame(largeTitle,
        large ? CGRectMake(kNavigationBarTitleMargin, kNavigationBarHeight,
            std::max(0.0, bounds.size.width - 2 * kNavigationBarTitleMargin), kNavigationBarLargeTitleHeight)
              : CGRectZero);
    // Centres a view of the given size vertically in the top row, whatever the full height of the
    // bar.
    auto centred
        = [&](double x, CGSize size) { return CGRectMake(x, (height - size.height) / 2, size.width, size.height); };
    // left and right bound the space still free and close in as buttons are placed. In a bar 320
    // wide, right buttons of widths 40 and 30 land at x 272 and 234, leaving right at 226, so the
    // first right item sits outermost.
    double left = kEdgeMargin;
    double right = bounds.size.width - kEdgeMargin;
    for (const Ref<Object>& button : barButtons(self)) {
        const bool back = send<bool()>(button, SEL_("isBackButton"));
        // A button without a title holds a custom view and keeps that view's size; the back
        // button takes the whole row's height, as its touch target does on the device.
        CGSize size = back || currentTitleOf(button) ? fittingSize(button) : boundsOf(button).size;
        if (back)
            size.height = height;
        if (back) {
            setFrame(button, centred(left, size));
            left += size.width + kButtonSpacing;
        } else {
            right -= size.width;
            setFrame(button, centred(right, size));
            right -= kButtonSpacing;
        }
    }
    id title = object_getIvar(self, barIvar("_titleLabel"));
    send<void(bool)>(title, SEL_("setHidden:"), large);
    const CGSize titleSize = fittingSize(title);
    // Centred in the bar, unless the buttons leave less room on one side.
    const double width = std::min(titleSize.width, std::max(0.0, right - left));
    // With a bar 320 wide, left 108, right 312 and a title 150 wide, the centred x of 85 would run
    // under the back button, so it becomes 108. The inner max keeps the upper bound from falling
    // below left, which std::clamp requires.
    const double x = std::clamp((bounds.size.width - width) / 2, left, std::max(left, right - width));
    setFrame(title, centred(x, CGSizeMake(width, titleSize.height)));
}

// _UIButtonBarButton

bool isBackButton(id self, SEL)
{
    return object_ivarStorage<bool>(self, class_getInstanceVariable(UIButtonBarButtonClass(), "_isBackButton"));
}

// The private classes answer layoutSubviews and didMoveToWindow themselves (so that each can
// be hooked on its own) and do what their superclass does.
template<Class (*Own)()>
void asSuperclassDoes(id self, SEL _cmd)
{
    // The superclass is found from the class the method was installed on, not from the class of
    // self. Starting from self's class would make a further subclass call this same method without
    // end.
    sendSuper<void()>(Own(), self, _cmd);
}

} // namespace

Class UINavigationBarClass()
{
    static Class cls = defineClass({
        .name = "UINavigationBar",
        .superclass = UIViewClass(),
        .ivars = {
            objectIvar("_items"),
            objectIvar("_background"),
            objectIvar("_contentView"),
            objectIvar("_titleLabel"),
            objectIvar("_largeTitleLabel"),
            objectIvar("_delegate"),
            scalarIvar<bool>("_prefersLargeTitles"),
        },
        .methods = {
            { "initWithFrame:", initBarWithFrame },
            { "items", items },
            { "setItems:animated:", setItems },
            { "topItem", topItem },
            { "backItem", backItem },
            { "delegate", delegate },
            { "setDelegate:", setDelegate },
            { "_accessibility_triggerBackButton", triggerBackButton },
            { "_backButtonPressed:", backButtonPressed },
            { "layoutSubviews", layoutBar },
            { "sizeThatFits:", sizeThatFits },
            { "prefersLargeTitles", prefersLargeTitles },
            { "setPrefersLargeTitles:", setPrefersLargeTitles },
        },
    });
    return cls;
}

Class UIBarBackgroundClass()
{
    // Naming the class function as a template argument only takes its address, so this static's
    // initialiser does not call itself.
    static Class cls = defineClass({
        .name = "_UIBarBackground",
        .superclass = UIViewClass(),
        .methods = {
            { "layoutSubviews", asSuperclassDoes<UIBarBackgroundClass> },
            { "didMoveToWindow", asSuperclassDoes<UIBarBackgroundClass> },
        },
    });
    return cls;
}

Class UINavigationBarContentViewClass()
{
    static Class cls = defineClass({
        .name = "_UINavigationBarContentView",
        .superclass = UIViewClass(),
    });
    return cls;
}

Class UIButtonBarButtonClass()
{
    // The flag belongs to this subclass, so barButtons must return only buttons of this kind
    // before layoutBar asks for isBackButton.
    static Class cls = defineClass({
        .name = "_UIButtonBarButton",
        .superclass = UIButtonClass(),
        .ivars = { scalarIvar<bool>("_isBackButton") },
        .methods = {
            { "isBackButton", isBackButton },
            { "layoutSubviews", asSuperclassDoes<UIButtonBarButtonClass> },
            { "didMoveToWindow", asSuperclassDoes<UIButtonBarButtonClass> },
        },
    });
    return cls;
}
