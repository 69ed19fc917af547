#include "sim/session/HostActions.h"

#include "platform/foundation/NSString.h"
#include "platform/foundation/RunLoop.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/ObjectMessages.h"
#include "platform/runtime/Runtime.h"
#include "platform/toolkit/ControlMessages.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/TextMessages.h"
#include "platform/toolkit/TouchSimulation.h"
#include "platform/toolkit/UIControl.h"
#include "platform/toolkit/ViewMessages.h"

#include <algorithm>

namespace sim {

namespace {

// A finger moves in frames of the screen's refresh, and a long press is held this long (past
// the recogniser's half second).
constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kDragFrames = 10;
constexpr double kPressSeconds = 0.8;
// A swipe crosses this share of the row: past the reveal threshold, short of a full swipe.
constexpr double kSwipeShare = 0.4;
// How far inside the row's free area a swipe's finger goes down.
constexpr double kSwipeInset = 12;

// The class is looked up by name at run time; a null object or a class that is not registered
// gives false.
bool isKind(id object, const char* className)
{
    Class cls = objc_getClass(className);
    return object && cls && object_isKindOfClass(object, cls);
}

bool answers(id object, const char* selector) { return object && respondsTo(object, sel_registerName(selector)); }

// Why a touch could not even begin at `place`.
TargetError notBegun(const char* what, const TouchPlace& place)
{
    if (device::touchIsDown())
        return TargetError(std::string("a finger is still down in this process, so the ") + what + " at "
            + place.description + " cannot begin");
    return TargetError(std::string("nothing took the ") + what + " at " + place.description);
}

void touch(const TouchPlace& place, CGPoint point, device::TouchPhase phase)
{
    if (phase == device::TouchPhase::Began && device::touchIsDown())
        throw notBegun("touch", place);
    if (!device::simulateTouch(place.window, point, phase))
        throw TargetError("nothing took the touch at " + place.description);
}

// A view that takes touches itself gets them only where no other view lies over it (and only
// where it has a size): a touch at its place that would go elsewhere is refused, not sent.
void checkReachable(const TargetFinder& finder, const TouchPlace& place)
{
    if (!place.view || !isUserInteractionEnabled(place.view))
        return; // a label and the like: the touch goes to what lies under it
    id hit = hitTest(place.window, place.point, nullptr);
    if (hit && (hit == place.view || isDescendantOfView(hit, place.view)))
        return;
    const CGRect frame = TargetFinder::frameInWindow(place.view);
    if (frame.size.width <= 0 || frame.size.height <= 0)
        throw TargetError("no touch reaches " + place.description + ": it has no size on the screen");
    throw TargetError("no touch reaches " + place.description + ": a touch there goes to "
        + (hit ? finder.placeOf(hit).description : std::string("nothing")));
}

// What a touch that nothing took is refused with: the toolkit sent it, but no view handled
// it and no recogniser recognised it, so it did nothing.
void checkTaken(const char* what, const TouchPlace& place)
{
    if (!device::lastTouchWasTaken())
        throw TargetError(std::string("nothing took the ") + what + " at " + place.description);
}

// A named view that its scroll view holds out of sight (below the fold, or under a bar) is
// scrolled into view first, as a person scrolls to what they mean to touch.
TouchPlace scrolledIntoView(const TargetFinder& finder, const TouchPlace& place)
{
    id scroller = place.view ? superviewOf(place.view) : nullptr;
    while (scroller && !isKind(scroller, "UIScrollView"))
        scroller = superviewOf(scroller);
    if (!scroller)
        return place;
    const CGRect frame = TargetFinder::frameInWindow(place.view);
    const CGRect port = TargetFinder::frameInWindow(scroller);
    const UIEdgeInsets insets = adjustedContentInsetOf(scroller);
    if (frame.origin.y >= port.origin.y + insets.top
        && frame.origin.y + frame.size.height <= port.origin.y + port.size.height - insets.bottom)
        return place;
    const CGPoint offset = boundsOf(scroller).origin;
    const CGRect inContent = CGRectMake(frame.origin.x - port.origin.x + offset.x,
        frame.origin.y - port.origin.y + offset.y, frame.size.width, frame.size.height);
    send<void(CGRect, bool)>(scroller, SEL_("scrollRectToVisible:animated:"), inContent, false);
    return finder.placeOf(place.view);
}

std::string tapAt(const TargetFinder& finder, const TouchPlace& named)
{
    const TouchPlace place = scrolledIntoView(finder, named);
    checkReachable(finder, place);
    if (device::touchIsDown() || !device::simulateTap(place.window, place.point))
        throw notBegun("tap", place);
    checkTaken("tap", place);
    return "tapped " + place.description;
}

// The clock runs one frame before each move, so the moves arrive spread over time and not all at
// once. With dx = 100, frame 1 is at +10 and frame 10 at +100, and the finger lifts at that last
// point.
void moveFinger(const TouchPlace& place, double dx, double dy)
{
    touch(place, place.point, device::TouchPhase::Began);
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        device::RunLoop::main().runFor(kFrameSeconds);
        // The cast matters: integer division would give 0 for every frame but the last.
        const double share = static_cast<double>(frame) / kDragFrames;
        touch(place, { place.point.x + dx * share, place.point.y + dy * share }, device::TouchPhase::Moved);
    }
    touch(place, { place.point.x + dx, place.point.y + dy }, device::TouchPhase::Ended);
}

// The nearest table cell holding `view` (the view itself when it is one), or none.
id enclosingCell(id view)
{
    for (id at = view; at; at = superviewOf(at)) {
        if (isKind(at, "UITableViewCell"))
            return at;
    }
    return nullptr;
}

std::string listed(const TargetFinder& finder, const std::vector<id>& views)
{
    std::string list;
    for (id view : views)
        list += "\n  " + finder.placeOf(view).description;
    return list;
}

} // namespace

