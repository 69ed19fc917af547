/*
 * Moves a number within a range by one step for each touch on either half of the control. A touch
 * down works out the next value in stepped, stores it through setValue:, which clamps it, and then
 * either reports the change at once or marks it pending until the touch ends or is cancelled. All
 * state sits in the ivars declared by UIStepperClass. The range and step setters keep the minimum
 * below the maximum and the step above zero, and clamping and stepping rely on that.
 */
#include "platform/toolkit/UIStepper.h"

#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSString.h"
#include "platform/foundation/SystemLog.h"
#include "platform/runtime/ClassTable.h"
#include "platform/runtime/LookedUpOnce.h"
#include "platform/toolkit/TextMessages.h"
#include "platform/toolkit/UIControl.h"
#include "platform/toolkit/UILabel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

// Handles to the ivars, found by name. Each string must match an entry in the table of
// UIStepperClass, since class_getInstanceVariable answers null for a name the class doesn't have.
struct StepperIvars {
    Ivar value = class_getInstanceVariable(UIStepperClass(), "_value");
    Ivar minimum = class_getInstanceVariable(UIStepperClass(), "_minimumValue");
    Ivar maximum = class_getInstanceVariable(UIStepperClass(), "_maximumValue");
    Ivar step = class_getInstanceVariable(UIStepperClass(), "_stepValue");
    Ivar continuous = class_getInstanceVariable(UIStepperClass(), "_continuous");
    Ivar wraps = class_getInstanceVariable(UIStepperClass(), "_wraps");
    Ivar pendingChange = class_getInstanceVariable(UIStepperClass(), "_pendingChange");
    Ivar loggedRefusal = class_getInstanceVariable(UIStepperClass(), "_loggedRefusal");
    Ivar minusLabel = class_getInstanceVariable(UIStepperClass(), "_minusLabel");
    Ivar plusLabel = class_getInstanceVariable(UIStepperClass(), "_plusLabel");
};

const StepperIvars& ivars() { return lookedUpOnce<StepperIvars>(); }

// Both helpers return a reference into the object's own storage, so assigning to the result writes
// the ivar. The type must be the one the class table declares for that name.
double& number(id self, Ivar ivar) { return object_ivarStorage<double>(self, ivar); }
bool& flag(id self, Ivar ivar) { return object_ivarStorage<bool>(self, ivar); }

// The local reference owns the label that alloc made and gives it up on return. The pointer handed
// back stays good because the stepper, as superview, retains the label.
id makeHalfLabel(id self, Ivar ivar, const char* glyph)
{
    Ref<Object> label
        = adopt(send<id(CGRect)>(send<id()>(UILabelClass(), SEL_("alloc")), SEL_("initWithFrame:"), CGRectZero));
    setText(label, NSStr(glyph));
    setTextAlignment(label, NSTextAlignmentCenter);
    object_setIvar(self, ivar, label);
    send<void(id)>(self, SEL_("addSubview:"), label.get());
    return label;
}

id initWithFrame(id self, SEL _cmd, CGRect frame)
{
    self = sendSuper<id(CGRect)>(UIStepperClass(), self, _cmd, frame);
    if (!self)
        return nullptr;
    // Only defaults other than zero are written. The value, the minimum, wraps and the two private
    // flags rely on a new object's ivars starting out as zero.
    number(self, ivars().maximum) = 100;
    number(self, ivars().step) = 1;
    flag(self, ivars().continuous) = true;
    send<void(id)>(self, SEL_("setBackgroundColor:"),
        send<id()>(objc_getClass("UIColor"), SEL_("secondarySystemBackgroundColor")));
    send<void(double)>(send<id()>(self, SEL_("layer")), SEL_("setCornerRadius:"), 8.0);
    makeHalfLabel(self, ivars().minusLabel, "\u2212");
    makeHalfLabel(self, ivars().plusLabel, "+");
    return self;
}

