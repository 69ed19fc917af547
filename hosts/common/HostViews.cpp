/*
 * Makes and styles the views that the host classes are built from. Material styling is layered:
 * layoutMaterial sets the frame and corner radius and then calls restyleMaterial, which applies
 * the look through applyMaterialLook and turns clipping off. The ivar helpers find a field by its
 * name at run time, so the names passed in must match those in the class's table.
 */
#include "hosts/common/HostViews.h"

#include "platform/foundation/NSString.h"
#include "platform/foundation/SystemLog.h"
#include "platform/materials/MTMaterialView.h"
#include "platform/materials/MaterialMessages.h"
#include "platform/runtime/Runtime.h"
#include "platform/toolkit/ColorMessages.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/UIColor.h"
#include "platform/toolkit/ViewMessages.h"

#include <string>

namespace host {

id makeView(Class cls, CGRect frame)
{
    // The owned reference from alloc is autoreleased, so the view lasts only until the pool drains
    // unless a superview or an ivar retains it first.
    return objc_autorelease(send<id(CGRect)>(send<id()>(cls, SEL_("alloc")), SEL_("initWithFrame:"), frame));
}

id makeMaterialView(long recipe, double weighting, CGRect frame)
{
    id view = materialViewWithRecipe(recipe, 1L, weighting);
    setFrame(view, frame);
    return view;
}

id makeNamedMaterialView(const char* recipeName, double weighting, CGRect frame)
{
    id view = materialViewWithRecipeNamed(NSStr(recipeName), nullptr, 0UL, weighting, nullptr);
    setFrame(view, frame);
    return view;
}

id colour(double red, double green, double blue, double alpha) { return UIColorWithRGBA(red, green, blue, alpha); }

id white(double alpha) { return colorWithWhite(1.0, alpha); }

id ivar(id object, const char* name)
{
    // Reading through a null object answers null, whereas setIvar treats a null object as fatal.
    return object ? object_getIvar(object, class_getInstanceVariable(object_getClass(object), name)) : nullptr;
}

void setIvar(id object, const char* name, id value)
{
    Ivar found = object ? class_getInstanceVariable(object_getClass(object), name) : nullptr;
    if (!found)
        runtimeFatal(std::string("host classes: ") + object_getClassName(object) + " has no ivar " + name);
    object_setIvar(object, found, value);
}

CGRect insetRect(CGRect rect, UIEdgeInsets insets)
{
    // Positive insets shrink the rectangle and negative ones grow it: 100 by 40 at the origin with
    // -5 on each side becomes 110 by 50 at (-5, -5).
    return CGRectMake(rect.origin.x + insets.left, rect.origin.y + insets.top,
        rect.size.width - insets.left - insets.right, rect.size.height - insets.top - insets.bottom);
}

void applyMaterialLook(id materialView, const MaterialLook& look)
{
    setInPlaceFilteringEnabled(materialView, look.inPlaceFilteringEnabled);
    setRecipeDynamic(materialView, look.recipeDynamic);
    setRecipe(materialView, look.recipe);
    setWeighting(materialView, look.weighting);
    // A null name in the look is passed on as null rather than skipped, so restyling also replaces
    // a group name set earlier.
    setGroupName(materialView, look.groupName ? NSStr(look.groupName) : nullptr);
    setGroupNameBase(materialView, look.groupNameBase ? NSStr(look.groupNameBase) : nullptr);
}

void restyleMaterial(id materialView, const MaterialLook& look)
{
    applyMaterialLook(materialView, look);
    setClipsToBounds(materialView, false);
}

void layoutMaterial(id materialView, CGRect frame, double cornerRadius, const MaterialLook& look)
{
    setFrame(materialView, frame);
    setCornerRadius(layerOf(materialView), cornerRadius);
    restyleMaterial(materialView, look);
}

id addMaterialView(id view, const char* ivarName, const MaterialLook& look)
{
    // The frame is taken once from the current bounds; the owner has to size the material again
    // when those change. Of the look, only the recipe and weighting are used here.
    id material = makeMaterialView(look.recipe, look.weighting, boundsOf(view));
    setIvar(view, ivarName, material);
    addSubview(view, material);
    return material;
}

void registerUnlessPresent(const char* owner, const char* name, Class (*registerClass)())
{
    // The name is checked first because calling registerClass is what defines the class. The class
    // already there is matched by name alone.
    if (!objc_getClass(name)) {
        registerClass();
        return;
    }
    device::systemLog(std::string(owner) + ": the process already has " + name + "; keeping it");
}

} // namespace host
