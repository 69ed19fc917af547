#include "hosts/springboard/SBHomeScreenMaterialView.h"

#include "hosts/common/HostViews.h"

#include "platform/foundation/NSArray.h"
#include "platform/foundation/NSString.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/UIImage.h"
#include "platform/toolkit/UIImageView.h"
#include "platform/toolkit/UIView.h"

namespace {

constexpr long kBackdropRecipe = 3;
// A fine speckle of faint white, drawn as a mask in the blend view's tint.
constexpr const char* kGrainImage = "/System/Library/PrivateFrameworks/SpringBoardHome.framework/HomeScreenGrain.png";

id grey() { return host::colour(0.56, 0.56, 0.58, 1); }

// Background and wash shown, the blend views burning and adding grey grain.
void applyLook(id self)
{
    send<void(bool)>(host::ivar(self, "_backgroundView"), SEL_("setHidden:"), false);
    send<void(bool)>(host::ivar(self, "_whiteTintView"), SEL_("setHidden:"), false);
    id colorBurn = host::ivar(self, "_xColorBurnView");
    send<void(id)>(colorBurn, SEL_("setTintColor:"), grey());
    send<void(id)>(host::layerOf(colorBurn), SEL_("setCompositingFilter:"), NSStr("colorBurnBlendMode"));
    id plusD = host::ivar(self, "_xPlusDView");
    send<void(id)>(plusD, SEL_("setTintColor:"), grey());
    send<void(double)>(plusD, SEL_("setAlpha:"), 1.0);
    send<void(id)>(host::layerOf(plusD), SEL_("setCompositingFilter:"), NSStr("plusD"));
}

id initWithFrame(id self, SEL cmd, CGRect frame)
{
    self = sendSuper<id(CGRect)>(SBHomeScreenMaterialViewClass(), self, cmd, frame);
    if (!self)
        return nullptr;
    const CGRect bounds = host::boundsOf(self);
    id background = host::makeMaterialView(kBackdropRecipe, 1.0, bounds);
    id whiteTint = host::makeView(UIViewClass(), bounds);
    send<void(id)>(whiteTint, SEL_("setBackgroundColor:"), host::white(0.15));
    id colorBurn = host::makeView(UIViewClass(), bounds);
    send<void(id)>(colorBurn, SEL_("setBackgroundColor:"), host::colour(0.4, 0.4, 0.4, 0.5));
    id grain = send<id(long)>(send<id(id)>(UIImageClass(), SEL_("imageWithContentsOfFile:"), NSStr(kGrainImage)),
        SEL_("imageWithRenderingMode:"), long { UIImageRenderingModeAlwaysTemplate });
    id plusD
        = objc_autorelease(send<id(id)>(send<id()>(UIImageViewClass(), SEL_("alloc")), SEL_("initWithImage:"), grain));
    send<void(id)>(host::layerOf(plusD), SEL_("setFilters:"), NSArrayOf({ NSStr("vibrantColorMatrix") }));

    struct Part {
        const char* field;
        id view;
    };
    for (const Part& part : { Part { "_backgroundView", background }, Part { "_whiteTintView", whiteTint },
             Part { "_xColorBurnView", colorBurn }, Part { "_xPlusDView", plusD } }) {
        host::setIvar(self, part.field, part.view);
        host::addSubview(self, part.view);
    }
    applyLook(self);
    return self;
}

id backgroundView(id self, SEL) { return host::ivar(self, "_backgroundView"); }

void layoutSubviews(id self, SEL cmd)
{
    sendSuper<void()>(SBHomeScreenMaterialViewClass(), self, cmd);
    const CGRect bounds = host::boundsOf(self);
    for (const char* field : { "_backgroundView", "_whiteTintView", "_xColorBurnView", "_xPlusDView" })
        host::setFrame(host::ivar(self, field), bounds);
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
            { "initWithFrame:", initWithFrame },
            { "backgroundView", backgroundView },
            { "layoutSubviews", layoutSubviews },
        },
    });
    return cls;
}