std::string formatted(double value)
{
    char text[32];
    // %g keeps six significant digits: 0.5 prints as 0.5, and 1234567 as 1.23457e+06. Even the
    // longest such text fits the buffer.
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// The device raises on these settings; here the stepper keeps what it had and says so once.
void refuse(id self, const std::string& what)
{
    // One flag serves all three setters and is not cleared again, so a refused step after a
    // refused minimum logs nothing. The setters call this before storing anything, so the message
    // shows the settings that stay in force.
    if (flag(self, ivars().loggedRefusal))
        return;
    flag(self, ivars().loggedRefusal) = true;
    device::systemLog("-[UIStepper " + what + "]: refused, keeping the range "
        + formatted(number(self, ivars().minimum)) + "..." + formatted(number(self, ivars().maximum)) + " step "
        + formatted(number(self, ivars().step)));
}

double clamped(id self, double value)
{
    // std::clamp requires a lower bound no greater than the upper one, which the range setters
    // ensure. With 0...100, 120 becomes 100 and -5 becomes 0.
    return std::clamp(value, number(self, ivars().minimum), number(self, ivars().maximum));
}

void clampValue(id self)
{
    const double value = send<double()>(self, SEL_("value"));
    // The old value is passed on unclamped, and setValue: does the clamping. With a value of 80
    // and a new maximum of 50, the test sees 50 against 80 and sends setValue: with 80, which
    // stores 50.
    if (clamped(self, value) != value)
        send<void(double)>(self, SEL_("setValue:"), value);
}

double value(id self, SEL) { return number(self, ivars().value); }
// A NaN lies in no range: the stepper keeps its value.
void setValue(id self, SEL, double value)
{
    if (!std::isnan(value))
        number(self, ivars().value) = clamped(self, value);
}

double minimumValue(id self, SEL) { return number(self, ivars().minimum); }
void setMinimumValue(id self, SEL, double minimum)
{
    // The negated comparison also refuses a NaN, for which a plain "not below" test would be
    // false. The check is against the present maximum, so going from 0...100 to 200...300 needs
    // the maximum set first.
    if (!(minimum < number(self, ivars().maximum))) {
        refuse(self, "setMinimumValue:" + formatted(minimum));
        return;
    }
    number(self, ivars().minimum) = minimum;
    clampValue(self);
}

double maximumValue(id self, SEL) { return number(self, ivars().maximum); }
void setMaximumValue(id self, SEL, double maximum)
{
    // The mirror of the minimum's check: going from 0...100 down to -300...-200 needs the minimum
    // set first.
    if (!(maximum > number(self, ivars().minimum))) {
        refuse(self, "setMaximumValue:" + formatted(maximum));
        return;
    }
    number(self, ivars().maximum) = maximum;
    clampValue(self);
}

double stepValue(id self, SEL) { return number(self, ivars().step); }
void setStepValue(id self, SEL, double step)
{
    // Refuses zero, negative steps and NaN alike, so the sign of a move comes from the direction
    // alone.
    if (!(step > 0)) {
        refuse(self, "setStepValue:" + formatted(step));
        return;
    }
    number(self, ivars().step) = step;
}

bool isContinuous(id self, SEL) { return flag(self, ivars().continuous); }
// Turning this on during a touch doesn't drop a change already marked pending; that is still sent
// when the touch ends.
void setContinuous(id self, SEL, bool continuous) { flag(self, ivars().continuous) = continuous; }
bool wraps(id self, SEL) { return flag(self, ivars().wraps); }
void setWraps(id self, SEL, bool wraps) { flag(self, ivars().wraps) = wraps; }

// The value one step up or down: past a bound it stops there, or wraps round to the other.
double stepped(id self, double direction)
{
    // The settings are read through messages, so a subclass that overrides a getter is respected.
    const double minimum = send<double()>(self, SEL_("minimumValue"));
    const double maximum = send<double()>(self, SEL_("maximumValue"));
    const double current = send<double()>(self, SEL_("value"));
    const double next = current + direction * send<double()>(self, SEL_("stepValue"));
    const bool wrapping = send<bool()>(self, SEL_("wraps"));
    // From 95 with step 10 in 0...100, next is 105: the answer is 100, or 0 with wraps on. Landing
    // exactly on a bound is not past it, so 90 gives 100 even when wrapping.
    if (next > maximum)
        return wrapping ? minimum : maximum;
    if (next < minimum)
        return wrapping ? maximum : minimum;
    return next;
}

void sendValueChanged(id self)
{
    send<void(unsigned long)>(self, SEL_("sendActionsForControlEvents:"), UIControlEventValueChanged);
}

bool beginTracking(id self, SEL, id touch, id)
{
    const CGPoint point = send<CGPoint(id)>(touch, SEL_("locationInView:"), self);
    const CGRect bounds = send<CGRect()>(self, SEL_("bounds"));
    // The midpoint itself counts as plus: at a width of 94, x = 46 steps down and x = 47 steps up.
    const double direction = point.x < bounds.origin.x + bounds.size.width / 2 ? -1 : 1;
    const double before = send<double()>(self, SEL_("value"));
    send<void(double)>(self, SEL_("setValue:"), stepped(self, direction));
    // Compares what was really stored, so a step up at the maximum without wrapping reports
    // nothing. Tracking goes on either way.
    if (send<double()>(self, SEL_("value")) == before)
        return true;
    if (send<bool()>(self, SEL_("isContinuous")))
        sendValueChanged(self);
    else
        flag(self, ivars().pendingChange) = true;
    return true;
}

void sendPendingChange(id self)
{
    if (!flag(self, ivars().pendingChange))
        return;
    // Cleared before the event goes out, so an action that leads back here finds nothing pending
    // and the change is sent once.
    flag(self, ivars().pendingChange) = false;
    sendValueChanged(self);
}

// A cancelled touch reports its change just as an ended one does, because the value already moved
// at touch down.
void endTracking(id self, SEL, id, id) { sendPendingChange(self); }
void cancelTracking(id self, SEL, id) { sendPendingChange(self); }

CGSize sizeThatFits(id, SEL, CGSize) { return CGSizeMake(kStepperWidth, kStepperHeight); }

void layoutSubviews(id self, SEL _cmd)
{
    sendSuper<void()>(UIStepperClass(), self, _cmd);
    const CGRect bounds = send<CGRect()>(self, SEL_("bounds"));
    const double half = bounds.size.width / 2;
    // Splits the bounds at the same midpoint that beginTracking tests, so the glyph shown matches
    // the step taken: at a width of 94 each label is 47 wide.
    send<void(CGRect)>(object_getIvar(self, ivars().minusLabel), SEL_("setFrame:"),
        CGRectMake(bounds.origin.x, bounds.origin.y, half, bounds.size.height));
    send<void(CGRect)>(object_getIvar(self, ivars().plusLabel), SEL_("setFrame:"),
        CGRectMake(bounds.origin.x + half, bounds.origin.y, half, bounds.size.height));
}

} // namespace

