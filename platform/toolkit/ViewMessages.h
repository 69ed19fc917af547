#pragma once
// The view messages that code everywhere sends, one typed function each. Every one is a plain
// `send` with the method's own signature, so a replaced method still answers, a hook still sees
// the call and no view yields a zero result; what the compiler now checks is the argument types.
#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSArray.h"
#include "platform/runtime/Send.h"

#include <vector>

inline CGRect frameOf(id view) { return send<CGRect()>(view, SEL_("frame")); }
inline void setFrame(id view, CGRect frame) { send<void(CGRect)>(view, SEL_("setFrame:"), frame); }
inline CGRect boundsOf(id view) { return send<CGRect()>(view, SEL_("bounds")); }
inline id layerOf(id view) { return send<id()>(view, SEL_("layer")); }

inline id superviewOf(id view) { return send<id()>(view, SEL_("superview")); }
inline id windowOf(id view) { return send<id()>(view, SEL_("window")); }
// The subviews of `view`, back to front.
inline std::vector<id> subviewsOf(id view) { return NSArrayObjects(send<id()>(view, SEL_("subviews"))); }
inline void addSubview(id view, id subview) { send<void(id)>(view, SEL_("addSubview:"), subview); }
inline void insertSubview(id view, id subview, long index)
{
    send<void(id, long)>(view, SEL_("insertSubview:atIndex:"), subview, index);
}
inline void removeFromSuperview(id view) { send<void()>(view, SEL_("removeFromSuperview")); }

inline bool isHidden(id view) { return send<bool()>(view, SEL_("isHidden")); }
inline void setHidden(id view, bool hidden) { send<void(bool)>(view, SEL_("setHidden:"), hidden); }
inline void setAlpha(id view, double alpha) { send<void(double)>(view, SEL_("setAlpha:"), alpha); }
inline void setClipsToBounds(id view, bool clips) { send<void(bool)>(view, SEL_("setClipsToBounds:"), clips); }
inline void setBackgroundColor(id viewOrLayer, id colour)
{
    send<void(id)>(viewOrLayer, SEL_("setBackgroundColor:"), colour);
}
inline void setTintColor(id view, id colour) { send<void(id)>(view, SEL_("setTintColor:"), colour); }
inline void setUserInteractionEnabled(id view, bool enabled)
{
    send<void(bool)>(view, SEL_("setUserInteractionEnabled:"), enabled);
}
inline void setTranslatesAutoresizingMaskIntoConstraints(id view, bool translates)
{
    send<void(bool)>(view, SEL_("setTranslatesAutoresizingMaskIntoConstraints:"), translates);
}

inline void setNeedsLayout(id view) { send<void()>(view, SEL_("setNeedsLayout")); }
inline void layoutIfNeeded(id view) { send<void()>(view, SEL_("layoutIfNeeded")); }
