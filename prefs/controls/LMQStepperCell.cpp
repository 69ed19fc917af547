#include "prefs/controls/LMQStepperCell.h"

#include "prefs/controls/CellSubtitle.h"
#include "prefs/controls/ListedValues.h"

#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSNumber.h"
#include "platform/foundation/NSString.h"
#include "platform/preferences/PSSpecifier.h"
#include "platform/preferences/SpecifierMessages.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/ColorMessages.h"
#include "platform/toolkit/ControlMessages.h"
#include "platform/toolkit/TableMessages.h"
#include "platform/toolkit/TextMessages.h"
#include "platform/toolkit/ViewMessages.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace lumiqa;

id stepper(id self) { return send<id()>(self, SEL_("control")); }

id initWithStyle(id self, SEL cmd, long, id reuseIdentifier, id specifier)
{
    self
        = sendSuper<id(long, id, id)>(LMQStepperCellClass(), self, cmd, kSubtitleCellStyle, reuseIdentifier, specifier);
    if (!self)
        return nullptr;
    setAccessoryView(self, stepper(self));
    showSubtitle(self, specifier, "subtitleLines", 0, ZeroLines::MeansNoLimit);
    showSubtitleColour(self);
    return self;
}

id newControl(id, SEL)
{
    id control
        = send<id(CGRect)>(send<id()>(objc_getClass("UIStepper"), SEL_("alloc")), SEL_("initWithFrame:"), CGRectZero);
    send<void(bool)>(control, SEL_("setContinuous:"), false);
    // Made with a zero frame, the stepper takes its own fixed size, as a device stepper does
    // whatever frame it is given; the cell shows its accessory at that size.
    sizeToFit(control);
    return control;
}

double propertyDouble(id specifier, const char* key)
{
    return listedReal(specifierProperty(specifier, key)).value_or(0);
}

// The row's range. The stepper refuses a minimum that is not below its maximum, so when the
// new minimum reaches the old maximum the maximum goes first.
void applyRange(id control, id specifier)
{
    const double minimum = propertyDouble(specifier, PSControlMinimumKey);
    const double maximum = propertyDouble(specifier, PSControlMaximumKey);
    if (minimum >= maximumValueOf(control)) {
        setMaximumValue(control, maximum);
        send<void(double)>(control, SEL_("setMinimumValue:"), minimum);
    } else {
        send<void(double)>(control, SEL_("setMinimumValue:"), minimum);
        setMaximumValue(control, maximum);
    }
}

void refreshCellContents(id self, SEL cmd, id specifier)
{
    applyRange(stepper(self), specifier);
    sendSuper<void(id)>(LMQStepperCellClass(), self, cmd, specifier);
    setBackgroundColor(self, clearColor());
    showSubtitle(self, specifier, "subtitleLines", 0, ZeroLines::MeansNoLimit);
    send<void()>(self, SEL_("_updateLabel"));
}

void setCellEnabled(id self, SEL cmd, bool enabled)
{
    sendSuper<void(bool)>(LMQStepperCellClass(), self, cmd, enabled);
    setEnabled(stepper(self), enabled);
}

id controlValue(id self, SEL) { return NSNumberWithDouble(valueOf(stepper(self))); }

// What the stepper is set to: the value, or, for one that is no number (a NaN, an array), the
// row's "default", which is what the tweak reads in its place.
double shownValue(id self, id value)
{
    std::optional<double> number = listedReal(value);
    if (!number || std::isnan(*number))
        number = listedReal(specifierProperty(specifierOf(self), "default"));
    return number && !std::isnan(*number) ? *number : 0;
}

void setValue(id self, SEL cmd, id value)
{
    sendSuper<void(id)>(LMQStepperCellClass(), self, cmd, value);
    setValue(stepper(self), shownValue(self, value));
}

void controlChanged(id self, SEL cmd, id sender)
{
    sendSuper<void(id)>(LMQStepperCellClass(), self, cmd, sender);
    send<void()>(self, SEL_("_updateLabel"));
    refreshCellContentsWithSpecifier(self, specifierOf(self));
}

// The title shows the value the stepper holds, which is the stored one kept within the row's
// range: a stored value far outside it (1e308) would otherwise show as "inf" beside a stepper
// that holds 30, and the device shows the stepper's value once it has set it.
void updateLabel(id self, SEL)
{
    id specifier = specifierOf(self);
    const std::string_view identifier = NSStringView(specifierProperty(specifier, "id"));
    id value = NSNumberWithDouble(valueOf(stepper(self)));
    char number[64];
    if (identifier == "blurSaturation" || identifier == "shadowOpacity")
        std::snprintf(number, sizeof number, "%.1f", floatValueOf(value) / 10);
    else
        std::snprintf(number, sizeof number, "%ld", integerValueOf(value));
    const std::string title = std::string(NSStringView(send<id()>(specifier, SEL_("name")))) + ": " + number;
    setText(textLabelOf(self), NSStr(title));
    setNeedsLayout(self);
}

} // namespace

Class LMQStepperCellClass()
{
    static Class cls = defineClass({
        .name = "LMQStepperCell",
        .superclass = objc_getClass("PSControlTableCell"),
        .methods = {
            { "initWithStyle:reuseIdentifier:specifier:", initWithStyle },
            { "newControl", newControl },
            { "refreshCellContentsWithSpecifier:", refreshCellContents },
            { "setCellEnabled:", setCellEnabled },
            { "controlValue", controlValue },
            { "setValue:", setValue },
            { "controlChanged:", controlChanged },
            { "_updateLabel", updateLabel },
        },
    });
    return cls;
}
