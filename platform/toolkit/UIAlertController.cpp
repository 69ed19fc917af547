/*
 * Builds an alert's panel from its stored title, message, text fields and actions, and answers
 * taps on its buttons. A change to any of these is stored and followed by layOutContents, which
 * does nothing until the view is loaded; loadView then builds the panel for the first time. Each
 * layout throws the old panel away and makes labels and buttons afresh, but reuses the text
 * fields. A button carries its action's index as its tag, which ties a tap back to the action
 * list.
 */
#include "platform/toolkit/UIAlertController.h"

#include "platform/foundation/Block.h"
#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSArray.h"
#include "platform/foundation/NSString.h"
#include "platform/foundation/SystemLog.h"
#include "platform/runtime/ClassTable.h"
#include "platform/runtime/LookedUpOnce.h"
#include "platform/toolkit/ColorMessages.h"
#include "platform/toolkit/ControlMessages.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/TextMessages.h"
#include "platform/toolkit/UIAlertAction.h"
#include "platform/toolkit/UIButton.h"
#include "platform/toolkit/UIColor.h"
#include "platform/toolkit/UIControl.h"
#include "platform/toolkit/UIFont.h"
#include "platform/toolkit/UILabel.h"
#include "platform/toolkit/UIScreen.h"
#include "platform/toolkit/UITextField.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/UIViewController.h"
#include "platform/toolkit/ViewMessages.h"
#include "platform/toolkit/internal/ObjectArrays.h"

#include <algorithm>
#include <vector>

