/*
 * Turns a layer's live state into one plain LayerStyle value. readLayerStyle sends the layer its
 * getters one after another, passes each colour through colourOf, and uses isKindOfClassNamed to
 * decide whether the delegate is kept as the view.
 */
#include "sim/render/LayerStyle.h"

#include "platform/foundation/NSString.h"
#include "platform/runtime/ObjectMessages.h"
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
    // Asked only when the object responds, since sending an unknown selector would raise.
    if (respondsTo(colour, SEL_("getRed:green:blue:alpha:")) && getRGBA(colour, &rgba[0], &rgba[1], &rgba[2], &rgba[3]))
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
    // A delegate can be any object, and a view can also be the delegate of a layer that is not its
    // own, so both tests are needed.
    if (isKindOfClassNamed(delegate, "UIView") && layerOf(delegate) == layer)
        style.view = delegate;

    style.hidden = send<bool()>(layer, SEL_("hidden"));
    style.opacity = opacityOf(layer);
    style.frame = frameOf(layer);
    style.bounds = boundsOf(layer);
    id curve = cornerCurveOf(layer);
    // Built from the bounds read just above, so the outline is in the layer's own coordinates, not
    // its parent's.
    style.shape = LayerShape {
        style.bounds,
        cornerRadiusOf(layer),
        hasContinuousCorners(layer) || NSStringView(curve) == "continuous",
        maskedCornersOf(layer),
    };
    style.masksToBounds = masksToBounds(layer);
    style.background = colourOf(backgroundColorOf(layer));
    style.borderWidth = borderWidthOf(layer);
    style.borderColour = colourOf(borderColorOf(layer));

    style.shadow.opacity = shadowOpacityOf(layer);
    if (style.shadow.opacity > 0) {
        // A missing or unreadable colour becomes clear, not the struct's default opaque black, so
        // hasShadow answers false.
        style.shadow.colour = colourOf(shadowColorOf(layer)).value_or(Rgba { 0, 0, 0, 0 });
        style.shadow.offset = shadowOffsetOf(layer);
        style.shadow.radius = shadowRadiusOf(layer);
        style.shadow.path = shadowPathOf(layer);
        style.shadow.inverted = invertsShadow(layer);
    }
    return style;
}

} // namespace sim
