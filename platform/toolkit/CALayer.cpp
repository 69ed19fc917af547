/*
 * Keeps a tree of layers as native objects and answers the messages that read or change their
 * geometry, order, appearance and layout state. A parent's list holds strong references while the
 * child points back with a raw pointer, so both sides must change together; place and detach do
 * this for the five messages that move layers. The frame is not stored but worked out from bounds,
 * position and anchor point. Plain fields get their accessors from a template, while those with a
 * default or a computed value have hand-written ones. The class table at the end ties selectors to
 * these functions.
 */
#include "platform/toolkit/CALayer.h"

#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSString.h"
#include "platform/foundation/SystemLog.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/CGColor.h"
#include "platform/toolkit/internal/ObjectArrays.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The native fields of a layer. Values live here; everything reaches them through messages.
struct LayerObject : Object {
    ~LayerObject() override;

    std::vector<Ref<Object>> sublayers;  // back to front
    LayerObject* superlayer { nullptr }; // cleared by the superlayer as it goes
    Weak<Object> delegate;
    Ref<Object> name;
    CGRect bounds {};
    CGPoint position {};
    CGPoint anchorPoint { 0.5, 0.5 };
    double cornerRadius { 0 };
    Ref<Object> cornerCurve; // none reads as "circular"
    // Stored apart from cornerCurve: setting one does not change the other.
    bool continuousCorners { false };
    // 1 + 2 + 4 + 8, the bits of all four corners.
    unsigned long maskedCorners { 15 };
    bool masksToBounds { false };
    Ref<Object> borderColor;
    double borderWidth { 0 };
    Ref<Object> backgroundColor;
    Ref<Object> shadowPath;
    Ref<Object> shadowColor;
    // Tells a colour set to none from one never set, which a null shadowColor alone could not.
    bool shadowColorSet { false }; // until set, the shadow colour is opaque black
    CGSize shadowOffset { 0, -3 };
    float shadowOpacity { 0 };
    double shadowRadius { 3 };
    bool invertsShadow { false };
    Ref<Object> filters;
    Ref<Object> compositingFilter;
    Ref<Object> contents;
    double contentsScale { 1 };
    float opacity { 1 };
    bool hidden { false };
    bool needsLayout { false };
};

// An unchecked cast: an object that came in as an argument must pass isLayer first.
LayerObject* asLayer(id object) { return static_cast<LayerObject*>(object); }

// A sublayer may outlive its parent when something else holds it. Its back pointer is cleared
// here, before the list releases its references, or it would be left pointing at freed memory.
LayerObject::~LayerObject()
{
    for (const Ref<Object>& sublayer : sublayers)
        asLayer(sublayer)->superlayer = nullptr;
}

bool isLayer(id object) { return object_isKindOfClass(object, CALayerClass()); }

// The opaque black a shadow has until its colour is set, shared by every layer.
id defaultShadowColor()
{
    static id black = CGColorCreateRGBA(0, 0, 0, 1);
    return black;
}

id circularCurve()
{
    static id curve = NSStrRef("circular").leak();
    return curve;
}

// ---- Geometry ---------------------------------------------------------------------------

CGRect frame(id self, SEL)
{
    // The position is where the anchor point lies in the superlayer, so the origin is found by
    // stepping back from it. With size 100 x 40, position (60, 30) and anchor (0.5, 0.5), the
    // origin is (60 - 50, 30 - 20) = (10, 10). The bounds' own origin plays no part.
    const LayerObject* layer = asLayer(self);
    const CGSize size = layer->bounds.size;
    return CGRectMake(layer->position.x - size.width * layer->anchorPoint.x,
        layer->position.y - size.height * layer->anchorPoint.y, size.width, size.height);
}

void setFrame(id self, SEL, CGRect frame)
{
    // The inverse of frame: (10, 10, 100, 40) with a centred anchor stores size 100 x 40 and
    // position (60, 30). The bounds' origin and the anchor point are kept.
    LayerObject* layer = asLayer(self);
    layer->bounds.size = frame.size;
    layer->position = CGPointMake(frame.origin.x + frame.size.width * layer->anchorPoint.x,
        frame.origin.y + frame.size.height * layer->anchorPoint.y);
}

