#include "tweak/surfaces/home/HomeScreenMaterial.h"

#include "tweak/core/KeptClass.h"
#include "tweak/core/ReadField.h"
#include "tweak/effects/InnerShadow.h"

#include "platform/foundation/NSArray.h"
#include "platform/foundation/NSString.h"
#include "platform/runtime/Send.h"

#include <initializer_list>

namespace {

// The glass laid beneath the host's backdrop views: a numbered host recipe at half weight.
constexpr long kGlassRecipe = 21;
constexpr long kGlassConfiguration = 1;
constexpr double kGlassWeighting = 0.5;
constexpr double kGlassCornerRadius = 12.5;
constexpr double kGlassBorderWidth = 0.4;
constexpr double kHairlineAlpha = 0.1;
constexpr double kPlusDAlpha = 0.75;

id whiteColor() { return send<id()>(objc_getClass("UIColor"), SEL_("whiteColor")); }

id layerOf(id view) { return send<id()>(view, SEL_("layer")); }

// The glass material view of `self`, made and stored at the first call; none while the
// process has no material view class.
id glassMaterialView(id self)
{
    id material = send<id()>(self, SEL_("materialView"));
    if (material)
        return material;
    material = send<id(long, long, double)>(materialViewClass(), SEL_("materialViewWithRecipe:configuration:initialWeighting:"),
        kGlassRecipe, kGlassConfiguration, kGlassWeighting);
    if (material)
        send<void(id)>(self, SEL_("setMaterialView:"), material);
    return material;
}

// The whole look of the glass, set again at every window move in this order.
void styleGlass(id material)
{
    send<void(bool)>(material, SEL_("setTranslatesAutoresizingMaskIntoConstraints:"), false);
    send<void(bool)>(material, SEL_("setClipsToBounds:"), true);
    send<void(bool)>(material, SEL_("setInPlaceFilteringEnabled:"), false);
    send<void(bool)>(material, SEL_("setRecipeDynamic:"), true);
    send<void(long)>(material, SEL_("setRecipe:"), kGlassRecipe);
    send<void(id)>(material, SEL_("setGroupName:"), nullptr);
    send<void(id)>(material, SEL_("setGroupNameBase:"), nullptr);
    send<void(double)>(material, SEL_("setWeighting:"), kGlassWeighting);

    id layer = layerOf(material);
    send<void(bool)>(layer, SEL_("setMasksToBounds:"), true);
    send<void(id)>(layer, SEL_("setCornerCurve:"), NSStr("continuous"));
    send<void(double)>(layer, SEL_("setCornerRadius:"), kGlassCornerRadius);
    id hairline = send<id(double)>(whiteColor(), SEL_("colorWithAlphaComponent:"), kHairlineAlpha);
    send<void(id)>(layer, SEL_("setBorderColor:"), send<id()>(hairline, SEL_("CGColor")));
    send<void(double)>(layer, SEL_("setBorderWidth:"), kGlassBorderWidth);
    send<void(bool)>(layer, SEL_("setContinuousCorners:"), true);
    // Clipping once more, last, after the layer's own masking above.
    send<void(bool)>(material, SEL_("setClipsToBounds:"), true);
}

// Pins each of the material view's edges to the same edge of `target`, activated together.
// Earlier pins stay active beside these; they agree, so the layout is unchanged.
void pinEdges(id material, id target)
{
    id constraints = NSMutableArrayNew();
    for (SEL edge : { SEL_("topAnchor"), SEL_("bottomAnchor"), SEL_("leadingAnchor"), SEL_("trailingAnchor") }) {
        id constraint = send<id(id)>(send<id()>(material, edge), SEL_("constraintEqualToAnchor:"), send<id()>(target, edge));
        if (constraint)
            send<void(id)>(constraints, SEL_("addObject:"), constraint);
    }
    send<void(id)>(objc_getClass("NSLayoutConstraint"), SEL_("activateConstraints:"), constraints);
}

// -[SBHomeScreenMaterialView didMoveToWindow], SpringBoardGroup. No switch: the group being
// installed is the gate. Lays the glass beneath every host subview, pinned to the white tint.
SavedImp<void()> origHomeScreenMaterialDidMoveToWindow;
void homeScreenMaterialDidMoveToWindow(id self, SEL _cmd)
{
    origHomeScreenMaterialDidMoveToWindow(self, _cmd);
    AutoreleasePool pool;
    id whiteTint = readField(self, "_whiteTintView");
    id material = glassMaterialView(self);
    if (!material)
        return;
    styleGlass(material);
    // Index 0 again at every move, so a view the host has put at the bottom since lies above it.
    send<void(id, long)>(self, SEL_("insertSubview:atIndex:"), material, 0L);
    applyInnerShadowToLayer(layerOf(material));
    if (whiteTint)
        pinEdges(material, whiteTint);
}

// -[SBHomeScreenMaterialView layoutSubviews], SpringBoardGroup. Runs after the host's own
// layout on every pass, so the host cannot bring its backdrop back in between.
SavedImp<void()> origHomeScreenMaterialLayoutSubviews;
void homeScreenMaterialLayoutSubviews(id self, SEL _cmd)
{
    origHomeScreenMaterialLayoutSubviews(self, _cmd);
    AutoreleasePool pool;
    send<void(bool)>(send<id()>(self, SEL_("backgroundView")), SEL_("setHidden:"), true);
    // Hidden, not removed: the glass stays pinned to it.
    send<void(bool)>(readField(self, "_whiteTintView"), SEL_("setHidden:"), true);

    id colorBurn = readField(self, "_xColorBurnView");
    send<void(id)>(colorBurn, SEL_("setTintColor:"), whiteColor());
    send<void(id)>(layerOf(colorBurn), SEL_("setCompositingFilter:"), nullptr);

    id plusD = readField(self, "_xPlusDView");
    send<void(id)>(plusD, SEL_("setTintColor:"), whiteColor());
    send<void(double)>(plusD, SEL_("setAlpha:"), kPlusDAlpha);
    send<void(id)>(layerOf(plusD), SEL_("setCompositingFilter:"), nullptr);
    // No image re-tints to none, so an empty image view stays empty.
    id image = send<id()>(plusD, SEL_("image"));
    send<void(id)>(plusD, SEL_("setImage:"), send<id(id)>(image, SEL_("imageWithTintColor:"), whiteColor()));
}

} // namespace

MethodHook homeScreenMaterialDidMoveToWindowHook()
{
    return hook(&homeScreenMaterialDidMoveToWindow, &origHomeScreenMaterialDidMoveToWindow);
}

MethodHook homeScreenMaterialLayoutSubviewsHook()
{
    return hook(&homeScreenMaterialLayoutSubviews, &origHomeScreenMaterialLayoutSubviews);
}
