/*
 * Defines the table row class at run time out of free functions that keep their state in the
 * cell's ivars. Initialisation builds the content view and, for the subtitle style, the detail
 * label; the text label waits until it is asked for. Setters store a value and then refresh what
 * depends on it: the selected background's visibility or a pending layout. Measuring and layout
 * share the same width and label height helpers, so a row sized by sizeThatFits: has the room that
 * layoutSubviews then hands out. The swipe offset enters at layout alone and leaves the measured
 * height unchanged.
 */
#include "platform/toolkit/UITableViewCell.h"

#include "platform/foundation/Geometry.h"
#include "platform/runtime/ClassTable.h"
#include "platform/runtime/LookedUpOnce.h"
#include "platform/toolkit/ColorMessages.h"
#include "platform/toolkit/TableMessages.h"
#include "platform/toolkit/TextMessages.h"
#include "platform/toolkit/UIFont.h"
#include "platform/toolkit/UILabel.h"
#include "platform/toolkit/UITableView.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/ViewMessages.h"

#include <algorithm>

namespace {

// Each name here must match one in the ivar list of UITableViewCellClass(), and the type used to
// read a scalar one must match its scalarIvar type there.
struct CellIvars {
    Ivar style = class_getInstanceVariable(UITableViewCellClass(), "_style");
    Ivar reuseIdentifier = class_getInstanceVariable(UITableViewCellClass(), "_reuseIdentifier");
    Ivar contentView = class_getInstanceVariable(UITableViewCellClass(), "_contentView");
    Ivar textLabel = class_getInstanceVariable(UITableViewCellClass(), "_textLabel");
    Ivar detailTextLabel = class_getInstanceVariable(UITableViewCellClass(), "_detailTextLabel");
    Ivar accessoryView = class_getInstanceVariable(UITableViewCellClass(), "_accessoryView");
    Ivar selectedBackgroundView = class_getInstanceVariable(UITableViewCellClass(), "_selectedBackgroundView");
    Ivar highlighted = class_getInstanceVariable(UITableViewCellClass(), "_highlighted");
    Ivar selected = class_getInstanceVariable(UITableViewCellClass(), "_selected");
    Ivar swipeOffset = class_getInstanceVariable(UITableViewCellClass(), "_swipeOffset");
};

const CellIvars& ivars() { return lookedUpOnce<CellIvars>(); }

bool& flag(id self, Ivar ivar) { return object_ivarStorage<bool>(self, ivar); }

// adopt takes over the reference that alloc and init hand back instead of adding another. The view
// starts at CGRectZero, and layoutSubviews gives it its real frame.
Ref<Object> makeView(Class cls)
{
    return adopt(send<id(CGRect)>(send<id()>(cls, SEL_("alloc")), SEL_("initWithFrame:"), CGRectZero));
}

// The style decides here whether a detail label exists. Layout later tests for that label and not
// for the style, so a style other than subtitle is laid out as a default cell.
id initWithStyle(id self, SEL, long style, id reuseIdentifier)
{
    self = sendSuper<id(CGRect)>(UITableViewCellClass(), self, SEL_("initWithFrame:"), CGRectMake(0, 0, 320, 44));
    if (!self)
        return nullptr;
    object_ivarStorage<long>(self, ivars().style) = style;
    // Copied so that a caller who goes on to change a mutable string does not change the
    // identifier this cell is reused under.
    Ref<Object> identifier = adopt(send<id()>(reuseIdentifier, SEL_("copy")));
    object_setIvar(self, ivars().reuseIdentifier, identifier);
    send<void(id)>(self, SEL_("setBackgroundColor:"), systemBackgroundColor());
    Ref<Object> content = makeView(UIViewClass());
    object_setIvar(self, ivars().contentView, content);
    send<void(id)>(self, SEL_("addSubview:"), content.get());
    if (style == UITableViewCellStyleSubtitle) {
        Ref<Object> detail = makeView(UILabelClass());
        setFont(detail, UIFontSystem(kCellDetailPointSize));
        setTextColor(detail, secondaryLabelColor());
        object_setIvar(self, ivars().detailTextLabel, detail);
        send<void(id)>(content, SEL_("addSubview:"), detail.get());
    }
    return self;
}

// Sent as a message, so a subclass that overrides initWithStyle:reuseIdentifier: is initialised
// fully this way too. That method calls the superclass's initWithFrame:, not this one, or the two
// would call each other without end. It starts the cell at 320 by 44, hence the frame set
// afterwards.
id initWithFrame(id self, SEL, CGRect frame)
{
    self = send<id(long, id)>(self, SEL_("initWithStyle:reuseIdentifier:"), UITableViewCellStyleDefault, nullptr);
    if (self)
        send<void(CGRect)>(self, SEL_("setFrame:"), frame);
    return self;
}

long style(id self, SEL) { return object_ivarStorage<long>(self, ivars().style); }
id reuseIdentifier(id self, SEL) { return object_getIvar(self, ivars().reuseIdentifier); }
id contentView(id self, SEL) { return object_getIvar(self, ivars().contentView); }
id detailTextLabel(id self, SEL) { return object_getIvar(self, ivars().detailTextLabel); }

// Asking creates the label, so measuring and layout read the ivar directly: a cell that never had
// text gains no empty label from being laid out.
id textLabel(id self, SEL)
{
    if (id label = object_getIvar(self, ivars().textLabel))
        return label;
    Ref<Object> label = makeView(UILabelClass());
    object_setIvar(self, ivars().textLabel, label);
    send<void(id)>(contentViewOf(self), SEL_("addSubview:"), label.get());
    return label;
}

id accessoryView(id self, SEL) { return object_getIvar(self, ivars().accessoryView); }
void setAccessoryView(id self, SEL, id view)
{
    id previous = object_getIvar(self, ivars().accessoryView);
    // Setting the same view again must stop here, or the view would be taken out and added back
    // for nothing.
    if (previous == view)
        return;
    if (previous)
        send<void()>(previous, SEL_("removeFromSuperview"));
    object_setIvar(self, ivars().accessoryView, view);
    // The accessory is added to the cell and not to the content view, whose width shrinks to make
    // room for it; that is why a new layout is requested below.
    if (view)
        send<void(id)>(self, SEL_("addSubview:"), view);
    send<void()>(self, SEL_("setNeedsLayout"));
}

// Hidden only when the cell is neither highlighted nor selected, so lifting the finger from a
// selected row leaves the background showing. The state is asked by message, which lets a
// subclass's own answer count.
void showSelectedBackground(id self)
{
    if (id background = object_getIvar(self, ivars().selectedBackgroundView))
        send<void(bool)>(background, SEL_("setHidden:"),
            !send<bool()>(self, SEL_("isHighlighted")) && !send<bool()>(self, SEL_("isSelected")));
}

id selectedBackgroundView(id self, SEL) { return object_getIvar(self, ivars().selectedBackgroundView); }
void setSelectedBackgroundView(id self, SEL, id view)
{
    id previous = object_getIvar(self, ivars().selectedBackgroundView);
    if (previous == view)
        return;
    if (previous)
        send<void()>(previous, SEL_("removeFromSuperview"));
    object_setIvar(self, ivars().selectedBackgroundView, view);
    // Index 0 puts it behind the content view and the accessory.
    if (view)
        send<void(id, long)>(self, SEL_("insertSubview:atIndex:"), view, 0L);
    // A view set on an idle cell has to be hidden at once, and one set on a selected cell shown,
    // without waiting for the next state change.
    showSelectedBackground(self);
    send<void()>(self, SEL_("setNeedsLayout"));
}

bool isHighlighted(id self, SEL) { return flag(self, ivars().highlighted); }
void setHighlightedAnimated(id self, SEL, bool highlighted, bool)
{
    flag(self, ivars().highlighted) = highlighted;
    showSelectedBackground(self);
}
// Goes through the animated form by message, so a subclass that overrides that one sees both kinds
// of change.
void setHighlighted(id self, SEL, bool highlighted)
{
    send<void(bool, bool)>(self, SEL_("setHighlighted:animated:"), highlighted, false);
}

bool isSelected(id self, SEL) { return flag(self, ivars().selected); }
void setSelectedAnimated(id self, SEL, bool selected, bool)
{
    flag(self, ivars().selected) = selected;
    showSelectedBackground(self);
}
void setSelected(id self, SEL, bool selected) { setSelectedAnimated(self, selected, false); }

void prepareForReuse(id self, SEL)
{
    send<void(bool)>(self, SEL_("setHighlighted:"), false);
    send<void(bool)>(self, SEL_("setSelected:"), false);
}

// The width the content takes in a cell of `width`: all of it but the accessory's and its margin.
double contentWidthIn(id self, double width)
{
    // With a width of 375 and an accessory 20 wide the content gets 375 - 16 - 20 = 339. The
    // accessory is then placed from 339 to 359, which leaves the margin of 16 at its right.
    if (id accessory = object_getIvar(self, ivars().accessoryView))
        return width - kTableCellMargin - send<CGRect()>(accessory, SEL_("frame")).size.width;
    return width;
}

double labelWidthIn(double contentWidth)
{
    // A content width of 339 leaves 307 for the labels; one of 32 or less gives 0, never a
    // negative width.
    return contentWidth > 2 * kTableCellMargin ? contentWidth - 2 * kTableCellMargin : 0;
}

// The height a label needs at `width`: none for a label that is missing, hidden or empty.
double labelHeight(id label, double width)
{
    if (!label || send<bool()>(label, SEL_("isHidden")))
        return 0;
    return sizeThatFits(label, CGSizeMake(width, 0)).height;
}

// A self-sizing row: at least the default height, else its labels' with a margin above and
// below.
CGSize sizeThatFits(id self, SEL, CGSize fitting)
{
    // The height passed in is ignored, and a width of 0 or less means the cell's present width.
    const double width = fitting.width > 0 ? fitting.width : send<CGRect()>(self, SEL_("bounds")).size.width;
    const double labelWidth = labelWidthIn(contentWidthIn(self, width));
    const double text = labelHeight(object_getIvar(self, ivars().textLabel), labelWidth);
    const double detail = labelHeight(object_getIvar(self, ivars().detailTextLabel), labelWidth);
    // Labels of 20 and 15 give 20 + 15 + 22 = 57; a single label of 20 gives 42, which is raised
    // to 44.
    return CGSizeMake(width, std::max(kTableDefaultRowHeight, text + detail + 2 * kTableCellVerticalMargin));
}

// The accessory at the right edge; the content fills the rest; a default cell's label fills the
// content (less the margin), a subtitle cell's two stand one over the other at the heights they
// need, centred as a pair. All but the labels are slid by the swipe offset.
void layoutSubviews(id self, SEL _cmd)
{
    sendSuper<void()>(UITableViewCellClass(), self, _cmd);
    const CGRect bounds = send<CGRect()>(self, SEL_("bounds"));
    // Negative slides to the left: at -74 an accessory that rests at 339 goes to 265 and the
    // content view starts at -74.
    const double slide = object_ivarStorage<double>(self, ivars().swipeOffset);
    const double contentWidth = contentWidthIn(self, bounds.size.width);
    if (id accessory = object_getIvar(self, ivars().accessoryView)) {
        const CGSize size = send<CGRect()>(accessory, SEL_("frame")).size;
        send<void(CGRect)>(accessory, SEL_("setFrame:"),
            CGRectMake(contentWidth + slide, (bounds.size.height - size.height) / 2, size.width, size.height));
    }
    // Spans the whole row, under the accessory as well, and not just the content's width.
    if (id background = object_getIvar(self, ivars().selectedBackgroundView))
        send<void(CGRect)>(background, SEL_("setFrame:"),
            CGRectMake(bounds.origin.x + slide, bounds.origin.y, bounds.size.width, bounds.size.height));
    send<void(CGRect)>(contentViewOf(self), SEL_("setFrame:"), CGRectMake(slide, 0, contentWidth, bounds.size.height));

    // The labels are subviews of the content view and move with it, so adding the slide to their
    // frames would shift them twice.
    const double labelWidth = labelWidthIn(contentWidth);
    id text = object_getIvar(self, ivars().textLabel);
    id detail = object_getIvar(self, ivars().detailTextLabel);
    if (!detail) {
        if (text)
            send<void(CGRect)>(
                text, SEL_("setFrame:"), CGRectMake(kTableCellMargin, 0, labelWidth, bounds.size.height));
        return;
    }
    // A missing or hidden text label counts as 0 high, which leaves the detail label centred
    // alone.
    const double textHeight = labelHeight(text, labelWidth);
    const double detailHeight = labelHeight(detail, labelWidth);
    // In a row 60 high, labels of 20 and 15 start at 12.5 and 32.5. When they need more than the
    // row has, they start at 0 and run over the bottom, not the top.
    const double top = std::max(0.0, (bounds.size.height - textHeight - detailHeight) / 2);
    if (text)
        send<void(CGRect)>(text, SEL_("setFrame:"), CGRectMake(kTableCellMargin, top, labelWidth, textHeight));
    send<void(CGRect)>(
        detail, SEL_("setFrame:"), CGRectMake(kTableCellMargin, top + textHeight, labelWidth, detailHeight));
}

} // namespace

