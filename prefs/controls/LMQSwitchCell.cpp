/*
 * Defines a switch row that supplies its own drawn control in place of the framework's. The
 * control is built by newControl and becomes the accessory view, with the cell as its delegate.
 * User flips come back through switchStateChanged:, which plays a sound, and the subtitle is shown
 * at creation and again at each refresh.
 */
#include "prefs/controls/LMQSwitchCell.h"

#include "prefs/controls/CellSubtitle.h"
#include "prefs/controls/LMQSwitch.h"

#include "platform/runtime/ClassTable.h"
#include "platform/services/AudioServices.h"
#include "platform/toolkit/ColorMessages.h"
#include "platform/toolkit/TableMessages.h"

namespace {

constexpr SystemSoundID kSwitchSound = 1519;
constexpr long kSubtitleLines = 2;

using namespace lumiqa;

void showRowSubtitle(id self, id specifier)
{
    // A line count of 0 in the specifier is treated as if none were given, so the row falls back
    // to two lines.
    showSubtitle(self, specifier, "subtitleLines", kSubtitleLines, ZeroLines::MeansAbsent);
}

id initWithStyle(id self, SEL cmd, long, id reuseIdentifier, id specifier)
{
    // The style passed in is ignored, because the subtitle needs a cell style that has a second
    // label.
    self = sendSuper<id(long, id, id)>(LMQSwitchCellClass(), self, cmd, kSubtitleCellStyle, reuseIdentifier, specifier);
    if (!self)
        return nullptr;
    setAccessoryView(self, send<id()>(self, SEL_("control")));
    showRowSubtitle(self, specifier);
    return self;
}

void refreshCellContents(id self, SEL cmd, id specifier)
{
    sendSuper<void(id)>(LMQSwitchCellClass(), self, cmd, specifier);
    // After the framework's own refresh, so that its work on the labels cannot undo the subtitle.
    showRowSubtitle(self, specifier);
}

id colour(double red, double green, double blue) { return colorWithRed(red, green, blue, 1.0); }
id named(const char* selector) { return send<id()>(objc_getClass("UIColor"), sel(selector)); }

id newControl(id self, SEL)
{
    // Size 1, and state 1, which is off. The result is returned without autorelease, so the caller
    // owns it, as the "new" prefix promises.
    id control = send<id(int, int)>(send<id()>(LMQSwitchClass(), SEL_("alloc")), SEL_("initWithSize:state:"), 1, 1);
    send<void(id)>(control, SEL_("setDelegate:"), self);
    // Four of the six tints are replaced; the two disabled ones keep the base palette.
    send<void(id)>(control, SEL_("setThumbOnTintColor:"), colour(0, 0.66, 1));
    send<void(id)>(control, SEL_("setThumbOffTintColor:"), named("labelColor"));
    send<void(id)>(control, SEL_("setTrackOnTintColor:"), named("secondaryLabelColor"));
    send<void(id)>(control, SEL_("setTrackOffTintColor:"), named("secondaryLabelColor"));
    return control;
}

// Reached only from the switch's touch handling, so a change made through setOn: is silent.
void switchStateChanged(id, SEL, int) { AudioServicesPlaySystemSound(kSwitchSound); }

} // namespace

Class LMQSwitchCellClass()
{
    static Class cls = defineClass({
        .name = "LMQSwitchCell",
        .superclass = objc_getClass("PSSwitchTableCell"),
        .methods = {
            { "initWithStyle:reuseIdentifier:specifier:", initWithStyle },
            { "refreshCellContentsWithSpecifier:", refreshCellContents },
            { "newControl", newControl },
            { "switchStateChanged:", switchStateChanged },
        },
    });
    return cls;
}
