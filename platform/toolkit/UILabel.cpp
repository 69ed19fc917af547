/*
 * Registers a run-time view class that stores text, font, colour, alignment and line count, and
 * measures the text. Plain and attributed text are kept in step by their setters: plain text
 * clears the attributed one, while attributed text also fills in the plain string. A stored
 * attributed text therefore marks the label as attributed, and both the attributedText getter and
 * sizeThatFits: branch on it. Measuring turns the text into pieces with point sizes and hands them
 * to device::measureText.
 */
#include "platform/toolkit/UILabel.h"

#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSAttributedString.h"
#include "platform/foundation/NSDictionary.h"
#include "platform/foundation/NSString.h"
#include "platform/toolkit/UIFont.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/internal/OwnedIvar.h"
#include "platform/toolkit/internal/TextMetrics.h"

#include <vector>

namespace {

// The lookups run when the one LabelIvars is made, on the first use of ivars(). They need the
// finished class, so nothing that builds the class may call ivars().
struct LabelIvars {
    Ivar text = class_getInstanceVariable(UILabelClass(), "_text");
    Ivar attributedText = class_getInstanceVariable(UILabelClass(), "_attributedText");
    Ivar font = class_getInstanceVariable(UILabelClass(), "_font");
    Ivar textColor = class_getInstanceVariable(UILabelClass(), "_textColor");
    Ivar textAlignment = class_getInstanceVariable(UILabelClass(), "_textAlignment");
    Ivar numberOfLines = class_getInstanceVariable(UILabelClass(), "_numberOfLines");
};

const LabelIvars& ivars()
{
    static const LabelIvars made;
    return made;
}

id defaultFont() { return UIFontSystem(kLabelDefaultPointSize); }

id initWithFrame(id self, SEL, CGRect frame)
{
    self = sendSuper<id(CGRect)>(UILabelClass(), self, SEL_("initWithFrame:"), frame);
    if (!self)
        return nullptr;
    // Stored at once, so that the font getter, which has no fallback of its own, answers a font
    // from the start.
    object_setIvar(self, ivars().font, defaultFont());
    // Zeroed storage would mean left alignment and, for the line count below, no limit, so both
    // defaults are written out.
    object_ivarStorage<long>(self, ivars().textAlignment) = NSTextAlignmentNatural;
    object_ivarStorage<long>(self, ivars().numberOfLines) = 1;
    send<void(bool)>(self, SEL_("setUserInteractionEnabled:"), false);
    return self;
}

id text(id self, SEL) { return object_getIvar(self, ivars().text); }
void setText(id self, SEL, id text)
{
    // The copy keeps later changes to a mutable string out of the label. It comes with a reference
    // of its own, which is handed to the ivar, so there is no release here.
    device::setIvarOwned(self, ivars().text, send<id()>(text, SEL_("copy")));
    object_setIvar(self, ivars().attributedText, nullptr);
}

id font(id self, SEL) { return object_getIvar(self, ivars().font); }
// None is replaced on the way in, which keeps the ivar filled; the measuring code relies on the
// font to learn the label's point size.
void setFont(id self, SEL, id font) { object_setIvar(self, ivars().font, font ? font : defaultFont()); }

id textColor(id self, SEL)
{
    // The default colour is looked up on each read and not stored, so none in the ivar keeps
    // meaning "use the default".
    if (id color = object_getIvar(self, ivars().textColor))
        return color;
    return send<id()>(objc_getClass("UIColor"), SEL_("labelColor"));
}
void setTextColor(id self, SEL, id color) { object_setIvar(self, ivars().textColor, color); }

id attributedText(id self, SEL)
{
    if (id stored = object_getIvar(self, ivars().attributedText))
        return stored;
    // With plain text the answer is built anew on each call and not stored. It thus follows later
    // font and colour changes, and the label does not turn into an attributed one by being read.
    id plain = object_getIvar(self, ivars().text);
    if (!plain)
        return nullptr;
    id attributes = NSMutableDictionaryNew();
    send<void(id, id)>(attributes, SEL_("setObject:forKey:"), send<id()>(self, SEL_("font")), NSFontAttributeName());
    send<void(id, id)>(
        attributes, SEL_("setObject:forKey:"), send<id()>(self, SEL_("textColor")), NSForegroundColorAttributeName());
    return NSAttributedStringMake(plain, attributes);
}
void setAttributedText(id self, SEL, id attributed)
{
    device::setIvarOwned(self, ivars().attributedText, send<id()>(attributed, SEL_("copy")));
    // Also clears the plain text when none is passed, as a message to none answers none.
    object_setIvar(self, ivars().text, send<id()>(attributed, SEL_("string")));
}

long textAlignment(id self, SEL) { return object_ivarStorage<long>(self, ivars().textAlignment); }
void setTextAlignment(id self, SEL, long alignment)
{
    object_ivarStorage<long>(self, ivars().textAlignment) = alignment;
}
long numberOfLines(id self, SEL) { return object_ivarStorage<long>(self, ivars().numberOfLines); }
void setNumberOfLines(id self, SEL, long lines) { object_ivarStorage<long>(self, ivars().numberOfLines) = lines; }

// The label's text as pieces in their point sizes: each run of attributed text in its own
// font (the label's where a run has none), plain text in the label's font.
CGSize sizeThatFits(id self, SEL, CGSize)
{
    // The proposed size is ignored, so the text is not fitted to a width; only the line count
    // limits the result.
    const double labelSize = send<double()>(send<id()>(self, SEL_("font")), SEL_("pointSize"));
    const long lines = send<long()>(self, SEL_("numberOfLines"));
    std::vector<device::TextPiece> pieces;

    // Reads the ivar and not the getter, because the getter makes an attributed string out of
    // plain text and would hide which kind was set.
    id attributed = object_getIvar(self, ivars().attributedText);
    if (!attributed) {
        pieces.push_back({ NSStringView(send<id()>(self, SEL_("text"))), labelSize });
        return device::measureText(pieces, lines);
    }
    id string = send<id()>(attributed, SEL_("string"));
    std::string_view utf8 = NSStringView(string);
    const unsigned long length = send<unsigned long()>(attributed, SEL_("length"));
    // Each pass takes the run that covers index and jumps to its end. For a length of 10 with runs
    // 0 to 4 and 4 to 10, index goes 0, 4, 10 and two pieces result. An empty attributed string
    // skips the loop and is measured with no pieces.
    for (unsigned long index = 0; index < length;) {
        NSRange run;
        id runFont = send<id(id, unsigned long, NSRange*)>(
            attributed, SEL_("attribute:atIndex:effectiveRange:"), NSFontAttributeName(), index, &run);
        const double size = runFont ? send<double()>(runFont, SEL_("pointSize")) : labelSize;
        pieces.push_back({ utf8.substr(run.location, run.length), size });
        index = NSMaxRange(run);
    }
    return device::measureText(pieces, lines);
}

} // namespace

