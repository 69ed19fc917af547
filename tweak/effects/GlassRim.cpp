#include "tweak/effects/GlassRim.h"

#include "tweak/core/HostToolkit.h"

#include "platform/runtime/Ref.h"

namespace lumiqa {

namespace {

constexpr double kHairlineAlpha = 0.1;

} // namespace

// Made once: every rim of every pass asks for the same colour.
id hairlineBorderColor()
{
    static const Ref<Object> kept = [] {
        AutoreleasePool pool;
        id hairline = send<id(double)>(whiteColor(), SEL_("colorWithAlphaComponent:"), kHairlineAlpha);
        return Ref<Object>(send<id()>(hairline, SEL_("CGColor")));
    }();
    return kept.get();
}

void outlineGlassRim(id layer, const RimOutline& outline)
{
    send<void(bool)>(layer, SEL_("setMasksToBounds:"), true);
    send<void(id)>(layer, SEL_("setCornerCurve:"), outline.cornerCurve);
    send<void(double)>(layer, SEL_("setCornerRadius:"), outline.cornerRadius);
    send<void(id)>(layer, SEL_("setBorderColor:"), hairlineBorderColor());
    send<void(double)>(layer, SEL_("setBorderWidth:"), outline.borderWidth);
    // The host's private switch, after the curve: the shape is what the host makes of both.
    send<void(bool)>(layer, SEL_("setContinuousCorners:"), true);
}

} // namespace lumiqa
