/*
 * Makes one anchor object per view and attribute on request, and turns messages between anchors
 * into inactive layout constraints. An anchor holds its attribute number in an ivar and its view
 * through a weak slot; the view keeps the anchor as an associated object. The constraint messages
 * read both back through layoutAnchorItem and layoutAnchorAttribute, check them, and hand the
 * values to makeLayoutConstraint. An anchor's class tells what it measures, so comparing classes
 * is enough to turn down mixed kinds. The classes are built on first use, each asking for its
 * superclass first.
 */
#include "platform/toolkit/NSLayoutAnchor.h"

#include "platform/foundation/SystemLog.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/NSLayoutConstraint.h"
#include "platform/toolkit/internal/WeakItems.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

// The weak slot of an anchor that holds its view; anchorOfView writes it and layoutAnchorItem
// reads it.
constexpr int kItemSlot = 0;

// One association key per attribute, indexed by its NSLayoutAttribute value.
const char kAnchorKeys[NSLayoutAttributeCenterY + 1] = {};

// Looked up once and kept. Asking NSLayoutAnchorClass() for the class registers it if need be, so
// the ivar exists by the time it is sought.
Ivar attributeIvar()
{
    static Ivar ivar = class_getInstanceVariable(NSLayoutAnchorClass(), "_attribute");
    return ivar;
}

bool isAnchor(id object) { return object_isKindOfClass(object, NSLayoutAnchorClass()); }

// Serves the log lines only. The attribute lives in the anchor itself, so it can still be named
// after the view has gone.
std::string describeAnchor(id anchor)
{
    id item = device::layoutAnchorItem(anchor);
    if (!item)
        return std::string(device::layoutAttributeName(device::layoutAnchorAttribute(anchor)))
            + " of a view that is gone";
    char text[128];
    std::snprintf(text, sizeof text, "%s of %s:%p", device::layoutAttributeName(device::layoutAnchorAttribute(anchor)),
        object_getClassName(item), static_cast<void*>(item));
    return text;
}

// Logs why no constraint is made and gives none.
id refuse(id self, const char* selectorName, const std::string& reason)
{
    device::systemLog(
        std::string("-[") + object_getClassName(self) + " " + selectorName + "]: " + reason + "; no constraint made");
    return nullptr;
}

// Both constraintEqualToAnchor: messages end here. The argument's class is checked first, because
// the later steps read it as an anchor.
id constraintToAnchorWithConstant(id self, SEL cmd, id other, double constant)
{
    const char* name = sel_getName(cmd);
    if (!isAnchor(other))
        return refuse(self, name,
            other ? std::string("argument is a ") + object_getClassName(other) + ", not an anchor"
                  : std::string("no anchor given"));
    id item = device::layoutAnchorItem(self);
    id otherItem = device::layoutAnchorItem(other);
    // Names the anchor whose view has gone; when both have, the receiver is the one named.
    if (!item || !otherItem)
        return refuse(self, name, describeAnchor(item ? other : self));
    // Each kind may only be related to its own kind: the class says what an anchor measures.
    const bool sameKind = object_getClass(self) == object_getClass(other);
    // The classes must be identical. Width to height passes, as both are NSLayoutDimension, while
    // leading to top is refused as x-axis against y-axis.
    if (!sameKind)
        return refuse(self, name, describeAnchor(self) + " and " + describeAnchor(other) + " measure different things");
    if (!std::isfinite(constant))
        return refuse(self, name, "the constant is not a finite number");
    // The receiver becomes the first item and so the later owner: a's leading anchor sent b's
    // trailing anchor with 8 gives a.leading = b.trailing + 8.
    return device::makeLayoutConstraint(
        item, device::layoutAnchorAttribute(self), otherItem, device::layoutAnchorAttribute(other), constant);
}

// Passes its own selector on, so a refusal is logged under the message that was really sent.
id constraintToAnchor(id self, SEL cmd, id other) { return constraintToAnchorWithConstant(self, cmd, other, 0); }

// Only NSLayoutDimension lists this method, so the receiver's attribute is a width or a height.
id constraintToConstant(id self, SEL cmd, double constant)
{
    const char* name = sel_getName(cmd);
    if (!device::layoutAnchorItem(self))
        return refuse(self, name, describeAnchor(self));
    if (!std::isfinite(constant))
        return refuse(self, name, "the constant is not a finite number");
    return device::makeLayoutConstraint(device::layoutAnchorItem(self), device::layoutAnchorAttribute(self), nullptr,
        NSLayoutAttributeNotAnAttribute, constant);
}

