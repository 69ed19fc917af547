#include "sim/render/LayerStyle.h"

#include "platform/foundation/NSString.h"
#include "platform/runtime/Runtime.h"
#include "platform/toolkit/CGColor.h"
#include "platform/toolkit/ColorMessages.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/ViewMessages.h"

namespace sim {

std::optional<Rgba> colourOf(id colour)
{
    if (!colour)
        return std::nullopt;
    Rgba rgba {};
    if (CGColorGetRGBA(colour, rgba.data()))
        return rgba;
    if (send<bool(SEL)>(colour, SEL_("respondsToSelector:"), SEL_("getRed:green:blue:alpha:"))
        && getRGBA(colour, &rgba[0], &rgba[1], &rgba[2], &rgba[3]))
        return rgba;
    return std::nullopt;
}

bool isKindOfClassNamed(id object, const char* className)
{
    Class cls = objc_getClass(className);
    return object && cls && object_isKindOfClass(object, cls);
}

LayerStyle readLayerStyle(id layer)
{
    LayerStyle style;
    style.layer = layer;
    id delegate = send<id()>(layer, SEL_("delegate"));
    if (isKindOfClassNamed(delegate, "UIView") && layerOf(delegate) == layer)
        style.view = delegate;

    style.hidden = send<bool()>(layer, SEL_("hidden"));
    style.opacity = send<float()>(layer, SEL_("opacity"));
    style.frame = frameOf(layer);
    style.bounds = boundsOf(layer);
    id curve = send<id()>(layer, SEL_("cornerCurve"));
    style.shape = LayerShape {
        style.bounds,
        cornerRadiusOf(layer),
        send<bool()>(layer, SEL_("continuousCorners")) || NSStringView(curve) == "continuous",
        send<unsigned long()>(layer, SEL_("maskedCorners")),
    };
    style.masksToBounds = send<bool()>(layer, SEL_("masksToBounds"));
    style.background = colourOf(send<id()>(layer, SEL_("backgroundColor")));
    style.borderWidth = send<double()>(layer, SEL_("borderWidth"));
    style.borderColour = colourOf(send<id()>(layer, SEL_("borderColor")));

    style.shadow.opacity = send<float()>(layer, SEL_("shadowOpacity"));
    if (style.shadow.opacity > 0) {
        style.shadow.colour = colourOf(send<id()>(layer, SEL_("shadowColor"))).value_or(Rgba { 0, 0, 0, 0 });
        style.shadow.offset = send<CGSize()>(layer, SEL_("shadowOffset"));
        style.shadow.radius = send<double()>(layer, SEL_("shadowRadius"));
        style.shadow.path = send<id()>(layer, SEL_("shadowPath"));
        style.shadow.inverted = send<bool()>(layer, SEL_("invertsShadow"));
    }
    return style;
}

} // namespace sim