Class UILabelClass()
{
    static Class cls = [] {
        Class made = objc_allocateClassPair(UIViewClass(), "UILabel");
        // Ivars have to be added before the class is registered. The 3 is the alignment as a power
        // of two, so 8 bytes.
        class_addIvar(made, "_text", sizeof(id), 3, "@");
        class_addIvar(made, "_attributedText", sizeof(id), 3, "@");
        class_addIvar(made, "_font", sizeof(id), 3, "@");
        class_addIvar(made, "_textColor", sizeof(id), 3, "@");
        class_addIvar(made, "_textAlignment", sizeof(long), 3, "q");
        class_addIvar(made, "_numberOfLines", sizeof(long), 3, "q");
        class_addMethod(made, sel("initWithFrame:"), initWithFrame);
        class_addMethod(made, sel("text"), text);
        class_addMethod(made, sel("setText:"), setText);
        class_addMethod(made, sel("attributedText"), attributedText);
        class_addMethod(made, sel("setAttributedText:"), setAttributedText);
        class_addMethod(made, sel("font"), font);
        class_addMethod(made, sel("setFont:"), setFont);
        class_addMethod(made, sel("textColor"), textColor);
        class_addMethod(made, sel("setTextColor:"), setTextColor);
        class_addMethod(made, sel("textAlignment"), textAlignment);
        class_addMethod(made, sel("setTextAlignment:"), setTextAlignment);
        class_addMethod(made, sel("numberOfLines"), numberOfLines);
        class_addMethod(made, sel("setNumberOfLines:"), setNumberOfLines);
        class_addMethod(made, sel("sizeThatFits:"), sizeThatFits);
        objc_registerClassPair(made);
        return made;
    }();
    return cls;
}