Class UIStepperClass()
{
    // Defined on the first call and kept. The ivar lookups call this function themselves, so they
    // must not run while the table is being built.
    static Class cls = defineClass({
        .name = "UIStepper",
        .superclass = UIControlClass(),
        .ivars = {
            scalarIvar<double>("_value"),
            scalarIvar<double>("_minimumValue"),
            scalarIvar<double>("_maximumValue"),
            scalarIvar<double>("_stepValue"),
            scalarIvar<bool>("_continuous"),
            scalarIvar<bool>("_wraps"),
            scalarIvar<bool>("_pendingChange"),
            scalarIvar<bool>("_loggedRefusal"),
            objectIvar("_minusLabel"),
            objectIvar("_plusLabel"),
        },
        .methods = {
            { "initWithFrame:", initWithFrame },
            { "value", value },
            { "setValue:", setValue },
            { "minimumValue", minimumValue },
            { "setMinimumValue:", setMinimumValue },
            { "maximumValue", maximumValue },
            { "setMaximumValue:", setMaximumValue },
            { "stepValue", stepValue },
            { "setStepValue:", setStepValue },
            { "isContinuous", isContinuous },
            { "setContinuous:", setContinuous },
            { "wraps", wraps },
            { "setWraps:", setWraps },
            { "beginTrackingWithTouch:withEvent:", beginTracking },
            { "endTrackingWithTouch:withEvent:", endTracking },
            { "cancelTrackingWithEvent:", cancelTracking },
            { "sizeThatFits:", sizeThatFits },
            { "layoutSubviews", layoutSubviews },
        },
    });
    return cls;
}
