/*
 * Stores a label's text and drawing settings and measures the text when asked. The two text
 * setters keep the plain and attributed forms in step, while the getters for colour and attributed
 * text work out a fallback when nothing is stored. Measuring reads the line count and preferred
 * width by message, builds a layout for the label and takes its size. The intrinsic size is the
 * same measurement with no width offered.
 */
#include "platform/toolkit/UILabel.h"

#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSAttributedString.h"
#include "platform/foundation/NSDictionary.h"
#include "platform/foundation/NSString.h"
#include "platform/runtime/ClassTable.h"
#include "platform/runtime/LookedUpOnce.h"
#include "platform/toolkit/ColorMessages.h"
#include "platform/toolkit/TextLayout.h"
#include "platform/toolkit/UIFont.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/ViewMessages.h"
#include "platform/toolkit/internal/OwnedIvar.h"

namespace {

// The names must match the ivar rows in UILabelClass, since looking up a name the class does not
// have gives a null Ivar.
struct LabelIvars {
    Ivar text = class_getInstanceVariable(UILabelClass(), "_text");
    Ivar attributedText = class_getInstanceVariable(UILabelClass(), "_attributedText");
    Ivar font = class_getInstanceVariable(UILabelClass(), "_font");
    Ivar textColor = class_getInstanceVariable(UILabelClass(), "_textColor");
    Ivar textAlignment = class_getInstanceVariable(UILabelClass(), "_textAlignment");
    Ivar numberOfLines = class_getInstanceVariable(UILabelClass(), "_numberOfLines");
    Ivar lineBreakMode = class_getInstanceVariable(UILabelClass(), "_lineBreakMode");
    Ivar preferredMaxLayoutWidth = class_getInstanceVariable(UILabelClass(), "_preferredMaxLayoutWidth");
};

const LabelIvars& ivars() { return lookedUpOnce<LabelIvars>(); }

id defaultFont() { return UIFontSystem(kLabelDefaultPointSize); }

id initWithFrame(id self, SEL, CGRect frame)
{
    self = sendSuper<id(CGRect)>(UILabelClass(), self, SEL_("initWithFrame:"), frame);
    if (!self)
        return nullptr;
    // The text colour is left empty on purpose: its getter answers labelColor until one is set.
    object_setIvar(self, ivars().font, defaultFont());
    object_ivarStorage<long>(self, ivars().textAlignment) = NSTextAlignmentNatural;
    object_ivarStorage<long>(self, ivars().numberOfLines) = 1;
    object_ivarStorage<long>(self, ivars().lineBreakMode) = NSLineBreakByTruncatingTail;
    send<void(bool)>(self, SEL_("setUserInteractionEnabled:"), false);
    return self;
}

id text(id self, SEL) { return object_getIvar(self, ivars().text); }
void setText(id self, SEL, id text)
{
    // copy returns a reference the label already owns, so it is handed over as owned;
    // object_setIvar would add a retain of its own.
    device::setIvarOwned(self, ivars().text, send<id()>(text, SEL_("copy")));
    // Without this the attributedText getter would go on answering the old string, because it
    // prefers a stored one.
    object_setIvar(self, ivars().attributedText, nullptr);
}

id font(id self, SEL) { return object_getIvar(self, ivars().font); }
// A null font is replaced before it is stored, so the attributes built in attributedText have a
// font to put in the dictionary.
void setFont(id self, SEL, id font) { object_setIvar(self, ivars().font, font ? font : defaultFont()); }

id textColor(id self, SEL)
{
    // The default is chosen at each read and not stored, so setting the colour to none brings it
    // back.
    if (id color = object_getIvar(self, ivars().textColor))
        return color;
    return labelColor();
}
void setTextColor(id self, SEL, id color) { object_setIvar(self, ivars().textColor, color); }

id attributedText(id self, SEL)
{
    if (id stored = object_getIvar(self, ivars().attributedText))
        return stored;
    id plain = object_getIvar(self, ivars().text);
    if (!plain)
        return nullptr;
    // The string is built afresh on each call and not stored, so a later setFont: or setTextColor:
    // shows in the next answer. Font and colour are asked for by message, which lets a subclass's
    // getters decide them.
    id attributes = NSMutableDictionaryNew();
    setObjectForKey(attributes, send<id()>(self, SEL_("font")), NSFontAttributeName());
    setObjectForKey(attributes, send<id()>(self, SEL_("textColor")), NSForegroundColorAttributeName());
    return NSAttributedStringMake(plain, attributes);
}
void setAttributedText(id self, SEL, id attributed)
{
    device::setIvarOwned(self, ivars().attributedText, send<id()>(attributed, SEL_("copy")));
    // The plain text follows the attributed one, so text answers the same characters without their
    // attributes.
    object_setIvar(self, ivars().text, send<id()>(attributed, SEL_("string")));
}

long textAlignment(id self, SEL) { return object_ivarStorage<long>(self, ivars().textAlignment); }
void setTextAlignment(id self, SEL, long alignment)
{
    object_ivarStorage<long>(self, ivars().textAlignment) = alignment;
}
long numberOfLines(id self, SEL) { return object_ivarStorage<long>(self, ivars().numberOfLines); }
void setNumberOfLines(id self, SEL, long lines) { object_ivarStorage<long>(self, ivars().numberOfLines) = lines; }

long lineBreakMode(id self, SEL) { return object_ivarStorage<long>(self, ivars().lineBreakMode); }
void setLineBreakMode(id self, SEL, long mode) { object_ivarStorage<long>(self, ivars().lineBreakMode) = mode; }
double preferredMaxLayoutWidth(id self, SEL)
{
    return object_ivarStorage<double>(self, ivars().preferredMaxLayoutWidth);
}
void setPreferredMaxLayoutWidth(id self, SEL, double width)
{
    object_ivarStorage<double>(self, ivars().preferredMaxLayoutWidth) = width;
}

// The text's size in the width given (the preferred maximum width where none is), as many
// lines as the label shows: measured with the layout the renderer draws. A one-line label
// answers its whole line, as wide as it runs.
CGSize sizeThatFits(id self, SEL, CGSize fitting)
{
    const long lines = send<long()>(self, SEL_("numberOfLines"));
    // Only the width of the offered size counts; its height is not used. With no width offered, a
    // preferred width of 200 and numberOfLines 0, the text wraps at 200.
    double width = fitting.width > 0 ? fitting.width : send<double()>(self, SEL_("preferredMaxLayoutWidth"));
    // A width of 0 means no wrapping. This comes after the choice above so that it overrides an
    // offered width as well as the preferred one: a one-line label offered 100 is still measured
    // along its full line.
    if (lines == 1)
        width = 0;
    device::TextLayout layout = device::layoutLabelText(self, width);
    // The line limit is applied when measuring, not when the layout is built. The layout object
    // must live until this call returns, as only its raw pointer is passed.
    return device::textLayoutSize(layout.get(), lines);
}

// This calls the function directly and not by message, so a subclass that overrides sizeThatFits:
// must override intrinsicContentSize too if the two are to agree.
CGSize intrinsicContentSize(id self, SEL) { return sizeThatFits(self, CGSizeZero); }

} // namespace

