/*
 * Turns common UIKit messages into free functions, so a call names its argument and result types
 * once, here. Nothing is stored or checked on the way: the receiver alone decides what happens,
 * and each call is a fresh message rather than a cached value. Parameters are plain `id`, so the
 * compiler cannot tell a view from a layer, a window or an image; passing an object that answers
 * the selector is up to the caller.
 */
#pragma once
// The view messages that code everywhere sends, one typed function each. Every one is a plain
// `send` with the method's own signature, so a replaced method still answers, a hook still sees
// the call and no view yields a zero result; what the compiler now checks is the argument types.
#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSArray.h"
#include "platform/runtime/Send.h"
#include "platform/toolkit/UIScreen.h"

#include <vector>

inline CGRect frameOf(id view) { return send<CGRect()>(view, SEL_("frame")); }
inline void setFrame(id view, CGRect frame) { send<void(CGRect)>(view, SEL_("setFrame:"), frame); }
// Bounds are in the view's own coordinates, while the frame is in its superview's. The origin need
// not be zero: in a view whose bounds start at y 100, a subview with frame y 120 shows 20 points
// below the top edge.
inline CGRect boundsOf(id view) { return send<CGRect()>(view, SEL_("bounds")); }
inline id layerOf(id view) { return send<id()>(view, SEL_("layer")); }

inline id superviewOf(id view) { return send<id()>(view, SEL_("superview")); }
inline id windowOf(id view) { return send<id()>(view, SEL_("window")); }
// The subviews of `view`, back to front.
inline std::vector<id> subviewsOf(id view) { return NSArrayObjects(send<id()>(view, SEL_("subviews"))); }
inline void addSubview(id view, id subview) { send<void(id)>(view, SEL_("addSubview:"), subview); }
// The index counts from the back, so 0 puts the subview behind its siblings.
inline void insertSubview(id view, id subview, long index)
{
    send<void(id, long)>(view, SEL_("insertSubview:atIndex:"), subview, index);
}
// The superview gives up its hold on the view here, so a caller that still needs the view must
// hold a reference of its own first.
inline void removeFromSuperview(id view) { send<void()>(view, SEL_("removeFromSuperview")); }

// Tells of the view's own flag only: a view inside a hidden superview still answers false, and so
// does no view.
inline bool isHidden(id view) { return send<bool()>(view, SEL_("isHidden")); }
inline void setHidden(id view, bool hidden) { send<void(bool)>(view, SEL_("setHidden:"), hidden); }
inline void setAlpha(id view, double alpha) { send<void(double)>(view, SEL_("setAlpha:"), alpha); }
inline void setClipsToBounds(id view, bool clips) { send<void(bool)>(view, SEL_("setClipsToBounds:"), clips); }
// A view expects a UIColor and a layer a CGColor. Both are `id` here, so a mix-up compiles.
inline void setBackgroundColor(id viewOrLayer, id colour)
{
    send<void(id)>(viewOrLayer, SEL_("setBackgroundColor:"), colour);
}
inline void setTintColor(id view, id colour) { send<void(id)>(view, SEL_("setTintColor:"), colour); }
inline void setUserInteractionEnabled(id view, bool enabled)
{
    send<void(bool)>(view, SEL_("setUserInteractionEnabled:"), enabled);
}
// Passing false hands the view's frame to the constraint solver, which leaves views that answer
// true where they are.
inline void setTranslatesAutoresizingMaskIntoConstraints(id view, bool translates)
{
    send<void(bool)>(view, SEL_("setTranslatesAutoresizingMaskIntoConstraints:"), translates);
}

inline void setNeedsLayout(id view) { send<void()>(view, SEL_("setNeedsLayout")); }
// Lays out now if layout is pending; setNeedsLayout only marks the view, so code that reads frames
// straight after a change needs both, in that order.
inline void layoutIfNeeded(id view) { send<void()>(view, SEL_("layoutIfNeeded")); }

