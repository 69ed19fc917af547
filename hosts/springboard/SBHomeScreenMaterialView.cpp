/*
 * Stacks four views into a backdrop: a material, a white wash, a colour-burn layer and an additive
 * grain. setUp creates and stores them, then calls applyLook, which finds them through their
 * ivars; layOut fits them to the bounds and calls applyLook again. Visibility, tints, the grain's
 * opacity and the compositing filters are therefore restored at each layout pass, while the fills
 * and the grain's vibrantColorMatrix filter are set once, in setUp.
 */
#include "hosts/springboard/SBHomeScreenMaterialView.h"

#include "hosts/common/HostViews.h"
#include "hosts/common/ViewMethods.h"

#include "platform/foundation/NSArray.h"
#include "platform/foundation/NSString.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/UIImage.h"
#include "platform/toolkit/UIImageView.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/ViewMessages.h"

namespace {

constexpr long kBackdropRecipe = 3;
// A fine speckle of faint white, drawn as a mask in the blend view's tint.
constexpr const char* kGrainImage = "/System/Library/PrivateFrameworks/SpringBoardHome.framework/HomeScreenGrain.png";

id grey() { return host::colour(0.56, 0.56, 0.58, 1); }

// Background and wash shown, the blend views burning and adding grey grain.
void applyLook(id self)
{
    setHidden(host::ivar(self, "_backgroundView"), false);
    setHidden(host::ivar(self, "_whiteTintView"), false);
    id colorBurn = host::ivar(self, "_xColorBurnView");
    setTintColor(colorBurn, grey());
    // A compositing filter blends a layer with what is drawn behind it, so the result depends on
    // the order in which setUp adds the views.
    setCompositingFilter(layerOf(colorBurn), NSStr("colorBurnBlendMode"));
    id plusD = host::ivar(self, "_xPlusDView");
    setTintColor(plusD, grey());
    setAlpha(plusD, 1.0);
    setCompositingFilter(layerOf(plusD), NSStr("plusD"));
}

void setUp(id self)
{
    const CGRect bounds = boundsOf(self);
    id background = host::makeMaterialView(kBackdropRecipe, 1.0, bounds);
    id whiteTint = host::makeView(UIViewClass(), bounds);
    setBackgroundColor(whiteTint, host::white(0.15));
    id colorBurn = host::makeView(UIViewClass(), bounds);
    setBackgroundColor(colorBurn, host::colour(0.4, 0.4, 0.4, 0.5));
    // Template rendering keeps the image's alpha and discards its colours, so the speckles take
    // the grey tint from applyLook.
    id grain = send<id(long)>(send<id(id)>(UIImageClass(), SEL_("imageWithContentsOfFile:"), NSStr(kGrainImage)),
        SEL_("imageWithRenderingMode:"), long { UIImageRenderingModeAlwaysTemplate });
    // initWithImage: sizes the view to its image, unlike the other three, which start at the
    // bounds; layOut later sets its frame to the bounds.
    id plusD
        = objc_autorelease(send<id(id)>(send<id()>(UIImageViewClass(), SEL_("alloc")), SEL_("initWithImage:"), grain));
    setFilters(layerOf(plusD), NSArrayOf({ NSStr("vibrantColorMatrix") }));

    // Pairs a view with the name of the ivar that will hold it; the name must match one declared
    // in the class function.
    struct Part {
        const char* field;
        id view;
    };
    // Listed back to front, as addSubview: puts a new view over the earlier ones.
    for (const Part& part : { Part { "_backgroundView", background }, Part { "_whiteTintView", whiteTint },
             Part { "_xColorBurnView", colorBurn }, Part { "_xPlusDView", plusD } }) {
        host::setIvar(self, part.field, part.view);
        addSubview(self, part.view);
    }
    // Has to follow the loop, since applyLook reads the views back from the ivars.
    applyLook(self);
}

id backgroundView(id self, SEL) { return host::ivar(self, "_backgroundView"); }

void layOut(id self)
{
    const CGRect bounds = boundsOf(self);
    for (const char* field : { "_backgroundView", "_whiteTintView", "_xColorBurnView", "_xPlusDView" })
        setFrame(host::ivar(self, field), bounds);
    applyLook(self);
}

} // namespace

Class SBHomeScreenMaterialViewClass()
{
    static Class cls = defineClass({
        .name = "SBHomeScreenMaterialView",
        .superclass = UIViewClass(),
        .ivars = {
            objectIvar("_backgroundView"),
            objectIvar("_whiteTintView"),
            objectIvar("_xColorBurnView"),
            objectIvar("_xPlusDView"),
        },
        .methods = {
            { "initWithFrame:", host::initWithFrameThen<SBHomeScreenMaterialViewClass, setUp> },
            { "backgroundView", backgroundView },
            { "layoutSubviews", host::layoutSubviewsThen<SBHomeScreenMaterialViewClass, layOut> },
        },
    });
    return cls;
}
