#include "tweak/effects/GlassViews.h"

#include "tweak/core/KeptClass.h"
#include "tweak/effects/MaterialRetune.h"

#include "platform/foundation/DefaultsMessages.h"
#include "platform/foundation/NSString.h"
#include "platform/materials/MaterialMessages.h"
#include "platform/runtime/Send.h"
#include "platform/toolkit/ViewMessages.h"

namespace lumiqa {

namespace {

constexpr long kGlassConfiguration = 1;
constexpr double kGlassInitialWeighting = 0.5;
constexpr const char* kRecipeBundlePath = "/System/Library/PrivateFrameworks/SpringBoardFoundation.framework";
constexpr unsigned long kNoMaterialOptions = 0;

} // namespace

id overlayGlassView(id host, CGRect frameIfMade)
{
    if (id overlay = send<id()>(host, SEL_("overlayGlassView")))
        return overlay;
    // Without this check a view would be made that no property could take.
    if (!host)
        return nullptr;
    Ref<Object> made = adopt(
        send<id(CGRect)>(send<id()>(objc_getClass("UIView"), SEL_("alloc")), SEL_("initWithFrame:"), frameIfMade));
    // Has to precede the return, where the Ref drops its reference and only the property's
    // remains.
    send<void(id)>(host, SEL_("setOverlayGlassView:"), made.get());
    return made.get(); // now owned by the host's property
}

id makeGlassMaterialView()
{
    return materialViewWithRecipe(kClearGlassRecipe, kGlassConfiguration, kGlassInitialWeighting);
}

id makeNamedMaterialView(const char* recipeName)
{
    Class cls = materialViewClass();
    if (!cls)
        return nullptr;
    id bundle = bundleWithPath(NSStr(kRecipeBundlePath));
    return send<id(id, id, unsigned long, double, id)>(cls,
        SEL_("materialViewWithRecipeNamed:inBundle:options:initialWeighting:scaleAdjustment:"), NSStr(recipeName),
        bundle, kNoMaterialOptions, kGlassInitialWeighting, nullptr);
}

id glassMaterialView(id host)
{
    if (id material = materialViewOf(host))
        return material;
    id material = host ? makeGlassMaterialView() : nullptr;
    if (material)
        send<void(id)>(host, SEL_("setMaterialView:"), material);
    return material;
}

void addOnTopOnce(id view, id host)
{
    if (view && !isDescendantOfView(view, host))
        addSubview(host, view);
}

} // namespace lumiqa
