#pragma once
// The colour messages that code everywhere sends, one typed function each: the named colours and
// makers of UIColor and a colour's components. Each is a plain `send` with the method's own
// signature, so replaced methods and hooks see every call.
#include "platform/runtime/Send.h"
#include "platform/toolkit/UIColor.h"

inline id whiteColor() { return send<id()>(UIColorClass(), SEL_("whiteColor")); }
inline id blackColor() { return send<id()>(UIColorClass(), SEL_("blackColor")); }
inline id clearColor() { return send<id()>(UIColorClass(), SEL_("clearColor")); }
inline id labelColor() { return send<id()>(UIColorClass(), SEL_("labelColor")); }
inline id secondaryLabelColor() { return send<id()>(UIColorClass(), SEL_("secondaryLabelColor")); }
inline id systemBlueColor() { return send<id()>(UIColorClass(), SEL_("systemBlueColor")); }
inline id systemRedColor() { return send<id()>(UIColorClass(), SEL_("systemRedColor")); }
inline id systemBackgroundColor() { return send<id()>(UIColorClass(), SEL_("systemBackgroundColor")); }
inline id colorWithRed(double red, double green, double blue, double alpha)
{
    return send<id(double, double, double, double)>(
        UIColorClass(), SEL_("colorWithRed:green:blue:alpha:"), red, green, blue, alpha);
}
inline id colorWithWhite(double white, double alpha)
{
    return send<id(double, double)>(UIColorClass(), SEL_("colorWithWhite:alpha:"), white, alpha);
}
inline id CGColorOf(id colour) { return send<id()>(colour, SEL_("CGColor")); }
inline bool getRGBA(id colour, double* red, double* green, double* blue, double* alpha)
{
    return send<bool(double*, double*, double*, double*)>(
        colour, SEL_("getRed:green:blue:alpha:"), red, green, blue, alpha);
}