inline double alphaOf(id view) { return send<double()>(view, SEL_("alpha")); }
inline bool clipsToBounds(id view) { return send<bool()>(view, SEL_("clipsToBounds")); }
inline bool isUserInteractionEnabled(id view) { return send<bool()>(view, SEL_("isUserInteractionEnabled")); }
inline id backgroundColorOf(id viewOrLayer) { return send<id()>(viewOrLayer, SEL_("backgroundColor")); }
inline id tintColorOf(id view) { return send<id()>(view, SEL_("tintColor")); }
// Resizing through the bounds keeps the centre in place: a frame of (0, 0, 100, 100) given a 50 by
// 50 bounds becomes (25, 25, 50, 50).
inline void setBounds(id viewOrLayer, CGRect bounds) { send<void(CGRect)>(viewOrLayer, SEL_("setBounds:"), bounds); }
inline long tagOf(id view) { return send<long()>(view, SEL_("tag")); }
inline void setTag(id view, long tag) { send<void(long)>(view, SEL_("setTag:"), tag); }
// The search includes `view` itself, and tags start at 0, so looking for 0 tends to find the view
// it starts from.
inline id viewWithTag(id view, long tag) { return send<id(long)>(view, SEL_("viewWithTag:"), tag); }
inline bool isDescendantOfView(id view, id ancestor)
{
    return send<bool(id)>(view, SEL_("isDescendantOfView:"), ancestor);
}
inline void insertSubviewAbove(id view, id subview, id sibling)
{
    send<void(id, id)>(view, SEL_("insertSubview:aboveSubview:"), subview, sibling);
}
inline void bringSubviewToFront(id view, id subview) { send<void(id)>(view, SEL_("bringSubviewToFront:"), subview); }
// Only answers a size; sizeToFit is the one that resizes the view.
inline CGSize sizeThatFits(id view, CGSize size) { return send<CGSize(CGSize)>(view, SEL_("sizeThatFits:"), size); }
inline void sizeToFit(id view) { send<void()>(view, SEL_("sizeToFit")); }
inline UIEdgeInsets safeAreaInsetsOf(id view) { return send<UIEdgeInsets()>(view, SEL_("safeAreaInsets")); }
// The point is in the coordinates of `view`, so convert it before asking a subview.
inline id hitTest(id view, CGPoint point, id event)
{
    return send<id(CGPoint, id)>(view, SEL_("hitTest:withEvent:"), point, event);
}
inline bool pointInside(id view, CGPoint point, id event)
{
    return send<bool(CGPoint, id)>(view, SEL_("pointInside:withEvent:"), point, event);
}
inline void addGestureRecognizer(id view, id recognizer)
{
    send<void(id)>(view, SEL_("addGestureRecognizer:"), recognizer);
}
inline id traitCollectionOf(id view) { return send<id()>(view, SEL_("traitCollection")); }
inline id backgroundViewOf(id view) { return send<id()>(view, SEL_("backgroundView")); }
inline id contentViewOf(id view) { return send<id()>(view, SEL_("contentView")); }
inline CGPoint contentOffsetOf(id scrollView) { return send<CGPoint()>(scrollView, SEL_("contentOffset")); }
inline UIEdgeInsets adjustedContentInsetOf(id scrollView)
{
    return send<UIEdgeInsets()>(scrollView, SEL_("adjustedContentInset"));
}
inline id imageOf(id view) { return send<id()>(view, SEL_("image")); }
inline void setImage(id view, id image) { send<void(id)>(view, SEL_("setImage:"), image); }

inline id mainScreen() { return send<id()>(UIScreenClass(), SEL_("mainScreen")); }
// Pixels per point: 10 points at scale 3 are 30 pixels. With no object the answer is 0, so check
// before dividing by it.
inline double scaleOf(id screenOrImage) { return send<double()>(screenOrImage, SEL_("scale")); }
inline id rootViewControllerOf(id window) { return send<id()>(window, SEL_("rootViewController")); }
inline void setRootViewController(id window, id controller)
{
    send<void(id)>(window, SEL_("setRootViewController:"), controller);
}
inline void makeKeyAndVisible(id window) { send<void()>(window, SEL_("makeKeyAndVisible")); }
inline bool isKeyWindow(id window) { return send<bool()>(window, SEL_("isKeyWindow")); }
inline double windowLevelOf(id window) { return send<double()>(window, SEL_("windowLevel")); }
