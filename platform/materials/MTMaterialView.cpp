/*
 * Defines the view class and splits its state in two: recipe, recipe name and weighting are
 * forwarded as messages to the view's layer, while the flags and group names sit in the view's own
 * ivars. The forwarding relies on layerClass, which names MTMaterialLayer as the class of that
 * layer. Both class makers set the weighting before the recipe, because setting a recipe makes the
 * layer configure itself at once, and code hooked in there then already sees the requested
 * weighting.
 */
#include "platform/materials/MTMaterialView.h"

#include "platform/foundation/Geometry.h"
#include "platform/materials/MTMaterialLayer.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/ViewMessages.h"

namespace {

struct ViewIvars {
    Ivar recipeDynamic, inPlaceFiltering, groupName, groupNameBase;
};

const ViewIvars& ivars()
{
    // The lookups need the finished class, so ivars() must not be called while
    // MTMaterialViewClass() is still defining it.
    static const ViewIvars kept = [] {
        Class cls = MTMaterialViewClass();
        return ViewIvars { class_getInstanceVariable(cls, "_recipeDynamic"),
            class_getInstanceVariable(cls, "_inPlaceFilteringEnabled"), class_getInstanceVariable(cls, "_groupName"),
            class_getInstanceVariable(cls, "_groupNameBase") };
    }();
    return kept;
}

// A new view of `viewClass` (the receiver of the class method, so subclasses make their own).
id makeView(id viewClass, double initialWeighting)
{
    // alloc and initWithFrame: leave the caller owning one reference, which both makers hand over
    // with objc_autorelease.
    id view = send<id(CGRect)>(send<id()>(viewClass, SEL_("alloc")), SEL_("initWithFrame:"), CGRectZero);
    send<void(double)>(view, SEL_("setWeighting:"), initialWeighting);
    return view;
}

Class layerClass(id, SEL) { return MTMaterialLayerClass(); }

id materialViewWithRecipe(id self, SEL, long recipe, long, double initialWeighting)
{
    id view = makeView(self, initialWeighting);
    send<void(long)>(view, SEL_("setRecipe:"), recipe);
    return objc_autorelease(view);
}

id materialViewWithRecipeNamed(id self, SEL, id name, id bundle, unsigned long, double initialWeighting, id)
{
    id view = makeView(self, initialWeighting);
    // Sent to the layer directly, since the view's method table has no setter that takes a bundle.
    // The layer resets its recipe number there, so `recipe` of a view made this way answers 0.
    send<void(id, id)>(layerOf(view), SEL_("setRecipeName:inBundle:"), name, bundle);
    return objc_autorelease(view);
}

id initWithFrame(id self, SEL cmd, CGRect frame)
{
    self = sendSuper<id(CGRect)>(MTMaterialViewClass(), self, cmd, frame);
    // Set here rather than in the makers, so a view created with a plain initWithFrame: starts
    // with the flag on too.
    if (self)
        object_ivarStorage<bool>(self, ivars().recipeDynamic) = true;
    return self;
}

long recipe(id self, SEL) { return send<long()>(layerOf(self), SEL_("recipe")); }
void setRecipe(id self, SEL, long value) { send<void(long)>(layerOf(self), SEL_("setRecipe:"), value); }
id recipeName(id self, SEL) { return send<id()>(layerOf(self), SEL_("recipeName")); }
double weighting(id self, SEL) { return send<double()>(layerOf(self), SEL_("weighting")); }
void setWeighting(id self, SEL, double value) { send<void(double)>(layerOf(self), SEL_("setWeighting:"), value); }

bool recipeDynamic(id self, SEL) { return object_ivarStorage<bool>(self, ivars().recipeDynamic); }
void setRecipeDynamic(id self, SEL, bool value) { object_ivarStorage<bool>(self, ivars().recipeDynamic) = value; }

bool isInPlaceFilteringEnabled(id self, SEL) { return object_ivarStorage<bool>(self, ivars().inPlaceFiltering); }
// Asks through a message instead of reading the ivar, so a replaced isInPlaceFilteringEnabled
// changes both answers.
bool inPlaceFilteringEnabled(id self, SEL) { return send<bool()>(self, SEL_("isInPlaceFilteringEnabled")); }
void setInPlaceFilteringEnabled(id self, SEL, bool value)
{
    object_ivarStorage<bool>(self, ivars().inPlaceFiltering) = value;
}

void storeCopy(id self, Ivar ivar, id value)
{
    // `copy` returns a reference already owned, which adopt takes over without another retain.
    // Because the text is copied, a caller that later alters a mutable string does not change the
    // stored name.
    Ref<Object> copied = value ? adopt(send<id()>(value, SEL_("copy"))) : Ref<Object>();
    object_setIvar(self, ivar, copied);
}

id groupName(id self, SEL) { return object_getIvar(self, ivars().groupName); }
void setGroupName(id self, SEL, id name) { storeCopy(self, ivars().groupName, name); }
id groupNameBase(id self, SEL) { return object_getIvar(self, ivars().groupNameBase); }
void setGroupNameBase(id self, SEL, id name) { storeCopy(self, ivars().groupNameBase, name); }

} // namespace

Class MTMaterialViewClass()
{
    // The scalar types listed here must match the types given to object_ivarStorage in the
    // accessors above: both flags are bool.
    static Class cls = defineClass({
        .name = "MTMaterialView",
        .superclass = UIViewClass(),
        .ivars = {
            scalarIvar<bool>("_recipeDynamic"),
            scalarIvar<bool>("_inPlaceFilteringEnabled"),
            objectIvar("_groupName"),
            objectIvar("_groupNameBase"),
        },
        .methods = {
            { "initWithFrame:", initWithFrame },
            { "recipe", recipe },
            { "setRecipe:", setRecipe },
            { "recipeName", recipeName },
            { "weighting", weighting },
            { "setWeighting:", setWeighting },
            { "recipeDynamic", recipeDynamic },
            { "setRecipeDynamic:", setRecipeDynamic },
            { "isInPlaceFilteringEnabled", isInPlaceFilteringEnabled },
            { "inPlaceFilteringEnabled", inPlaceFilteringEnabled },
            { "setInPlaceFilteringEnabled:", setInPlaceFilteringEnabled },
            { "groupName", groupName },
            { "setGroupName:", setGroupName },
            { "groupNameBase", groupNameBase },
            { "setGroupNameBase:", setGroupNameBase },
        },
        .classMethods = {
            { "layerClass", layerClass },
            { "materialViewWithRecipe:configuration:initialWeighting:", materialViewWithRecipe },
            { "materialViewWithRecipeNamed:inBundle:options:initialWeighting:scaleAdjustment:", materialViewWithRecipeNamed },
        },
    });
    return cls;
}
