#pragma once
// The layer messages that code everywhere sends, one typed function each, each a plain `send`
// with the method's own signature (so replaced methods and hooks see every call).
#include "platform/foundation/Geometry.h"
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

inline bool masksToBounds(id layer) { return send<bool()>(layer, SEL_("masksToBounds")); }
inline id cornerCurveOf(id layer) { return send<id()>(layer, SEL_("cornerCurve")); }
inline bool hasContinuousCorners(id layer) { return send<bool()>(layer, SEL_("continuousCorners")); }
inline unsigned long maskedCornersOf(id layer) { return send<unsigned long()>(layer, SEL_("maskedCorners")); }
inline void setMaskedCorners(id layer, unsigned long corners)
{
    send<void(unsigned long)>(layer, SEL_("setMaskedCorners:"), corners);
}
inline double borderWidthOf(id layer) { return send<double()>(layer, SEL_("borderWidth")); }
inline id borderColorOf(id layer) { return send<id()>(layer, SEL_("borderColor")); }
inline id filtersOf(id layer) { return send<id()>(layer, SEL_("filters")); }
inline id compositingFilterOf(id layer) { return send<id()>(layer, SEL_("compositingFilter")); }
inline void setCompositingFilter(id layer, id filter) { send<void(id)>(layer, SEL_("setCompositingFilter:"), filter); }
inline float opacityOf(id layer) { return send<float()>(layer, SEL_("opacity")); }
inline void setOpacity(id layer, float opacity) { send<void(float)>(layer, SEL_("setOpacity:"), opacity); }
inline double contentsScaleOf(id layer) { return send<double()>(layer, SEL_("contentsScale")); }
inline void setContentsScale(id layer, double scale) { send<void(double)>(layer, SEL_("setContentsScale:"), scale); }

inline float shadowOpacityOf(id layer) { return send<float()>(layer, SEL_("shadowOpacity")); }
inline void setShadowOpacity(id layer, float opacity) { send<void(float)>(layer, SEL_("setShadowOpacity:"), opacity); }
inline double shadowRadiusOf(id layer) { return send<double()>(layer, SEL_("shadowRadius")); }
inline void setShadowRadius(id layer, double radius) { send<void(double)>(layer, SEL_("setShadowRadius:"), radius); }
inline CGSize shadowOffsetOf(id layer) { return send<CGSize()>(layer, SEL_("shadowOffset")); }
inline void setShadowOffset(id layer, CGSize offset) { send<void(CGSize)>(layer, SEL_("setShadowOffset:"), offset); }
inline id shadowColorOf(id layer) { return send<id()>(layer, SEL_("shadowColor")); }
inline void setShadowColor(id layer, id colour) { send<void(id)>(layer, SEL_("setShadowColor:"), colour); }
inline id shadowPathOf(id layer) { return send<id()>(layer, SEL_("shadowPath")); }
inline void setShadowPath(id layer, id path) { send<void(id)>(layer, SEL_("setShadowPath:"), path); }
inline bool invertsShadow(id layer) { return send<bool()>(layer, SEL_("invertsShadow")); }
inline void setInvertsShadow(id layer, bool inverts) { send<void(bool)>(layer, SEL_("setInvertsShadow:"), inverts); }

inline id superlayerOf(id layer) { return send<id()>(layer, SEL_("superlayer")); }
inline void addSublayer(id layer, id sublayer) { send<void(id)>(layer, SEL_("addSublayer:"), sublayer); }
inline void insertSublayer(id layer, id sublayer, unsigned index)
{
    send<void(id, unsigned)>(layer, SEL_("insertSublayer:atIndex:"), sublayer, index);
}
inline void removeFromSuperlayer(id layer) { send<void()>(layer, SEL_("removeFromSuperlayer")); }

inline id colorsOf(id gradient) { return send<id()>(gradient, SEL_("colors")); }
inline void setColors(id gradient, id colours) { send<void(id)>(gradient, SEL_("setColors:"), colours); }
inline id locationsOf(id gradient) { return send<id()>(gradient, SEL_("locations")); }
inline void setLocations(id gradient, id locations) { send<void(id)>(gradient, SEL_("setLocations:"), locations); }
inline CGPoint startPointOf(id gradient) { return send<CGPoint()>(gradient, SEL_("startPoint")); }
inline void setStartPoint(id gradient, CGPoint point) { send<void(CGPoint)>(gradient, SEL_("setStartPoint:"), point); }
inline CGPoint endPointOf(id gradient) { return send<CGPoint()>(gradient, SEL_("endPoint")); }
inline void setEndPoint(id gradient, CGPoint point) { send<void(CGPoint)>(gradient, SEL_("setEndPoint:"), point); }
