/*
 * Turns typed C++ calls into message sends, keeping no state and checking nothing: each helper
 * passes its arguments on and returns the answer as it comes. The function type given to send has
 * to match the method's real signature, because that type decides how arguments and result travel.
 */
#pragma once
// The text messages that code everywhere sends to labels, fields and fonts, one typed function
// each, each a plain `send` with the method's own signature (so replaced methods and hooks see
// every call).
#include "platform/foundation/Geometry.h"
#include "platform/runtime/Send.h"
#include "platform/toolkit/UIFont.h"

inline id labelTextOf(id label) { return send<id()>(label, SEL_("text")); }
inline void setText(id label, id text) { send<void(id)>(label, SEL_("setText:"), text); }
inline id fontOf(id label) { return send<id()>(label, SEL_("font")); }
inline void setFont(id label, id font) { send<void(id)>(label, SEL_("setFont:"), font); }
inline id textColorOf(id label) { return send<id()>(label, SEL_("textColor")); }
inline void setTextColor(id label, id colour) { send<void(id)>(label, SEL_("setTextColor:"), colour); }
// Comes back as a plain long for comparing with the NSTextAlignment values, as layoutLabelText
// does.
inline long textAlignmentOf(id label) { return send<long()>(label, SEL_("textAlignment")); }
inline void setTextAlignment(id label, long alignment)
{
    send<void(long)>(label, SEL_("setTextAlignment:"), alignment);
}
// layoutLabelText reads 0 as no limit and 1 as a single paragraph.
inline long numberOfLinesOf(id label) { return send<long()>(label, SEL_("numberOfLines")); }
inline void setNumberOfLines(id label, long lines) { send<void(long)>(label, SEL_("setNumberOfLines:"), lines); }
inline long lineBreakModeOf(id label) { return send<long()>(label, SEL_("lineBreakMode")); }
inline void setAttributedText(id label, id text) { send<void(id)>(label, SEL_("setAttributedText:"), text); }
inline id placeholderOf(id field) { return send<id()>(field, SEL_("placeholder")); }
inline void setPlaceholder(id field, id placeholder) { send<void(id)>(field, SEL_("setPlaceholder:"), placeholder); }
// Sent to the class itself, which UIFontClass() supplies as the receiver.
inline id systemFontOfSize(double size) { return send<id(double)>(UIFontClass(), SEL_("systemFontOfSize:"), size); }
// The second argument picks the overload and with it a different selector.
inline id systemFontOfSize(double size, double weight)
{
    return send<id(double, double)>(UIFontClass(), SEL_("systemFontOfSize:weight:"), size, weight);
}
inline id boldSystemFontOfSize(double size)
{
    return send<id(double)>(UIFontClass(), SEL_("boldSystemFontOfSize:"), size);
}
inline double pointSizeOf(id font) { return send<double()>(font, SEL_("pointSize")); }