namespace {

struct AlertIvars {
    Ivar message = class_getInstanceVariable(UIAlertControllerClass(), "_message");
    Ivar style = class_getInstanceVariable(UIAlertControllerClass(), "_preferredStyle");
    Ivar actions = class_getInstanceVariable(UIAlertControllerClass(), "_actions");
    Ivar textFields = class_getInstanceVariable(UIAlertControllerClass(), "_textFields");
    Ivar preferred = class_getInstanceVariable(UIAlertControllerClass(), "_preferredAction");
};

const AlertIvars& ivars() { return lookedUpOnce<AlertIvars>(); }

// The mutable array in `ivar`, made on first need.
id mutableList(id self, Ivar ivar)
{
    id list = object_getIvar(self, ivar);
    if (!list) {
        list = NSMutableArrayNew();
        object_setIvar(self, ivar, list);
    }
    return list;
}

// Hands out a copy, so callers cannot change the alert's own list; with nothing added yet it is an
// empty array, not null.
id copiedList(id self, Ivar ivar)
{
    id list = object_getIvar(self, ivar);
    return list ? objc_autorelease(send<id()>(list, SEL_("copy"))) : device::arrayOfObjects({});
}

id made(Class cls, CGRect frame)
{
    return objc_autorelease(send<id(CGRect)>(send<id()>(cls, SEL_("alloc")), SEL_("initWithFrame:"), frame));
}

// A text of the panel: centred, on as many lines as it needs.
id textLabel(id text, double pointSize, double weight)
{
    id label = made(UILabelClass(), CGRectZero);
    setText(label, text);
    setFont(label, UIFontSystem(pointSize, weight));
    setTextAlignment(label, long { NSTextAlignmentCenter });
    setNumberOfLines(label, 0L);
    return label;
}

id actionButton(id self, id action, long index)
{
    id button = buttonWithType(long { UIButtonTypeSystem });
    setTitleForState(button, titleOf(action), 0UL);
    const long style = send<long()>(action, SEL_("style"));
    const bool preferred = object_getIvar(self, ivars().preferred) == action;
    setFont(titleLabelOf(button),
        UIFontSystem(kAlertButtonPointSize,
            style == UIAlertActionStyleCancel || preferred ? UIFontWeightSemibold : UIFontWeightRegular));
    if (style == UIAlertActionStyleDestructive)
        send<void(id)>(button, SEL_("setTintColor:"), systemRedColor());
    // actionButtonTapped uses this tag to find the action, so it must equal the action's place in
    // the list.
    setTag(button, index);
    setEnabled(button, isEnabled(action));
    addTarget(button, self, SEL_("_actionButtonTapped:"), static_cast<unsigned long>(UIControlEventTouchUpInside));
    return button;
}

// A hairline between the panel's parts.
void addSeparator(id panel, CGRect frame)
{
    id line = made(UIViewClass(), frame);
    send<void(id)>(line, SEL_("setBackgroundColor:"), send<id()>(UIColorClass(), SEL_("separatorColor")));
    send<void(id)>(panel, SEL_("addSubview:"), line);
}

double hairline()
{
    // One pixel in points: a scale of 3 gives 1/3, and a scale of zero or less falls back to 1
    // point instead of dividing by it.
    const double scale = scaleOf(mainScreen());
    return 1 / (scale > 0 ? scale : 1);
}

// Two actions stand side by side when each title fits its half of the panel, else every action
// has a row of its own.
bool sideBySide(const std::vector<Ref<Object>>& buttons)
{
    if (buttons.size() != 2)
        return false;
    // Half the panel less a margin on both sides. One title too wide is enough to stack the
    // buttons.
    const double room = kAlertWidth / 2 - 2 * kAlertContentMargin;
    return std::all_of(buttons.begin(), buttons.end(),
        [&](const Ref<Object>& button) { return sizeThatFits(titleLabelOf(button), CGSizeZero).width <= room; });
}

// Lays the panel out again in the loaded view: title and message, the text fields, then the
// buttons under a hairline; the panel centred for an alert, above the bottom of the safe area for
// an action sheet.
void layOutContents(id self)
{
    id view = viewIfLoadedOf(self);
    if (!view)
        return;
    // The vector holds its own references, so taking views out does not disturb the loop.
    for (const Ref<Object>& old : device::objectsOfArray(send<id()>(view, SEL_("subviews"))))
        send<void()>(old, SEL_("removeFromSuperview"));

    id panel = made(UIAlertControllerViewClass(), CGRectZero);
    const double textWidth = kAlertWidth - 2 * kAlertContentMargin;
    // y is the running top edge of the next part, and at the end the height of the whole panel.
    double y = kAlertTextInset;
    auto addText = [&](id label) {
        // Width fixed, height left open, so the label reports how tall its wrapped text is.
        const double height = sizeThatFits(label, CGSizeMake(textWidth, 0)).height;
        send<void(CGRect)>(label, SEL_("setFrame:"), CGRectMake(kAlertContentMargin, y, textWidth, height));
        send<void(id)>(panel, SEL_("addSubview:"), label);
        y += height + kAlertTextSpacing;
    };
    if (id title = titleOf(self))
        addText(textLabel(title, kAlertTitlePointSize, UIFontWeightSemibold));
    if (id message = object_getIvar(self, ivars().message))
        addText(textLabel(message, kAlertMessagePointSize, UIFontWeightRegular));
    // Swaps the spacing under the last text for the inset: with inset I, spacing S and one label
    // 20 high, y goes from I + 20 + S to 2I + 20.
    y += kAlertTextInset - kAlertTextSpacing;
    // The same field objects go into each new panel, so what was typed in them survives a layout.
    for (const Ref<Object>& field : device::objectsOfArray(object_getIvar(self, ivars().textFields))) {
        send<void(CGRect)>(field, SEL_("setFrame:"), CGRectMake(kAlertContentMargin, y, textWidth, kAlertFieldHeight));
        send<void(id)>(panel, SEL_("addSubview:"), field.get());
        y += kAlertFieldHeight + kAlertTextSpacing;
    }

    std::vector<Ref<Object>> buttons;
    long index = 0;
    for (const Ref<Object>& action : device::objectsOfArray(object_getIvar(self, ivars().actions)))
        buttons.emplace_back(actionButton(self, action.get(), index++));
    const double line = hairline();
    if (sideBySide(buttons)) {
        addSeparator(panel, CGRectMake(0, y, kAlertWidth, line));
        addSeparator(panel, CGRectMake(kAlertWidth / 2, y, line, kAlertButtonHeight));
        for (size_t i = 0; i < buttons.size(); ++i) {
            send<void(CGRect)>(buttons[i], SEL_("setFrame:"),
                CGRectMake(static_cast<double>(i) * kAlertWidth / 2, y, kAlertWidth / 2, kAlertButtonHeight));
            send<void(id)>(panel, SEL_("addSubview:"), buttons[i].get());
        }
        y += kAlertButtonHeight;
    } else {
        // Each row gets its own line on top; without actions nothing is added and y stays.
        for (const Ref<Object>& button : buttons) {
            addSeparator(panel, CGRectMake(0, y, kAlertWidth, line));
            send<void(CGRect)>(button, SEL_("setFrame:"), CGRectMake(0, y, kAlertWidth, kAlertButtonHeight));
            send<void(id)>(panel, SEL_("addSubview:"), button.get());
            y += kAlertButtonHeight;
        }
    }

    const CGRect bounds = send<CGRect()>(view, SEL_("bounds"));
    const bool sheet = object_ivarStorage<long>(self, ivars().style) == UIAlertControllerStyleActionSheet;
    const double bottomInset = safeAreaInsetsOf(mainScreen()).bottom;
    // Only now is the panel's height y known. In a view 800 high, a panel of 200 sits at (800 -
    // 200) / 2 = 300 as an alert; as a sheet with a bottom inset of 34 it sits at 566 less the
    // sheet gap.
    const double top = sheet ? bounds.size.height - bottomInset - kAlertSheetGap - y : (bounds.size.height - y) / 2;
    send<void(CGRect)>(
        panel, SEL_("setFrame:"), CGRectMake((bounds.size.width - kAlertWidth) / 2, top, kAlertWidth, y));
    id layer = send<id()>(panel, SEL_("layer"));
    send<void(double)>(layer, SEL_("setCornerRadius:"), kAlertCornerRadius);
    send<void(id)>(layer, SEL_("setCornerCurve:"), NSStr("continuous"));
    send<void(bool)>(layer, SEL_("setMasksToBounds:"), true);
    send<void(id)>(view, SEL_("addSubview:"), panel);
}

id alertController(id cls, SEL, id title, id message, long style)
{
    id alert = objc_autorelease(send<id()>(send<id()>(cls, SEL_("alloc")), SEL_("init")));
    // Title and message go in as messages, so a replaced setter sees them; while no view is
    // loaded, neither lays anything out.
    setTitle(alert, title);
    send<void(id)>(alert, SEL_("setMessage:"), message);
    // Written straight to the ivar, as the class defines a getter but no setter for the style. It
    // must be in place before fields are added or the view is laid out.
    object_ivarStorage<long>(alert, ivars().style) = style;
    return alert;
}

void loadView(id self, SEL _cmd)
{
    // The superclass goes first because layOutContents needs a loaded view.
    sendSuper<void()>(UIAlertControllerClass(), self, _cmd);
    layOutContents(self);
}

void setTitle(id self, SEL _cmd, id title)
{
    sendSuper<void(id)>(UIAlertControllerClass(), self, _cmd, title);
    layOutContents(self);
}

id message(id self, SEL) { return object_getIvar(self, ivars().message); }
void setMessage(id self, SEL, id message)
{
    Ref<Object> copied = adopt(send<id()>(message, SEL_("copy")));
    object_setIvar(self, ivars().message, copied.get());
    layOutContents(self);
}

long preferredStyle(id self, SEL) { return object_ivarStorage<long>(self, ivars().style); }

void addAction(id self, SEL, id action)
{
    if (!action)
        return;
    addObject(mutableList(self, ivars().actions), action);
    layOutContents(self);
}

id actions(id self, SEL) { return copiedList(self, ivars().actions); }

id preferredAction(id self, SEL) { return object_getIvar(self, ivars().preferred); }
void setPreferredAction(id self, SEL, id action)
{
    id actions = object_getIvar(self, ivars().actions);
    // Null passes and clears the preference; an action not yet added is refused and the old
    // preference stays.
    if (action && !send<bool(id)>(actions, SEL_("containsObject:"), action)) {
        device::systemLog("UIAlertController: the preferred action must be one of the alert's actions");
        return;
    }
    object_setIvar(self, ivars().preferred, action);
}

void addTextField(id self, SEL, id configuration)
{
    requireBlockShape(configuration, BlockShape::WithObject);
    // Refused before the field is made, so the configuration block never runs for an action sheet.
    if (object_ivarStorage<long>(self, ivars().style) != UIAlertControllerStyleAlert) {
        device::systemLog("UIAlertController: text fields can only be added to an alert");
        return;
    }
    id field = made(UITextFieldClass(), CGRectZero);
    // Listed before the block runs, so the block can already find it in textFields; laid out
    // after, so that its settings are in place.
    addObject(mutableList(self, ivars().textFields), field);
    callObjectBlock(configuration, field);
    layOutContents(self);
}

id textFields(id self, SEL) { return copiedList(self, ivars().textFields); }

// The button of the action at the button's tag: an enabled action dismisses the alert, then
// its handler runs with it.
void actionButtonTapped(id self, SEL, id button)
{
    const std::vector<Ref<Object>> all = device::objectsOfArray(object_getIvar(self, ivars().actions));
    const long index = tagOf(button);
    // The tag is an ordinary view property that may hold any number, so it is checked before it
    // serves as an index.
    if (index < 0 || static_cast<size_t>(index) >= all.size())
        return;
    const Ref<Object>& action = all[static_cast<size_t>(index)];
    // Asked again here because the action may have been disabled after its button was made.
    if (!isEnabled(action))
        return;
    const Ref<Object> handler(UIAlertActionHandler(action));
    // The block owns the action and the handler, so both last until dismissal has finished, even
    // if the alert is gone by then.
    id afterDismissal = makeBlock([action, handler] { callObjectBlock(handler.get(), action.get()); });
    dismissViewController(self, true, afterDismissal);
}

} // namespace

