#pragma once
// The layer messages that code everywhere sends, one typed function each, each a plain `send`
// with the method's own signature (so replaced methods and hooks see every call).
#include "platform/runtime/Send.h"

inline double cornerRadiusOf(id layer) { return send<double()>(layer, SEL_("cornerRadius")); }
inline void setCornerRadius(id layer, double radius) { send<void(double)>(layer, SEL_("setCornerRadius:"), radius); }
inline void setCornerCurve(id layer, id curve) { send<void(id)>(layer, SEL_("setCornerCurve:"), curve); }
inline void setContinuousCorners(id layer, bool continuous)
{
    send<void(bool)>(layer, SEL_("setContinuousCorners:"), continuous);
}
inline void setMasksToBounds(id layer, bool masks) { send<void(bool)>(layer, SEL_("setMasksToBounds:"), masks); }
inline void setBorderWidth(id layer, double width) { send<void(double)>(layer, SEL_("setBorderWidth:"), width); }
inline void setBorderColor(id layer, id colour) { send<void(id)>(layer, SEL_("setBorderColor:"), colour); }
inline void setFilters(id layer, id filters) { send<void(id)>(layer, SEL_("setFilters:"), filters); }