CGRect bounds(id self, SEL) { return asLayer(self)->bounds; }
// The position stays put, so a new size grows or shrinks the frame around the anchor point.
void setBounds(id self, SEL, CGRect bounds) { asLayer(self)->bounds = bounds; }
CGPoint position(id self, SEL) { return asLayer(self)->position; }
void setPosition(id self, SEL, CGPoint position) { asLayer(self)->position = position; }
CGPoint anchorPoint(id self, SEL) { return asLayer(self)->anchorPoint; }
// The position is not adjusted, so the frame moves: a 100 x 40 layer at position (60, 30) goes
// from origin (10, 10) to (60, 30) when its anchor changes from (0.5, 0.5) to (0, 0).
void setAnchorPoint(id self, SEL, CGPoint anchor) { asLayer(self)->anchorPoint = anchor; }

// ---- The layer tree ---------------------------------------------------------------------

id sublayers(id self, SEL)
{
    const auto& children = asLayer(self)->sublayers;
    return children.empty() ? nullptr : device::arrayOfObjects(children);
}

id superlayer(id self, SEL) { return asLayer(self)->superlayer; }

// Walks up from `layer`, starting with the layer itself. place relies on this to keep the tree
// free of loops, in which this walk and layOutTree would never end.
bool isAncestorOrSelf(LayerObject* candidate, LayerObject* layer)
{
    for (LayerObject* walk = layer; walk; walk = walk->superlayer) {
        if (walk == candidate)
            return true;
    }
    return false;
}

// Undoes both halves of the link. The back pointer is cleared first because the erase may drop the
// last reference and destroy the layer, so a caller that still needs it must hold its own. A layer
// without a parent is left as it is.
void detach(LayerObject* layer)
{
    LayerObject* parent = std::exchange(layer->superlayer, nullptr);
    if (!parent)
        return;
    auto& siblings = parent->sublayers;
    siblings.erase(
        std::remove_if(siblings.begin(), siblings.end(), [&](const Ref<Object>& s) { return s.get() == layer; }),
        siblings.end());
}

// Puts `child` at `index` (clamped) among self's sublayers, taking it from wherever it was.
// `sibling` (when given) names the sublayer the index is relative to, found after the move.
enum class Placement { AtIndex, Below, Above };

// The shared path of addSublayer: and the three insert messages; `selector` just names the message
// in the log line.
void place(id self, id child, Placement placement, size_t index, id sibling, const char* selector)
{
    if (!child)
        return;
    LayerObject* parent = asLayer(self);
    // The class test comes first, since the ancestor test casts the child. Adding a layer to
    // itself is refused too, and a refusal leaves the tree unchanged.
    if (!isLayer(child) || isAncestorOrSelf(asLayer(child), parent)) {
        device::systemLog(std::string("-[CALayer ") + selector + "]: refused " + object_getClassName(child)
            + (isLayer(child) ? " (it would contain itself)" : " (not a layer)"));
        return;
    }
    Ref<Object> keep(child); // the old parent may hold the only reference
    // Must precede the sibling search, so that the index counts the list without the child. Moving
    // A above C in [A, B, C] first leaves [B, C]; C is at 1, the index becomes 2 and the result is
    // [B, C, A].
    detach(asLayer(child));
    auto& children = parent->sublayers;
    if (placement != Placement::AtIndex) {
        auto found
            = std::find_if(children.begin(), children.end(), [&](const Ref<Object>& s) { return s.get() == sibling; });
        // With a sibling that is not in this list, Below goes to the back and Above to the front.
        // The same happens when the sibling is the child itself, as it has just been detached.
        if (found == children.end())
            index = placement == Placement::Below ? 0 : children.size();
        else
            index = static_cast<size_t>(found - children.begin()) + (placement == Placement::Above ? 1 : 0);
    }
    // The index may have been counted before the detach. Adding A again to [A, B, C] passes 3, but
    // two layers remain, so it becomes 2 and A ends up in front.
    index = std::min(index, children.size());
    children.insert(children.begin() + static_cast<long>(index), keep);
    asLayer(child)->superlayer = parent;
}

void addSublayer(id self, SEL, id child)
{
    place(self, child, Placement::AtIndex, asLayer(self)->sublayers.size(), nullptr, "addSublayer:");
}
// The index applies once the child has left its old place: moving A to 1 in [A, B, C] gives [B, A,
// C].
void insertSublayerAtIndex(id self, SEL, id child, unsigned int index)
{
    place(self, child, Placement::AtIndex, index, nullptr, "insertSublayer:atIndex:");
}
void insertSublayerBelow(id self, SEL, id child, id sibling)
{
    place(self, child, Placement::Below, 0, sibling, "insertSublayer:below:");
}
void insertSublayerAbove(id self, SEL, id child, id sibling)
{
    place(self, child, Placement::Above, 0, sibling, "insertSublayer:above:");
}
void removeFromSuperlayer(id self, SEL)
{
    // The superlayer may hold the last reference, and the layer must live until detach has
    // finished with it.
    Ref<Object> keep(self);
    detach(asLayer(self));
}

