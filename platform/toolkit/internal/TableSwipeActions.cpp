#include "platform/toolkit/internal/TableSwipeActions.h"

#include "platform/foundation/Block.h"
#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/NSArray.h"
#include "platform/runtime/ClassTable.h"
#include "platform/runtime/ObjectMessages.h"
#include "platform/toolkit/ColorMessages.h"
#include "platform/toolkit/ControlMessages.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/UIButton.h"
#include "platform/toolkit/UIContextualAction.h"
#include "platform/toolkit/UIControl.h"
#include "platform/toolkit/UISwipeActionButton.h"
#include "platform/toolkit/UITableView.h"
#include "platform/toolkit/UITableViewCell.h"
#include "platform/toolkit/ViewMessages.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

enum class TouchRole { None, Pending, Swiping, Closing };

struct SwipeTrackerObject : Object {
    // The touch now down.
    TouchRole role { TouchRole::None };
    CGPoint start {};
    Ref<Object> touchedCell;
    // The open row, if any: its cell, the configuration shown, one button per action.
    Ref<Object> cell;
    Ref<Object> configuration;
    std::vector<Ref<Object>> buttons;
    bool leading { false };
    double offset { 0 }; // the content's slide: positive to the right
    // Counts the rows closed, so that a late completion closes no row opened after its own.
    unsigned long closings { 0 };
};

SwipeTrackerObject* asTracker(id object) { return static_cast<SwipeTrackerObject*>(object); }

void closeRow(SwipeTrackerObject* tracker)
{
    if (!tracker->cell)
        return;
    ++tracker->closings;
    Ref<Object> cell = tracker->cell;
    std::vector<Ref<Object>> buttons = std::move(tracker->buttons);
    tracker->buttons.clear();
    tracker->cell = nullptr;
    tracker->configuration = nullptr;
    tracker->offset = 0;
    for (const Ref<Object>& button : buttons)
        send<void()>(button, SEL_("removeFromSuperview"));
    UITableViewCellSetSwipeOffset(cell, 0);
}

double cellWidth(const SwipeTrackerObject* tracker) { return send<CGRect()>(tracker->cell, SEL_("bounds")).size.width; }

double buttonsWidth(const SwipeTrackerObject* tracker)
{
    return kSwipeActionButtonWidth * static_cast<double>(tracker->buttons.size());
}

// The buttons fill the strip the content uncovers, the first action's at the row's edge.
// Short of the buttons' full width they share the strip in proportion; past it the first
// button takes the rest.
void placeButtons(SwipeTrackerObject* tracker)
{
    if (!tracker->cell)
        return;
    const CGRect bounds = send<CGRect()>(tracker->cell, SEL_("bounds"));
    const double strip = std::fabs(tracker->offset);
    const double full = buttonsWidth(tracker);
    const double scale = full > 0 && strip < full ? strip / full : 1;
    double edge = 0; // the distance from the row's edge covered so far
    for (size_t index = 0; index < tracker->buttons.size(); ++index) {
        double width = kSwipeActionButtonWidth * scale;
        if (index == 0 && strip > full)
            width += strip - full;
        const double x = tracker->leading ? edge : bounds.size.width - edge - width;
        send<void(CGRect)>(tracker->buttons[index], SEL_("setFrame:"), CGRectMake(x, 0, width, bounds.size.height));
        send<void()>(tracker->buttons[index], SEL_("layoutIfNeeded"));
        edge += width;
    }
}

void slideTo(SwipeTrackerObject* tracker, double offset)
{
    tracker->offset = offset;
    UITableViewCellSetSwipeOffset(tracker->cell, offset);
    placeButtons(tracker);
}

Ref<Object> makeButton(id tracker, id action)
{
    Ref<Object> button = adopt(
        send<id(CGRect)>(send<id()>(UISwipeActionButtonClass(), SEL_("alloc")), SEL_("initWithFrame:"), CGRectZero));
    if (id title = titleOf(action))
        setTitleForState(button, title, UIControlStateNormal);
    if (id image = imageOf(action))
        setImageForState(button, image, UIControlStateNormal);
    send<void(id)>(button, SEL_("setTintColor:"), whiteColor());
    addTarget(button, tracker, SEL_("swipeActionButtonTapped:"), UIControlEventTouchUpInside);
    return button;
}

// Opens `cell` with the configuration the delegate gives for that edge; false when it gives
// none or one without actions.
bool openRow(id table, SwipeTrackerObject* tracker, id cell, bool leading)
{
    id delegate = send<id()>(table, SEL_("delegate"));
    SEL question = leading ? SEL_("tableView:leadingSwipeActionsConfigurationForRowAtIndexPath:")
                           : SEL_("tableView:trailingSwipeActionsConfigurationForRowAtIndexPath:");
    id indexPath = send<id(id)>(table, SEL_("indexPathForCell:"), cell);
    if (!delegate || !indexPath || !respondsTo(delegate, question))
        return false;
    id configuration = send<id(id, id)>(delegate, question, table, indexPath);
    id actions = configuration ? send<id()>(configuration, SEL_("actions")) : nullptr;
    const long long count = actions ? countOf(actions) : 0;
    if (count == 0)
        return false;
    tracker->cell = cell;
    tracker->configuration = configuration;
    tracker->leading = leading;
    for (long long index = 0; index < count; ++index) {
        id action = objectAtIndex(actions, index);
        Ref<Object> button = makeButton(tracker, action);
        send<void(id)>(cell, SEL_("addSubview:"), button.get());
        // The one way an action's colour reaches its button, sent once the button is in the
        // row, so that a replaced setter sees it and can find the row's table and page.
        send<void(id)>(button, SEL_("setBackgroundColor:"), backgroundColorOf(action));
        tracker->buttons.push_back(button);
    }
    return true;
}

