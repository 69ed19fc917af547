/*
 * Defines a plain row with a subtitle that does not react visibly to being touched. Each override
 * that adjusts the subtitle lets the framework act first and then applies its own text or colour
 * on top. The highlight and selection setters pass fixed values on, so the row stays in its
 * resting look whatever the table asks for.
 */
#include "prefs/controls/LMQTableCell.h"

#include "prefs/controls/CellSubtitle.h"

#include "platform/foundation/Geometry.h"
#include "platform/runtime/ClassTable.h"

namespace {

constexpr long kSubtitleLines = 1;

using namespace lumiqa;

void showRowSubtitle(id self, id specifier)
{
    // Here 0 lines means no limit, unlike in the switch row, where it counts as absent.
    showSubtitle(self, specifier, "lines", kSubtitleLines, ZeroLines::MeansNoLimit);
}

id initWithStyle(id self, SEL cmd, long, id reuseIdentifier, id specifier)
{
    // The requested style is dropped in favour of the subtitle one. The colour is not set here but
    // in the refresh and tint overrides.
    self = sendSuper<id(long, id, id)>(LMQTableCellClass(), self, cmd, kSubtitleCellStyle, reuseIdentifier, specifier);
    if (!self)
        return nullptr;
    showRowSubtitle(self, specifier);
    return self;
}

void tintColorDidChange(id self, SEL cmd)
{
    sendSuper<void()>(LMQTableCellClass(), self, cmd);
    // Applied again because the framework may recolour the labels when the tint changes.
    showSubtitleColour(self);
}

void refreshCellContents(id self, SEL cmd, id specifier)
{
    sendSuper<void(id)>(LMQTableCellClass(), self, cmd, specifier);
    showRowSubtitle(self, specifier);
    showSubtitleColour(self);
}

void setHighlightedAnimated(id self, SEL cmd, bool, bool)
{
    // Still forwards the call with off, so a highlight set in some other way is cleared.
    sendSuper<void(bool, bool)>(LMQTableCellClass(), self, cmd, false, false);
}
void setSelectedAnimated(id self, SEL cmd, bool, bool)
{
    sendSuper<void(bool, bool)>(LMQTableCellClass(), self, cmd, false, false);
}

id selectedBackgroundView(id, SEL)
{
    // An empty view of zero size takes the place of the framework's selection background, so
    // nothing is drawn behind a selected row. It is autoreleased, since a getter's caller does not
    // own the result.
    id view = send<id(CGRect)>(send<id()>(objc_getClass("UIView"), SEL_("alloc")), SEL_("initWithFrame:"), CGRectZero);
    return view->autorelease();
}

} // namespace

Class LMQTableCellClass()
{
    static Class cls = defineClass({
        .name = "LMQTableCell",
        .superclass = objc_getClass("PSTableCell"),
        .methods = {
            { "initWithStyle:reuseIdentifier:specifier:", initWithStyle },
            { "tintColorDidChange", tintColorDidChange },
            { "refreshCellContentsWithSpecifier:", refreshCellContents },
            { "setHighlighted:animated:", setHighlightedAnimated },
            { "setSelected:animated:", setSelectedAnimated },
            { "selectedBackgroundView", selectedBackgroundView },
        },
    });
    return cls;
}