Class UILabelClass()
{
    static Class cls = defineClass({
        .name = "UILabel",
        .superclass = UIViewClass(),
        .ivars = {
            objectIvar("_text"),
            objectIvar("_attributedText"),
            objectIvar("_font"),
            objectIvar("_textColor"),
            scalarIvar<long>("_textAlignment"),
            scalarIvar<long>("_numberOfLines"),
            scalarIvar<long>("_lineBreakMode"),
            scalarIvar<double>("_preferredMaxLayoutWidth"),
        },
        .methods = {
            { "initWithFrame:", initWithFrame },
            { "text", text },
            { "setText:", setText },
            { "attributedText", attributedText },
            { "setAttributedText:", setAttributedText },
            { "font", font },
            { "setFont:", setFont },
            { "textColor", textColor },
            { "setTextColor:", setTextColor },
            { "textAlignment", textAlignment },
            { "setTextAlignment:", setTextAlignment },
            { "numberOfLines", numberOfLines },
            { "setNumberOfLines:", setNumberOfLines },
            { "lineBreakMode", lineBreakMode },
            { "setLineBreakMode:", setLineBreakMode },
            { "preferredMaxLayoutWidth", preferredMaxLayoutWidth },
            { "setPreferredMaxLayoutWidth:", setPreferredMaxLayoutWidth },
            { "sizeThatFits:", sizeThatFits },
            { "intrinsicContentSize", intrinsicContentSize },
        },
    });
    return cls;
}