std::string tapTarget(const TargetFinder& finder, const std::string& target)
{
    return tapAt(finder, finder.find(target));
}

std::string toggleTarget(const TargetFinder& finder, const std::string& target)
{
    const TouchPlace named = finder.find(target);
    if (named.view && isKind(named.view, "UIControl") && answers(named.view, "isOn"))
        return tapAt(finder, named);
    id row = enclosingCell(named.view);
    if (!row)
        throw TargetError(named.description + " is in no table row, so it has no switch");
    std::vector<id> switches;
    for (id control : finder.visibleViewsOfClass("UIControl", row)) {
        if (answers(control, "isOn"))
            switches.push_back(control);
    }
    if (switches.size() != 1) {
        throw TargetError("the row of " + named.description + " has " + std::to_string(switches.size())
            + " switches, not one" + listed(finder, switches));
    }
    const bool wasOn = isOn(switches.front());
    std::string said = tapAt(finder, finder.placeOf(switches.front()));
    const bool nowOn = isOn(switches.front());
    // A switch that slides changes its state when the slide ends, on the clock: after a wait.
    return said + (nowOn == wasOn ? " (still " : " (now ") + (nowOn ? "on" : "off")
        + (nowOn == wasOn ? " right after the tap)" : ")");
}

std::string dragTarget(const TargetFinder& finder, const std::string& target, double dx, double dy)
{
    const TouchPlace place = finder.find(target);
    checkReachable(finder, place);
    moveFinger(place, dx, dy);
    checkTaken("drag", place);
    return "dragged " + place.description + " by (" + std::to_string(dx) + ", " + std::to_string(dy) + ")";
}

std::string swipeTarget(const TargetFinder& finder, const std::string& target, bool towardsLeft)
{
    const TouchPlace named = finder.find(target);
    id row = named.view ? enclosingCell(named.view) : nullptr;
    if (!row)
        throw TargetError(named.description + " is in no table row, so it has no swipe actions");
    TouchPlace place = finder.placeOf(row);
    const CGRect frame = TargetFinder::frameInWindow(row);
    // The thumb goes down where no control of the row lies (its leading text area), so that
    // the swipe moves no switch or stepper on its way.
    double freeEnd = frame.origin.x + frame.size.width;
    for (id control : finder.visibleViewsOfClass("UIControl", row)) {
        const CGRect covered = TargetFinder::frameInWindow(control);
        if (control != row && covered.origin.y <= place.point.y
            && place.point.y < covered.origin.y + covered.size.height)
            freeEnd = std::min(freeEnd, covered.origin.x);
    }
    const double distance = frame.size.width * kSwipeShare;
    place.point.x = towardsLeft ? std::max(frame.origin.x, freeEnd - kSwipeInset) : frame.origin.x + kSwipeInset;
    moveFinger(place, towardsLeft ? -distance : distance, 0);
    const char* side = towardsLeft ? "left" : "right";
    if (finder.visibleViewsOfClass("UISwipeActionButton", row).empty())
        throw TargetError(std::string("swiping ") + side + " on " + place.description + " revealed no swipe actions");
    return std::string("swiped ") + side + " on " + place.description;
}

std::string pressTarget(const TargetFinder& finder, const std::string& target)
{
    const TouchPlace place = finder.find(target);
    checkReachable(finder, place);
    touch(place, place.point, device::TouchPhase::Began);
    device::RunLoop::main().runFor(kPressSeconds);
    touch(place, place.point, device::TouchPhase::Ended);
    checkTaken("press", place);
    return "pressed " + place.description;
}

std::string typeText(const TargetFinder& finder, const std::string& text)
{
    std::vector<id> fields;
    for (id window : finder.frontToBack()) {
        fields = finder.visibleViewsOfClass("UITextField", window);
        if (!fields.empty())
            break;
    }
    const auto editing = std::find_if(fields.begin(), fields.end(),
        [](id field) { return answers(field, "isFirstResponder") && send<bool()>(field, SEL_("isFirstResponder")); });
    id field = editing != fields.end() ? *editing : nullptr;
    if (!field && fields.size() == 1)
        field = fields.front();
    if (!field) {
        throw TargetError(fields.empty()
                ? std::string("no text field is shown")
                : "several text fields are shown and none is being edited:" + listed(finder, fields));
    }
    AutoreleasePool pool;
    const std::string before = std::string(NSStringView(labelTextOf(field)));
    setText(field, NSStr(before + text));
    sendActionsForControlEvents(field, UIControlEventEditingChanged);
    return "typed into " + finder.placeOf(field).description;
}

std::string tapBackButton(const TargetFinder& finder)
{
    for (id window : finder.frontToBack()) {
        std::vector<id> backButtons;
        for (id button : finder.visibleViewsOfClass("_UIButtonBarButton", window)) {
            if (answers(button, "isBackButton") && send<bool()>(button, SEL_("isBackButton")))
                backButtons.push_back(button);
        }
        if (backButtons.size() > 1)
            throw TargetError("several back buttons are shown:" + listed(finder, backButtons));
        if (backButtons.size() == 1)
            return tapAt(finder, finder.placeOf(backButtons.front()));
    }
    throw TargetError("no back button is shown");
}

std::string tapAlertButton(const TargetFinder& finder, const std::string& title)
{
    for (id window : finder.frontToBack()) {
        id controller = rootViewControllerOf(window);
        if (isKind(controller, "UIAlertController"))
            return tapAt(finder, finder.find(title, viewOf(controller)));
    }
    throw TargetError("no alert is shown");
}

} // namespace sim
