/*
 * Keeps a row's control and its stored value in step. A refresh reads the stored value, checks its
 * kind against the control's and sends it as setValue:; a change event goes the other way, storing
 * `controlValue` and then reading back what to show. Both paths end in `showValue`, whose flag
 * keeps `controlChanged` from storing a value the cell itself has just set.
 */
#include "platform/preferences/PSControlTableCell.h"

#include "platform/foundation/NSString.h"
#include "platform/foundation/SystemLog.h"
#include "platform/preferences/PSTableCell.h"
#include "platform/preferences/SpecifierMessages.h"
#include "platform/preferences/internal/CheckedSend.h"
#include "platform/preferences/internal/PreferenceValues.h"
#include "platform/runtime/ClassTable.h"
#include "platform/runtime/LookedUpOnce.h"
#include "platform/toolkit/ControlMessages.h"
#include "platform/toolkit/TableMessages.h"
#include "platform/toolkit/UIControl.h"

namespace {

struct Ivars {
    Ivar control = class_getInstanceVariable(PSControlTableCellClass(), "_control");
    Ivar value = class_getInstanceVariable(PSControlTableCellClass(), "_value");
    Ivar showingValue = class_getInstanceVariable(PSControlTableCellClass(), "_showingValue");
};

const Ivars& ivars() { return lookedUpOnce<Ivars>(); }

// The row's value as the control can show it. The control's own value gives the kind (a number
// for a stepper or a switch): a "default" entry of another kind is dropped from the row, once
// and logged, so the row reads as having none; a value of another kind reads as absent.
id valueForControl(id self, id specifier)
{
    // With no control value there is no kind to compare with, so both checks are skipped and the
    // stored value passes as it is.
    id model = send<id()>(self, SEL_("controlValue"));
    id key = NSStr("default");
    if (id fallback = propertyForKey(specifier, key); model && fallback && !device::sameKind(fallback, model)) {
        device::systemLog("PSControlTableCell: row " + std::string(NSStringView(identifierOf(specifier)))
            + ": its default is not of the kind its control shows; the row has none");
        send<void(id)>(specifier, SEL_("removePropertyForKey:"), key);
    }
    id value = device::readSpecifierValue(specifier);
    return model && value && !device::sameKind(value, model) ? nullptr : value;
}

// Sends setValue: as the framework's own doing, so the control's echo of it is not stored.
void showValue(id self, id value)
{
    bool& showing = object_ivarStorage<bool>(self, ivars().showingValue);
    // The earlier state is put back rather than false, so a `showValue` nested in another does not
    // lift the outer one's guard.
    const bool before = showing;
    showing = true;
    send<void(id)>(self, SEL_("setValue:"), value);
    showing = before;
}

id initWithStyle(id self, SEL _cmd, long style, id reuseIdentifier, id specifier)
{
    self = sendSuper<id(long, id, id)>(PSControlTableCellClass(), self, _cmd, style, reuseIdentifier, specifier);
    if (!self)
        return nullptr;
    Ref<Object> control = adopt(send<id()>(self, SEL_("newControl")));
    // No control is a normal outcome: the cell is still initialised, without an accessory view or
    // a listener.
    if (!control)
        return self;
    object_setIvar(self, ivars().control, control);
    addTarget(control, self, SEL_("controlChanged:"), UIControlEventValueChanged);
    setAccessoryView(self, control.get());
    return self;
}

id newControl(id, SEL) { return nullptr; }
id control(id self, SEL) { return object_getIvar(self, ivars().control); }
id value(id self, SEL) { return object_getIvar(self, ivars().value); }
// Only keeps the value. `showValue` sends setValue: as a message, so a subclass can override it to
// move its control too.
void setValue(id self, SEL, id value) { object_setIvar(self, ivars().value, value); }
id controlValue(id self, SEL) { return send<id()>(self, SEL_("value")); }

void controlChanged(id self, SEL, id)
{
    if (object_ivarStorage<bool>(self, ivars().showingValue))
        return;
    id specifier = specifierOf(self);
    // Held across the store, which runs the target's code: a refresh from there could replace
    // `_value`, the very object `controlValue` returns here.
    const Ref<Object> changed(send<id()>(self, SEL_("controlValue")));
    device::storeSpecifierValue(specifier, changed);
    // Reads the value back instead of showing `changed`: if a stepper goes from 3 to 4 and the
    // write fails, the row returns to 3.
    showValue(self, valueForControl(self, specifier));
}

void refreshCellContents(id self, SEL _cmd, id specifier)
{
    sendSuper<void(id)>(PSControlTableCellClass(), self, _cmd, specifier);
    showValue(self, valueForControl(self, specifier));
}

void setCellEnabled(id self, SEL _cmd, bool enabled)
{
    sendSuper<void(bool)>(PSControlTableCellClass(), self, _cmd, enabled);
    setEnabled(object_getIvar(self, ivars().control), enabled);
}

} // namespace

Class PSControlTableCellClass()
{
    // Made once, on the first call. The ivar names must match the texts `Ivars` looks up, and
    // `_showingValue` must stay a bool, the type its storage is read as.
    static Class cls = defineClass({
        .name = "PSControlTableCell",
        .superclass = PSTableCellClass(),
        .ivars = { objectIvar("_control"), objectIvar("_value"), scalarIvar<bool>("_showingValue") },
        .methods = {
            { "initWithStyle:reuseIdentifier:specifier:", initWithStyle },
            { "newControl", newControl },
            { "control", control },
            { "value", value },
            { "setValue:", setValue },
            { "controlValue", controlValue },
            { "controlChanged:", controlChanged },
            { "refreshCellContentsWithSpecifier:", refreshCellContents },
            { "setCellEnabled:", setCellEnabled },
        },
    });
    return cls;
}