// Width and height reach the default. An attribute newly given a getter needs its case here if it
// is a position, or its anchor is made a dimension and may be related to sizes.
Class anchorClassFor(long attribute)
{
    switch (attribute) {
    case NSLayoutAttributeLeading:
    case NSLayoutAttributeTrailing:
    case NSLayoutAttributeCenterX: return NSLayoutXAxisAnchorClass();
    case NSLayoutAttributeTop:
    case NSLayoutAttributeBottom:
    case NSLayoutAttributeCenterY: return NSLayoutYAxisAnchorClass();
    default: return NSLayoutDimensionClass();
    }
}

// The view's anchor for `Attribute`, made on first request and kept by the view.
template<long Attribute>
id anchorOfView(id self, SEL)
{
    // The element's address is the key, not its content, so every attribute has a slot of its own
    // on the view.
    const void* key = &kAnchorKeys[Attribute];
    if (id anchor = objc_getAssociatedObject(self, key))
        return anchor;
    // The local reference owns the new anchor until the association retains it; afterwards the
    // view's reference alone keeps the returned pointer valid.
    Ref<Object> anchor = adopt(class_createInstance(anchorClassFor(Attribute)));
    object_ivarStorage<long>(anchor.get(), attributeIvar()) = Attribute;
    // Weak because the view retains the anchor: a strong reference back would form a cycle and
    // neither would be freed.
    device::setWeakItem(anchor.get(), kItemSlot, self);
    objc_setAssociatedObject(self, key, anchor.get(), OBJC_ASSOCIATION_RETAIN_NONATOMIC);
    return anchor.get();
}

// The subclass adds no methods. It exists to be a distinct class for the same-kind check, and the
// callers' function statics make sure each name is registered once.
Class makeAnchorSubclass(const char* name)
{
    Class made = objc_allocateClassPair(NSLayoutAnchorClass(), name);
    objc_registerClassPair(made);
    return made;
}

} // namespace

Class NSLayoutAnchorClass()
{
    static Class cls = defineClass({
        .name = "NSLayoutAnchor",
        .superclass = objc_getClass("NSObject"),
        .ivars = { scalarIvar<long>("_attribute") },
        .methods = {
            { "constraintEqualToAnchor:", constraintToAnchor },
            { "constraintEqualToAnchor:constant:", constraintToAnchorWithConstant },
        },
    });
    return cls;
}

Class NSLayoutXAxisAnchorClass()
{
    static Class cls = makeAnchorSubclass("NSLayoutXAxisAnchor");
    return cls;
}

Class NSLayoutYAxisAnchorClass()
{
    static Class cls = makeAnchorSubclass("NSLayoutYAxisAnchor");
    return cls;
}

// Carries constraintEqualToConstant: by itself, so position anchors do not answer it.
Class NSLayoutDimensionClass()
{
    static Class cls = defineClass({
        .name = "NSLayoutDimension",
        .superclass = NSLayoutAnchorClass(),
        .methods = {
            { "constraintEqualToConstant:", constraintToConstant },
        },
    });
    return cls;
}

namespace device {

// Each getter is its own instantiation of anchorOfView, with the attribute fixed at compile time,
// since the method receives nothing that would tell it.
void addLayoutAnchorMethods(Class viewClass)
{
    addMethods(viewClass,
        {
            { "topAnchor", anchorOfView<NSLayoutAttributeTop> },
            { "bottomAnchor", anchorOfView<NSLayoutAttributeBottom> },
            { "leadingAnchor", anchorOfView<NSLayoutAttributeLeading> },
            { "trailingAnchor", anchorOfView<NSLayoutAttributeTrailing> },
            { "centerXAnchor", anchorOfView<NSLayoutAttributeCenterX> },
            { "centerYAnchor", anchorOfView<NSLayoutAttributeCenterY> },
            { "widthAnchor", anchorOfView<NSLayoutAttributeWidth> },
            { "heightAnchor", anchorOfView<NSLayoutAttributeHeight> },
        });
}

id layoutAnchorItem(id anchor) { return isAnchor(anchor) ? weakItem(anchor, kItemSlot) : nullptr; }

// Still answers after the view has gone, unlike layoutAnchorItem; describeAnchor relies on that.
long layoutAnchorAttribute(id anchor)
{
    return isAnchor(anchor) ? object_ivarStorage<long>(anchor, attributeIvar()) : NSLayoutAttributeNotAnAttribute;
}

} // namespace device
