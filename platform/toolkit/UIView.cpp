/*
 * Implements views as messages over a native ViewObject, which holds the geometry, tree links and
 * appearance, with a layer that is kept in step. Geometry and appearance setters record the value
 * in the view and then message the layer, while clipping is kept in the layer alone. Changes that
 * can affect constraint solving are reported through noteLayoutInputChange, and a change of size
 * also marks the view for layout. Tree edits go through device::insertSubview and
 * device::removeFromSuperview. Many methods reach others by message and not by direct call, so
 * that subclass overrides take part.
 */
#include "platform/toolkit/UIView.h"

#include "platform/foundation/Geometry.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/CALayer.h"
#include "platform/toolkit/ColorMessages.h"
#include "platform/toolkit/LayoutPass.h"
#include "platform/toolkit/UIScreen.h"
#include "platform/toolkit/ViewMessages.h"
#include "platform/toolkit/internal/LayoutInputs.h"
#include "platform/toolkit/internal/ObjectArrays.h"
#include "platform/toolkit/internal/TintChanges.h"
#include "platform/toolkit/internal/ViewHierarchy.h"
#include "platform/toolkit/internal/ViewObject.h"

// A subview that someone else holds outlives this view, and its superview is a plain pointer that
// would be left dangling, so it is cleared here.
ViewObject::~ViewObject()
{
    device::noteLayoutInputChange(); // constraints naming this view lose it
    for (const Ref<Object>& subview : subviews)
        asView(subview)->superview = nullptr;
}

namespace device {

bool isView(id object) { return object_isKindOfClass(object, UIViewClass()); }

// Objects that are not views are ignored, since asView may be used only on a ViewObject. The link
// is weak because the controller already holds the view, and a strong one would form a cycle.
void setViewControllerOfView(id view, id controller)
{
    if (isView(view))
        asView(view)->viewController = Weak<Object>(controller);
}

} // namespace device