// ---- Layout -----------------------------------------------------------------------------

void layoutSublayers(id, SEL) { }
// Sets the flag and nothing more; the layout itself runs when layoutIfNeeded is sent.
void setNeedsLayout(id self, SEL) { asLayer(self)->needsLayout = true; }
bool needsLayout(id self, SEL) { return asLayer(self)->needsLayout; }

// Lays out a layer and then its sublayers, whatever their flags say. The flag is cleared before
// the message, so a setNeedsLayout sent during layoutSublayers remains set afterwards. Sending a
// message, not calling the function, lets a subclass's layoutSublayers run.
void layOutTree(id layer)
{
    asLayer(layer)->needsLayout = false;
    send<void()>(layer, SEL_("layoutSublayers"));
    // Copied after the message, so sublayers it adds are laid out in this pass. The copy holds
    // references, so one removed by a sibling's layout stays alive and still gets its turn.
    const std::vector<Ref<Object>> children = asLayer(layer)->sublayers; // layout may change the list
    for (const Ref<Object>& child : children)
        layOutTree(child);
}
void layoutIfNeeded(id self, SEL) { layOutTree(self); }

// ---- Appearance -------------------------------------------------------------------------

id cornerCurve(id self, SEL)
{
    // The field stays none until set, and setting it to none returns to "circular".
    id curve = asLayer(self)->cornerCurve;
    return curve ? curve : circularCurve();
}
void setCornerCurve(id self, SEL, id curve) { asLayer(self)->cornerCurve = curve; }

id shadowColor(id self, SEL)
{
    // Once the setter has run, its value is returned as it is, even none; the black default does
    // not come back.
    const LayerObject* layer = asLayer(self);
    return layer->shadowColorSet ? layer->shadowColor.get() : defaultShadowColor();
}
void setShadowColor(id self, SEL, id colour)
{
    asLayer(self)->shadowColor = colour;
    asLayer(self)->shadowColorSet = true;
}

id delegate(id self, SEL) { return asLayer(self)->delegate.get(); }
// Weak because a view holds its layer and is that layer's delegate; a strong reference would keep
// both alive for good.
void setDelegate(id self, SEL, id delegate) { asLayer(self)->delegate = Weak<Object>(delegate); }

// Goes through the `hidden` message, so a subclass or hook that replaces `hidden` changes this
// answer as well.
bool isHidden(id self, SEL) { return send<bool()>(self, SEL_("hidden")); }

// Sends `new` to the receiving class, so a subclass gets an instance of its own kind. The
// reference that `new` hands over is given to the autorelease pool.
id makeLayer(id cls, SEL) { return objc_autorelease(send<id()>(cls, SEL_("new"))); }

// A getter and setter for one field of LayerObject; object fields are held strongly.
template<typename M>
struct FieldType;
// Takes the value type out of a pointer to member: &LayerObject::opacity gives float.
template<typename T>
struct FieldType<T LayerObject::*> {
    using type = T;
};

// The field's type becomes part of the method's signature, so changing a field from float to
// double also changes the shape its callers must send with.
template<auto Member, typename T = typename FieldType<decltype(Member)>::type>
struct Field {
    static T get(id self, SEL) { return asLayer(self)->*Member; }
    static void set(id self, SEL, T value) { asLayer(self)->*Member = value; }
};
// Chosen for Ref<Object> fields, so that messages pass a plain id while the assignment to the
// field takes the reference.
template<auto Member>
struct Field<Member, Ref<Object>> {
    static id get(id self, SEL) { return (asLayer(self)->*Member).get(); }
    static void set(id self, SEL, id value) { asLayer(self)->*Member = value; }
};

// The rows of a field's getter and setter: { "name", getField<&LayerObject::name>() }.
template<auto Member>
constexpr auto getField()
{
    return &Field<Member>::get;
}
template<auto Member>
constexpr auto setField()
{
    return &Field<Member>::set;
}

} // namespace

