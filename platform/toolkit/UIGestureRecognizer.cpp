/*
 * Keeps a recogniser's targets, flags and state, and turns state changes into action sends. A
 * subclass overrides the touch methods, which do nothing here, and reports progress through
 * setState:, where permission is asked, the actions are sent and the recognition is announced.
 * reset goes round all of this by writing the state directly. The data lives in a native
 * GestureRecognizerObject reached through asRecognizer.
 */
#include "platform/toolkit/UIGestureRecognizer.h"

#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/ViewGestures.h"
#include "platform/toolkit/internal/GestureRecognizerObject.h"
#include "platform/toolkit/internal/TouchGestures.h"

#include <algorithm>
#include <string>

namespace {

id initWithTarget(id self, SEL, id target, SEL action)
{
    // Sent as a message so that a subclass's own addTarget:action: is used. The method here
    // ignores a null target or action, which is how init makes a recogniser with no targets.
    send<void(id, SEL)>(self, SEL_("addTarget:action:"), target, action);
    return self;
}

id init(id self, SEL) { return send<id(id, SEL)>(self, SEL_("initWithTarget:action:"), nullptr, nullptr); }

void addTarget(id self, SEL, id target, SEL action)
{
    if (!target || !action)
        return;
    auto& targets = asRecognizer(self)->targets;
    // The same pair added twice is kept once, so one state change sends its action once.
    const bool present = std::any_of(targets.begin(), targets.end(),
        [&](const GestureRecognizerObject::Target& row) { return row.target.get() == target && row.action == action; });
    if (!present)
        targets.push_back({ Weak<Object>(target), action });
}

void removeTarget(id self, SEL, id target, SEL action)
{
    auto& targets = asRecognizer(self)->targets;
    targets.erase(std::remove_if(targets.begin(), targets.end(),
                      [&](const GestureRecognizerObject::Target& row) {
                          return (!target || row.target.get() == target) && (!action || row.action == action);
                      }),
        targets.end());
}

// The targets are taken first, so an action that changes them affects only later sends.
void sendActions(id self)
{
    const std::vector<GestureRecognizerObject::Target> targets = asRecognizer(self)->targets;
    for (const GestureRecognizerObject::Target& row : targets) {
        // Held strongly for the length of the send, so the target cannot go away during its own
        // action; one already gone is skipped.
        const Ref<Object> target = row.target.strong();
        if (!target)
            continue;
        const std::string name = sel_getName(row.action);
        // The colons in the selector give its argument count: "tapped" takes none, "tapped:" takes
        // the recogniser, and "tapped:with:" is fatal.
        switch (std::count(name.begin(), name.end(), ':')) {
        case 0: send<void()>(target, row.action); break;
        case 1: send<void(id)>(target, row.action, self); break;
        default: runtimeFatal("UIGestureRecognizer: an action takes at most the recogniser, not " + name);
        }
    }
}

long state(id self, SEL) { return asRecognizer(self)->state; }

void setState(id self, SEL, long state)
{
    GestureRecognizerObject* recognizer = asRecognizer(self);
    // Worked out from the old state before it is overwritten, since the last step needs it too.
    // Only leaving possible for began or ended counts; began to changed asks nobody.
    const bool recognizing = recognizer->state == UIGestureRecognizerStatePossible
        && (state == UIGestureRecognizerStateBegan || state == UIGestureRecognizerStateEnded);
    if (recognizing && !device::gestureMayBegin(self))
        state = UIGestureRecognizerStateFailed;
    // Stored before the actions go out, so an action that reads the state sees the new one. A
    // refused began is stored as failed (5), which lies outside 1 to 4 and sends nothing.
    recognizer->state = state;
    if (state >= UIGestureRecognizerStateBegan && state <= UIGestureRecognizerStateCancelled)
        sendActions(self);
    if (recognizing && state != UIGestureRecognizerStateFailed)
        device::gestureRecognized(self);
}

id view(id self, SEL) { return asRecognizer(self)->view.get(); }
bool isEnabled(id self, SEL) { return asRecognizer(self)->enabled; }
void setEnabled(id self, SEL, bool enabled) { asRecognizer(self)->enabled = enabled; }
bool cancelsTouchesInView(id self, SEL) { return asRecognizer(self)->cancelsTouchesInView; }
void setCancelsTouchesInView(id self, SEL, bool cancels) { asRecognizer(self)->cancelsTouchesInView = cancels; }
void reset(id self, SEL) { asRecognizer(self)->state = UIGestureRecognizerStatePossible; }
void nothingWithTouches(id, SEL, id, id) { }

} // namespace

Class UIGestureRecognizerClass()
{
    static Class cls = [] {
        // Runs once, just before the class is defined, as part of the static's initialisation.
        device::installViewGestures();
        return defineClass({
            .name = "UIGestureRecognizer",
            .superclass = objc_getClass("NSObject"),
            .methods = {
                { "initWithTarget:action:", initWithTarget },
                { "init", init },
                { "addTarget:action:", addTarget },
                { "removeTarget:action:", removeTarget },
                { "state", state },
                { "setState:", setState },
                { "view", view },
                { "isEnabled", isEnabled },
                { "setEnabled:", setEnabled },
                { "cancelsTouchesInView", cancelsTouchesInView },
                { "setCancelsTouchesInView:", setCancelsTouchesInView },
                { "reset", reset },
                { "touchesBegan:withEvent:", nothingWithTouches },
                { "touchesMoved:withEvent:", nothingWithTouches },
                { "touchesEnded:withEvent:", nothingWithTouches },
                { "touchesCancelled:withEvent:", nothingWithTouches },
            },
            .native = nativeLayoutOf<GestureRecognizerObject>(),
        });
    }();
    return cls;
}
