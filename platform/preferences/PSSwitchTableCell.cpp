/*
 * Turns the general control cell into a switch row by supplying the control, reading its state as
 * a boolean number and showing a given value on it. The control is fetched by message at each use,
 * so a subclass that replaces `control` or `newControl` keeps the rest working.
 */
#include "platform/preferences/PSSwitchTableCell.h"

#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSNumber.h"
#include "platform/preferences/PSControlTableCell.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/ControlMessages.h"
#include "platform/toolkit/UISwitch.h"

namespace {

id control(id self) { return send<id()>(self, SEL_("control")); }

id newControl(id, SEL)
{
    return send<id(CGRect)>(send<id()>(UISwitchClass(), SEL_("alloc")), SEL_("initWithFrame:"), CGRectZero);
}

id controlValue(id self, SEL) { return NSNumberWithBool(isOn(control(self))); }

void setValue(id self, SEL _cmd, id value)
{
    // Naming this class, not the object's own, starts the search above it; with a subclass
    // instance, the object's class would lead back to this method.
    sendSuper<void(id)>(PSSwitchTableCellClass(), self, _cmd, value);
    // Number 1 shows on and 0 off; the string "1" shows off, since it is not a number.
    const bool on = isNSNumber(value) && boolValueOf(value);
    setOn(control(self), on, false);
}

} // namespace

Class PSSwitchTableCellClass()
{
    static Class cls = defineClass({
        .name = "PSSwitchTableCell",
        .superclass = PSControlTableCellClass(),
        .methods = {
            { "newControl", newControl },
            { "controlValue", controlValue },
            { "setValue:", setValue },
        },
    });
    return cls;
}