namespace {

// ---- Making a view ----------------------------------------------------------------------

Class layerClass(id, SEL) { return CALayerClass(); }

id initWithFrame(id self, SEL, CGRect frame)
{
    ViewObject* view = asView(self);
    // Asks the receiver's own class, so a subclass that overrides layerClass gets its kind of
    // layer.
    Class layerClass = send<Class()>(send<Class()>(self, SEL_("class")), SEL_("layerClass"));
    view->layer = adopt(send<id()>(layerClass, SEL_("new")));
    send<void(id)>(view->layer, SEL_("setDelegate:"), self);
    // Must come after the layer is stored, as setFrame passes the frame on to it.
    send<void(CGRect)>(self, SEL_("setFrame:"), frame);
    return self;
}

// Goes through the initWithFrame: message, so a subclass that overrides just that one is set up
// correctly by init as well.
id init(id self, SEL) { return send<id(CGRect)>(self, SEL_("initWithFrame:"), CGRectZero); }

// ---- Geometry ---------------------------------------------------------------------------

CGRect frame(id self, SEL)
{
    // The frame is not stored but worked out from the centre and the bounds size. With centre (60,
    // 45) and size 100 by 50 the origin is (60 - 50, 45 - 25) = (10, 20).
    const ViewObject* view = asView(self);
    const CGSize size = view->bounds.size;
    return CGRectMake(view->center.x - size.width / 2, view->center.y - size.height / 2, size.width, size.height);
}

void setFrame(id self, SEL, CGRect frame)
{
    ViewObject* view = asView(self);
    // The comparisons here and below need the old geometry, so they come before the writes. A
    // plain move does not ask for layout, because subviews are placed relative to the bounds.
    if (view->bounds.size != frame.size)
        view->needsLayout = true;
    // The reverse of the sum in frame: (10, 20, 100, 50) gives the centre (10 + 50, 20 + 25) =
    // (60, 45).
    const CGPoint center = CGPointMake(frame.origin.x + frame.size.width / 2, frame.origin.y + frame.size.height / 2);
    if (view->bounds.size != frame.size || view->center != center)
        device::noteLayoutInputChange();
    // Writes the size alone, so a scrolled bounds origin survives a change of frame.
    view->bounds.size = frame.size;
    view->center = center;
    send<void(CGRect)>(layerOf(self), SEL_("setFrame:"), frame);
}

CGRect bounds(id self, SEL) { return asView(self)->bounds; }

void setBounds(id self, SEL, CGRect bounds)
{
    ViewObject* view = asView(self);
    if (view->bounds.size != bounds.size)
        view->needsLayout = true;
    // Wider than the test above: a change of origin alone is reported as a layout input but does
    // not mark the view for layout.
    if (view->bounds != bounds)
        device::noteLayoutInputChange();
    // The centre stays put, so the view grows evenly about it. With centre x at 60, widening from
    // 100 to 120 moves the frame's left edge from 10 to 0.
    view->bounds = bounds;
    send<void(CGRect)>(layerOf(self), SEL_("setBounds:"), bounds);
}

CGPoint center(id self, SEL) { return asView(self)->center; }

void setCenter(id self, SEL, CGPoint center)
{
    // The size cannot change here, so the view is not marked for layout.
    if (asView(self)->center != center)
        device::noteLayoutInputChange();
    asView(self)->center = center;
    send<void(CGPoint)>(layerOf(self), SEL_("setPosition:"), center);
}

// Ignores the proposed size, so sizeToFit leaves a view's size alone unless a subclass overrides
// this.
CGSize sizeThatFits(id self, SEL, CGSize) { return asView(self)->bounds.size; }

void sizeToFit(id self, SEL)
{
    CGRect frame = send<CGRect()>(self, SEL_("frame"));
    // The origin is kept and the centre moves. A frame of (10, 20, 100, 50) that fits 80 by 30
    // becomes (10, 20, 80, 30), and its centre goes from (60, 45) to (50, 35).
    frame.size = send<CGSize(CGSize)>(self, SEL_("sizeThatFits:"), frame.size);
    send<void(CGRect)>(self, SEL_("setFrame:"), frame);
}

// ---- The view tree ----------------------------------------------------------------------

void addSubview(id self, SEL, id view) { device::insertSubview(self, view, device::SubviewSlot::Top); }
void insertSubviewAtIndex(id self, SEL, id view, long index)
{
    device::insertSubview(self, view, device::SubviewSlot::AtIndex, index);
}
void insertSubviewAbove(id self, SEL, id view, id sibling)
{
    device::insertSubview(self, view, device::SubviewSlot::AboveSibling, 0, sibling);
}
void insertSubviewBelow(id self, SEL, id view, id sibling)
{
    device::insertSubview(self, view, device::SubviewSlot::BelowSibling, 0, sibling);
}
void bringSubviewToFront(id self, SEL, id view)
{
    // Reorders direct subviews only. Without the test, a view from elsewhere would be handed to
    // insertSubview and be moved into this one.
    if (view && asView(view)->superview == asView(self))
        device::insertSubview(self, view, device::SubviewSlot::Top);
}
void sendSubviewToBack(id self, SEL, id view)
{
    // The same guard as in bringSubviewToFront; index 0 is the back, since subviews run back to
    // front.
    if (view && asView(view)->superview == asView(self))
        device::insertSubview(self, view, device::SubviewSlot::AtIndex, 0);
}
void removeFromSuperview(id self, SEL) { device::removeFromSuperview(self); }

id subviews(id self, SEL) { return device::arrayOfObjects(asView(self)->subviews); }
id superview(id self, SEL) { return asView(self)->superview; }
id window(id self, SEL) { return asView(self)->window.get(); }
id layer(id self, SEL) { return asView(self)->layer.get(); }

bool isDescendantOfView(id self, SEL, id ancestor)
{
    if (!ancestor)
        return false;
    // Starts at the view itself, so a view counts as its own descendant, and ends when a superview
    // is null.
    for (id walk = self; walk; walk = send<id()>(walk, SEL_("superview"))) {
        if (walk == ancestor)
            return true;
    }
    return false;
}

long tag(id self, SEL) { return asView(self)->tag; }
void setTag(id self, SEL, long tag) { asView(self)->tag = tag; }

id viewWithTag(id self, SEL, long tag)
{
    // Searches depth first, the view before its subviews and those from back to front. If several
    // views share a tag, the first in that order wins, even when a later one is nearer to the
    // root.
    if (asView(self)->tag == tag)
        return self;
    for (const Ref<Object>& subview : asView(self)->subviews) {
        if (id found = send<id(long)>(subview, SEL_("viewWithTag:"), tag))
            return found;
    }
    return nullptr;
}

// Empty defaults, so that the toolkit can send these messages to any view and an override can call
// super.
void nothing(id, SEL) { }
void nothingWith(id, SEL, id) { }

// ---- Appearance -------------------------------------------------------------------------

bool hidden(id self, SEL) { return asView(self)->hidden; }
// Asks by message, so overriding hidden changes both answers.
bool isHidden(id self, SEL) { return send<bool()>(self, SEL_("hidden")); }
void setHidden(id self, SEL, bool hidden)
{
    asView(self)->hidden = hidden;
    send<void(bool)>(layerOf(self), SEL_("setHidden:"), hidden);
}

double alpha(id self, SEL) { return asView(self)->alpha; }
void setAlpha(id self, SEL, double alpha)
{
    asView(self)->alpha = alpha;
    // The view keeps the double, so alpha reads back exactly what was set, while the layer gets it
    // rounded to a float.
    send<void(float)>(layerOf(self), SEL_("setOpacity:"), static_cast<float>(alpha));
}

bool clipsToBounds(id self, SEL) { return send<bool()>(layerOf(self), SEL_("masksToBounds")); }
void setClipsToBounds(id self, SEL, bool clips) { send<void(bool)>(layerOf(self), SEL_("setMasksToBounds:"), clips); }

id backgroundColor(id self, SEL) { return asView(self)->backgroundColor.get(); }
void setBackgroundColor(id self, SEL, id colour)
{
    asView(self)->backgroundColor = colour;
    send<void(id)>(layerOf(self), SEL_("setBackgroundColor:"), CGColorOf(colour));
}

id tintColor(id self, SEL)
{
    // A view's own tint wins, then the superview's answer, which repeats the same search one level
    // up. The blue default is reached at a view with no superview, and the result is null if no
    // UIColor class is registered.
    if (id own = asView(self)->tintColor.get())
        return own;
    if (id parent = send<id()>(self, SEL_("superview")))
        return send<id()>(parent, SEL_("tintColor"));
    Class colours = objc_getClass("UIColor");
    return colours ? send<id()>(colours, SEL_("systemBlueColor")) : nullptr;
}
void setTintColor(id self, SEL, id colour)
{
    // The tint must be read before the new colour is stored, so that there is something to compare
    // with. The Ref keeps the old colour alive if the view held the last reference to it.
    const Ref<Object> before = device::tintOf(self);
    asView(self)->tintColor = colour;
    device::tintChangedFrom(self, before);
}

id traitCollection(id, SEL)
{
    return send<id()>(send<id()>(UIScreenClass(), SEL_("mainScreen")), SEL_("traitCollection"));
}

bool userInteractionEnabled(id self, SEL) { return asView(self)->userInteractionEnabled; }
bool isUserInteractionEnabled(id self, SEL) { return send<bool()>(self, SEL_("userInteractionEnabled")); }
void setUserInteractionEnabled(id self, SEL, bool enabled) { asView(self)->userInteractionEnabled = enabled; }

bool translatesMask(id self, SEL) { return asView(self)->translatesAutoresizingMaskIntoConstraints; }
void setTranslatesMask(id self, SEL, bool translates)
{
    // Setting the same value again is not reported, which spares a needless layout input change.
    if (asView(self)->translatesAutoresizingMaskIntoConstraints != translates)
        device::noteLayoutInputChange();
    asView(self)->translatesAutoresizingMaskIntoConstraints = translates;
}

// ---- Layout -----------------------------------------------------------------------------

void layoutSubviews(id, SEL) { }
// Just raises the flag; the work waits for a layout pass, such as the one layoutIfNeeded runs.
void setNeedsLayout(id self, SEL) { asView(self)->needsLayout = true; }
bool needsLayout(id self, SEL) { return asView(self)->needsLayout; }
void layoutIfNeeded(id self, SEL) { device::runLayoutPass(self); }

id viewControllerForAncestor(id self, SEL)
{
    // Includes the view itself, so a controller's own root view answers that controller. A
    // controller that has gone away reads as null, and the walk goes on upwards.
    for (id walk = self; walk; walk = send<id()>(walk, SEL_("superview"))) {
        if (id controller = asView(walk)->viewController.get())
            return controller;
    }
    return nullptr;
}

} // namespace