Class UITableViewCellClass()
{
    // Built on the first call and kept. The ivar lookups call this function in turn, so they must
    // wait until a method runs and not happen while the class is being defined.
    static Class cls = defineClass({
        .name = "UITableViewCell",
        .superclass = UIViewClass(),
        .ivars = {
            scalarIvar<long>("_style"),
            objectIvar("_reuseIdentifier"),
            objectIvar("_contentView"),
            objectIvar("_textLabel"),
            objectIvar("_detailTextLabel"),
            objectIvar("_accessoryView"),
            objectIvar("_selectedBackgroundView"),
            scalarIvar<bool>("_highlighted"),
            scalarIvar<bool>("_selected"),
            scalarIvar<double>("_swipeOffset"),
        },
        .methods = {
            { "initWithStyle:reuseIdentifier:", initWithStyle },
            { "initWithFrame:", initWithFrame },
            { "style", style },
            { "reuseIdentifier", reuseIdentifier },
            { "contentView", contentView },
            { "textLabel", textLabel },
            { "detailTextLabel", detailTextLabel },
            { "accessoryView", accessoryView },
            { "setAccessoryView:", setAccessoryView },
            { "selectedBackgroundView", selectedBackgroundView },
            { "setSelectedBackgroundView:", setSelectedBackgroundView },
            { "isHighlighted", isHighlighted },
            { "setHighlighted:", setHighlighted },
            { "setHighlighted:animated:", setHighlightedAnimated },
            { "isSelected", isSelected },
            { "setSelected:", setSelected },
            { "setSelected:animated:", setSelectedAnimated },
            { "prepareForReuse", prepareForReuse },
            { "layoutSubviews", layoutSubviews },
            { "sizeThatFits:", sizeThatFits },
        },
    });
    return cls;
}

// The cell must be a UITableViewCell or a subclass, as its ivar is written directly. Layout is
// marked as needed first because layoutIfNeeded acts on a pending layout; together they move the
// content before this returns, so it can keep up with a finger.
void UITableViewCellSetSwipeOffset(id cell, double offset)
{
    object_ivarStorage<double>(cell, ivars().swipeOffset) = offset;
    send<void()>(cell, SEL_("setNeedsLayout"));
    send<void()>(cell, SEL_("layoutIfNeeded"));
}

double UITableViewCellSwipeOffset(id cell) { return object_ivarStorage<double>(cell, ivars().swipeOffset); }
