/*
 * Turns a named target or a bit of text into simulated finger movements on the app's windows, and
 * into a line saying what was done. The usual path is finder to TouchPlace to tapAt, moveFinger or
 * touch, which throw a TargetError when the toolkit reports that nothing took the touch. Drags and
 * presses run the main run loop between touches, so the app's timers and recognisers see time pass
 * during the gesture. Typing is the exception: it sets the field's text directly and sends the
 * control event itself.
 */
#include "sim/session/HostActions.h"

#include "platform/foundation/NSString.h"
#include "platform/foundation/RunLoop.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Runtime.h"
#include "platform/toolkit/TouchSimulation.h"
#include "platform/toolkit/UIControl.h"

#include <algorithm>

namespace sim {

namespace {

// A finger moves in frames of the screen's refresh, and a long press is held this long (past
// the recogniser's half second).
constexpr double kFrameSeconds = 1.0 / 60;
// Ten frames of 1/60 s make a drag last about 0.17 s on the run loop's clock.
constexpr int kDragFrames = 10;
constexpr double kPressSeconds = 0.8;
// A swipe crosses this share of the row: past the reveal threshold, short of a full swipe.
constexpr double kSwipeShare = 0.4;

// The class is looked up by name at run time; a null object or a class that is not registered
// gives false.
bool isKind(id object, const char* className)
{
    Class cls = objc_getClass(className);
    return object && cls && object_isKindOfClass(object, cls);
}

// Asked before sending a selector that only some classes have, such as isOn: sending it to an
// object without it would raise an exception.
bool answers(id object, const char* selector)
{
    return object && send<bool(SEL)>(object, SEL_("respondsToSelector:"), sel_registerName(selector));
}

void touch(const TouchPlace& place, CGPoint point, device::TouchPhase phase)
{
    if (!device::simulateTouch(place.window, point, phase))
        throw TargetError("nothing took the touch at " + place.description);
}

std::string tapAt(const TouchPlace& place)
{
    if (!device::simulateTap(place.window, place.point))
        throw TargetError("nothing took the tap at " + place.description);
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
    // Climbs from the view through its superviews, so the innermost cell wins; a null view skips
    // the loop and gives none.
    for (id at = view; at; at = send<id()>(at, SEL_("superview"))) {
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

std::string tapTarget(const TargetFinder& finder, const std::string& target) { return tapAt(finder.find(target)); }

// A target that is itself a switch is tapped at once. Otherwise the target, such as a label, only
// picks the table row, and the row must hold exactly one switch, so that a tap never lands on an
// arbitrary one.
std::string toggleTarget(const TargetFinder& finder, const std::string& target)
{
    const TouchPlace named = finder.find(target);
    if (named.view && isKind(named.view, "UIControl") && answers(named.view, "isOn"))
        return tapAt(named);
    id row = enclosingCell(named.view);
    if (!row)
        throw TargetError(named.description + " is in no table row, so it has no switch");
    std::vector<id> switches;
    // Switches are recognised by answering isOn, not by class, so custom controls with that method
    // count too.
    for (id control : finder.visibleViewsOfClass("UIControl", row)) {
        if (answers(control, "isOn"))
            switches.push_back(control);
    }
    if (switches.size() != 1) {
        throw TargetError("the row of " + named.description + " has " + std::to_string(switches.size())
            + " switches, not one" + listed(finder, switches));
    }
    // Read before and after the tap to word the answer: off then on gives "(now on)", off then off
    // gives "(still off right after the tap)".
    const bool wasOn = send<bool()>(switches.front(), SEL_("isOn"));
    std::string said = tapAt(finder.placeOf(switches.front()));
    const bool isOn = send<bool()>(switches.front(), SEL_("isOn"));
    // A switch that slides changes its state when the slide ends, on the clock: after a wait.
    return said + (isOn == wasOn ? " (still " : " (now ") + (isOn ? "on" : "off")
        + (isOn == wasOn ? " right after the tap)" : ")");
}

std::string dragTarget(const TargetFinder& finder, const std::string& target, double dx, double dy)
{
    const TouchPlace place = finder.find(target);
    moveFinger(place, dx, dy);
    return "dragged " + place.description + " by (" + std::to_string(dx) + ", " + std::to_string(dy) + ")";
}

std::string swipeTarget(const TargetFinder& finder, const std::string& target, bool towardsLeft)
{
    const TouchPlace named = finder.find(target);
    // A target outside any table row is swiped at its own place, and one without a view uses the
    // width of its window.
    id row = named.view ? enclosingCell(named.view) : nullptr;
    TouchPlace place = row ? finder.placeOf(row) : named;
    const double width = TargetFinder::frameInWindow(place.view ? place.view : place.window).size.width;
    // For a row 320 points wide the distance is 128: a left swipe starts 64 to the right of the
    // place's point and ends 64 to the left of it.
    const double distance = width * kSwipeShare;
    // Start on the side the finger leaves from, so the whole movement stays inside the row.
    place.point.x += towardsLeft ? distance / 2 : -distance / 2;
    moveFinger(place, towardsLeft ? -distance : distance, 0);
    return std::string("swiped ") + (towardsLeft ? "left" : "right") + " on " + place.description;
}

std::string pressTarget(const TargetFinder& finder, const std::string& target)
{
    const TouchPlace place = finder.find(target);
    touch(place, place.point, device::TouchPhase::Began);
    // The run loop has to run between touch down and lift, since the recogniser's timer fires on
    // it; without this the press would be a tap.
    device::RunLoop::main().runFor(kPressSeconds);
    touch(place, place.point, device::TouchPhase::Ended);
    return "pressed " + place.description;
}

std::string typeText(const TargetFinder& finder, const std::string& text)
{
    std::vector<id> fields;
    // Stops at the frontmost window that shows a text field; fields in windows behind it are not
    // considered, even one being edited.
    for (id window : finder.frontToBack()) {
        fields = finder.visibleViewsOfClass("UITextField", window);
        if (!fields.empty())
            break;
    }
    const auto editing = std::find_if(fields.begin(), fields.end(),
        [](id field) { return answers(field, "isFirstResponder") && send<bool()>(field, SEL_("isFirstResponder")); });
    id field = editing != fields.end() ? *editing : nullptr;
    // With no field being edited, a single visible field is unambiguous and is used; with several
    // the command fails and lists them.
    if (!field && fields.size() == 1)
        field = fields.front();
    if (!field) {
        throw TargetError(fields.empty()
                ? std::string("no text field is shown")
                : "several text fields are shown and none is being edited:" + listed(finder, fields));
    }
    AutoreleasePool pool;
    const std::string before = std::string(NSStringView(send<id()>(field, SEL_("text"))));
    // The text is appended to what the field holds, in one step: "ab" typed with "cd" sets "abcd"
    // and sends one change event, not one for each character.
    send<void(id)>(field, SEL_("setText:"), NSStr(before + text));
    // Setting the text from code does not send this event by itself, so the app's editing-changed
    // actions would otherwise not run.
    send<void(unsigned long)>(field, SEL_("sendActionsForControlEvents:"), UIControlEventEditingChanged);
    return "typed into " + finder.placeOf(field).description;
}

std::string tapBackButton(const TargetFinder& finder)
{
    // Windows without a back button are passed over; the first one that has any decides, and two
    // in the same window are an error, not a guess.
    for (id window : finder.frontToBack()) {
        std::vector<id> backButtons;
        for (id button : finder.visibleViewsOfClass("_UIButtonBarButton", window)) {
            if (answers(button, "isBackButton") && send<bool()>(button, SEL_("isBackButton")))
                backButtons.push_back(button);
        }
        if (backButtons.size() > 1)
            throw TargetError("several back buttons are shown:" + listed(finder, backButtons));
        if (backButtons.size() == 1)
            return tapAt(finder.placeOf(backButtons.front()));
    }
    throw TargetError("no back button is shown");
}

std::string tapAlertButton(const TargetFinder& finder, const std::string& title)
{
    for (id window : finder.frontToBack()) {
        id controller = send<id()>(window, SEL_("rootViewController"));
        // An alert is known by its controller being the window's root. The title is then searched
        // only inside the alert's view, so the same text elsewhere on the screen cannot match.
        if (isKind(controller, "UIAlertController"))
            return tapAt(finder.find(title, send<id()>(controller, SEL_("view"))));
    }
    throw TargetError("no alert is shown");
}

} // namespace sim