Class UIViewClass()
{
    static Class cls = [] {
        // Makes sure the layer class is defined before UIView is, and so before a view can ask for
        // one.
        CALayerClass();
        // The native layout makes each instance a ViewObject, which asView relies on; this is why
        // the class declares no ivars for its state.
        return defineClass({
            .name = "UIView",
            .superclass = objc_getClass("NSObject"),
            .methods = {
                { "initWithFrame:", initWithFrame },
                { "init", init },
                { "frame", frame },
                { "setFrame:", setFrame },
                { "bounds", bounds },
                { "setBounds:", setBounds },
                { "center", center },
                { "setCenter:", setCenter },
                { "sizeThatFits:", sizeThatFits },
                { "sizeToFit", sizeToFit },
                { "addSubview:", addSubview },
                { "insertSubview:atIndex:", insertSubviewAtIndex },
                { "insertSubview:aboveSubview:", insertSubviewAbove },
                { "insertSubview:belowSubview:", insertSubviewBelow },
                { "bringSubviewToFront:", bringSubviewToFront },
                { "sendSubviewToBack:", sendSubviewToBack },
                { "removeFromSuperview", removeFromSuperview },
                { "subviews", subviews },
                { "superview", superview },
                { "window", window },
                { "layer", layer },
                { "isDescendantOfView:", isDescendantOfView },
                { "tag", tag },
                { "setTag:", setTag },
                { "viewWithTag:", viewWithTag },
                { "willMoveToSuperview:", nothingWith },
                { "didMoveToSuperview", nothing },
                { "willMoveToWindow:", nothingWith },
                { "didMoveToWindow", nothing },
                { "didAddSubview:", nothingWith },
                { "willRemoveSubview:", nothingWith },
                { "hidden", hidden },
                { "isHidden", isHidden },
                { "setHidden:", setHidden },
                { "alpha", alpha },
                { "setAlpha:", setAlpha },
                { "clipsToBounds", clipsToBounds },
                { "setClipsToBounds:", setClipsToBounds },
                { "backgroundColor", backgroundColor },
                { "setBackgroundColor:", setBackgroundColor },
                { "tintColor", tintColor },
                { "setTintColor:", setTintColor },
                { "tintColorDidChange", nothing },
                { "traitCollection", traitCollection },
                { "userInteractionEnabled", userInteractionEnabled },
                { "isUserInteractionEnabled", isUserInteractionEnabled },
                { "setUserInteractionEnabled:", setUserInteractionEnabled },
                { "translatesAutoresizingMaskIntoConstraints", translatesMask },
                { "setTranslatesAutoresizingMaskIntoConstraints:", setTranslatesMask },
                { "setNeedsDisplay", nothing },
                { "layoutSubviews", layoutSubviews },
                { "setNeedsLayout", setNeedsLayout },
                { "needsLayout", needsLayout },
                { "layoutIfNeeded", layoutIfNeeded },
                { "_viewControllerForAncestor", viewControllerForAncestor },
            },
            .classMethods = {
                { "layerClass", layerClass },
            },
            .native = nativeLayoutOf<ViewObject>(),
        });
    }();
    return cls;
}