Class CALayerClass()
{
    // Defined on the first call and reused afterwards. The native layout is what makes instances
    // LayerObjects, which asLayer depends on. A new plain field needs a member in LayerObject and
    // two rows here; one with a default or side effect needs its own functions.
    static Class cls = defineClass({
        .name = "CALayer",
        .superclass = objc_getClass("NSObject"),
        .methods = {
            { "frame", frame },
            { "setFrame:", setFrame },
            { "bounds", bounds },
            { "setBounds:", setBounds },
            { "position", position },
            { "setPosition:", setPosition },
            { "anchorPoint", anchorPoint },
            { "setAnchorPoint:", setAnchorPoint },
            { "sublayers", sublayers },
            { "superlayer", superlayer },
            { "addSublayer:", addSublayer },
            { "insertSublayer:atIndex:", insertSublayerAtIndex },
            { "insertSublayer:below:", insertSublayerBelow },
            { "insertSublayer:above:", insertSublayerAbove },
            { "removeFromSuperlayer", removeFromSuperlayer },
            { "layoutSublayers", layoutSublayers },
            { "setNeedsLayout", setNeedsLayout },
            { "needsLayout", needsLayout },
            { "layoutIfNeeded", layoutIfNeeded },
            { "name", getField<&LayerObject::name>() },
            { "setName:", setField<&LayerObject::name>() },
            { "cornerRadius", getField<&LayerObject::cornerRadius>() },
            { "setCornerRadius:", setField<&LayerObject::cornerRadius>() },
            { "cornerCurve", cornerCurve },
            { "setCornerCurve:", setCornerCurve },
            { "continuousCorners", getField<&LayerObject::continuousCorners>() },
            { "setContinuousCorners:", setField<&LayerObject::continuousCorners>() },
            { "maskedCorners", getField<&LayerObject::maskedCorners>() },
            { "setMaskedCorners:", setField<&LayerObject::maskedCorners>() },
            { "masksToBounds", getField<&LayerObject::masksToBounds>() },
            { "setMasksToBounds:", setField<&LayerObject::masksToBounds>() },
            { "borderColor", getField<&LayerObject::borderColor>() },
            { "setBorderColor:", setField<&LayerObject::borderColor>() },
            { "borderWidth", getField<&LayerObject::borderWidth>() },
            { "setBorderWidth:", setField<&LayerObject::borderWidth>() },
            { "backgroundColor", getField<&LayerObject::backgroundColor>() },
            { "setBackgroundColor:", setField<&LayerObject::backgroundColor>() },
            { "shadowPath", getField<&LayerObject::shadowPath>() },
            { "setShadowPath:", setField<&LayerObject::shadowPath>() },
            { "shadowColor", shadowColor },
            { "setShadowColor:", setShadowColor },
            { "shadowOffset", getField<&LayerObject::shadowOffset>() },
            { "setShadowOffset:", setField<&LayerObject::shadowOffset>() },
            { "shadowOpacity", getField<&LayerObject::shadowOpacity>() },
            { "setShadowOpacity:", setField<&LayerObject::shadowOpacity>() },
            { "shadowRadius", getField<&LayerObject::shadowRadius>() },
            { "setShadowRadius:", setField<&LayerObject::shadowRadius>() },
            { "invertsShadow", getField<&LayerObject::invertsShadow>() },
            { "setInvertsShadow:", setField<&LayerObject::invertsShadow>() },
            { "filters", getField<&LayerObject::filters>() },
            { "setFilters:", setField<&LayerObject::filters>() },
            { "compositingFilter", getField<&LayerObject::compositingFilter>() },
            { "setCompositingFilter:", setField<&LayerObject::compositingFilter>() },
            { "contents", getField<&LayerObject::contents>() },
            { "setContents:", setField<&LayerObject::contents>() },
            { "contentsScale", getField<&LayerObject::contentsScale>() },
            { "setContentsScale:", setField<&LayerObject::contentsScale>() },
            { "opacity", getField<&LayerObject::opacity>() },
            { "setOpacity:", setField<&LayerObject::opacity>() },
            { "hidden", getField<&LayerObject::hidden>() },
            { "setHidden:", setField<&LayerObject::hidden>() },
            { "isHidden", isHidden },
            { "delegate", delegate },
            { "setDelegate:", setDelegate },
        },
        .classMethods = { { "layer", makeLayer } },
        .native = nativeLayoutOf<LayerObject>(),
    });
    return cls;
}