Class UIAlertControllerViewClass()
{
    static Class cls = defineClass({
        .name = "_UIAlertControllerView",
        .superclass = UIViewClass(),
    });
    return cls;
}

Class UIAlertControllerClass()
{
    static Class cls = [] {
        // Registers the panel's class too, so it can be found by name before any alert is shown.
        UIAlertControllerViewClass();
        return defineClass({
            .name = "UIAlertController",
            .superclass = UIViewControllerClass(),
            .ivars = { objectIvar("_message"), objectIvar("_actions"), objectIvar("_textFields"),
                objectIvar("_preferredAction"), scalarIvar<long>("_preferredStyle") },
            .methods = {
                { "loadView", loadView },
                { "setTitle:", setTitle },
                { "message", message },
                { "setMessage:", setMessage },
                { "preferredStyle", preferredStyle },
                { "addAction:", addAction },
                { "actions", actions },
                { "preferredAction", preferredAction },
                { "setPreferredAction:", setPreferredAction },
                { "addTextFieldWithConfigurationHandler:", addTextField },
                { "textFields", textFields },
                { "_actionButtonTapped:", actionButtonTapped },
            },
            .classMethods = { { "alertControllerWithTitle:message:preferredStyle:", alertController } },
        });
    }();
    return cls;
}