// Runs the action at `index` of the open row, shown by `button`. Its completion closes the
// row, once; without a handler the row closes at once.
void perform(SwipeTrackerObject* tracker, size_t index)
{
    Ref<Object> action(
        objectAtIndex(send<id()>(tracker->configuration, SEL_("actions")), static_cast<long long>(index)));
    Ref<Object> button = tracker->buttons[index];
    id handler = UIContextualActionHandler(action);
    if (!handler) {
        closeRow(tracker);
        return;
    }
    Weak<Object> weakTracker(tracker);
    const unsigned long closings = tracker->closings;
    id completion = makeBlock([weakTracker, closings](bool) {
        auto* alive = asTracker(weakTracker.get());
        if (alive && alive->closings == closings)
            closeRow(alive);
    });
    callThreeObjectBlock(handler, action, button, completion);
}

void swipeActionButtonTapped(id self, SEL, id button)
{
    auto* tracker = asTracker(self);
    auto found = std::find_if(tracker->buttons.begin(), tracker->buttons.end(),
        [button](const Ref<Object>& each) { return each.get() == button; });
    if (found != tracker->buttons.end())
        perform(tracker, static_cast<size_t>(found - tracker->buttons.begin()));
}

// Where the content rests when the finger lets go: the first action runs after a full
// swipe the configuration allows; otherwise the row opens when the buttons were at least
// half shown, and closes when not.
void settle(SwipeTrackerObject* tracker)
{
    const double width = cellWidth(tracker);
    const double shown = std::fabs(tracker->offset);
    const double sign = tracker->leading ? 1 : -1;
    if (send<bool()>(tracker->configuration, SEL_("performsFirstActionWithFullSwipe"))
        && shown >= kFullSwipeFraction * width) {
        slideTo(tracker, sign * width);
        perform(tracker, 0);
    } else if (shown >= buttonsWidth(tracker) / 2) {
        slideTo(tracker, sign * buttonsWidth(tracker));
    } else {
        closeRow(tracker);
    }
}

Class trackerClass()
{
    static Class cls = defineClass({
        .name = "_UITableSwipeTracker",
        .superclass = objc_getClass("NSObject"),
        .methods = {
            { "swipeActionButtonTapped:", swipeActionButtonTapped },
        },
        .native = nativeLayoutOf<SwipeTrackerObject>(),
    });
    return cls;
}

Ivar trackerIvar()
{
    static Ivar found = class_getInstanceVariable(UITableViewClass(), "_swipeActions");
    return found;
}

// The table's tracker; made when `make` says so, else none until the first touch.
SwipeTrackerObject* trackerOf(id table, bool make = false)
{
    id tracker = object_getIvar(table, trackerIvar());
    if (!tracker && make) {
        Ref<Object> made = adopt(class_createInstance(trackerClass()));
        object_setIvar(table, trackerIvar(), made.get());
        tracker = made.get();
    }
    return asTracker(tracker);
}

} // namespace

namespace device {

bool tableSwipeTouchBegan(id table, id cell, CGPoint point)
{
    SwipeTrackerObject* tracker = trackerOf(table, true);
    tracker->touchedCell = cell;
    tracker->start = point;
    if (tracker->cell) {
        closeRow(tracker);
        tracker->role = TouchRole::Closing;
        return true;
    }
    tracker->role = cell ? TouchRole::Pending : TouchRole::None;
    return false;
}

bool tableSwipeTouchMoved(id table, CGPoint point)
{
    SwipeTrackerObject* tracker = trackerOf(table);
    if (!tracker || tracker->role == TouchRole::None)
        return false;
    const double dx = point.x - tracker->start.x;
    if (tracker->role == TouchRole::Pending) {
        if (std::fabs(dx) < kSwipeStartDistance || std::fabs(dx) <= std::fabs(point.y - tracker->start.y))
            return false;
        tracker->role = TouchRole::Swiping;
        openRow(table, tracker, tracker->touchedCell, dx > 0);
    }
    if (tracker->role == TouchRole::Swiping && tracker->cell) {
        // The content follows the finger on the opened edge only, at most across the row
        // with a full swipe and across the buttons without one.
        const double limit = send<bool()>(tracker->configuration, SEL_("performsFirstActionWithFullSwipe"))
            ? cellWidth(tracker)
            : buttonsWidth(tracker);
        slideTo(tracker, tracker->leading ? std::clamp(dx, 0.0, limit) : std::clamp(dx, -limit, 0.0));
    }
    return true;
}

void tableSwipeTouchEnded(id table, bool cancelled)
{
    SwipeTrackerObject* tracker = trackerOf(table);
    if (!tracker)
        return;
    const bool swiping = tracker->role == TouchRole::Swiping;
    tracker->role = TouchRole::None;
    tracker->touchedCell = nullptr;
    if (!swiping || !tracker->cell)
        return;
    if (cancelled)
        closeRow(tracker);
    else
        settle(tracker);
}

void closeTableSwipeActions(id table)
{
    if (SwipeTrackerObject* tracker = trackerOf(table))
        closeRow(tracker);
}

void layoutTableSwipeActions(id table)
{
    SwipeTrackerObject* tracker = trackerOf(table);
    if (tracker && tracker->cell)
        placeButtons(tracker);
}

} // namespace device
