#include "tweak/effects/InnerShadow.h"

#include "tweak/core/KeptClass.h"
#include "tweak/core/Settings.h"

#include "platform/foundation/Geometry.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Send.h"
#include "platform/toolkit/CGPath.h"
#include "platform/toolkit/ColorMessages.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/ViewMessages.h"

using namespace lumiqa;

namespace {

// The colour as a CGColor. Every layer of a pass asks for the one the settings hold, so the
// last one made is kept until the stored colour changes.
id shadowCGColor(const ShadowColor& stored)
{
    static ShadowColor keptFor {};
    static Ref<Object> kept;
    if (!kept || !(stored == keptFor)) {
        id colour = colorWithRed(stored.red, stored.green, stored.blue, stored.alpha);
        kept = Ref<Object>(CGColorOf(colour));
        keptFor = stored;
    }
    return kept.get();
}

} // namespace

void applyInnerShadowToLayer(id layer)
{
    if (!layer)
        return;
    AutoreleasePool pool;
    // Read at every call, so a changed colour shows at the next layout even without a notification.
    const ShadowColor stored = readShadowColor();

    // The full bounds, with a radius two points tighter than the layer's (below zero as computed).
    const CGRect bounds = boundsOf(layer);
    const double radius = cornerRadiusOf(layer) - 2.0;
    id path
        = send<id(CGRect, double)>(bezierPathClass(), SEL_("bezierPathWithRoundedRect:cornerRadius:"), bounds, radius);

    setShadowPath(layer, send<id()>(path, SEL_("CGPath")));
    setShadowColor(layer, shadowCGColor(stored));
    setShadowOffset(layer, CGSizeMake(0, 0));
    setShadowOpacity(layer, static_cast<float>(static_cast<double>(tweakSettings.shadowOpacity) / 10.0));
    setShadowRadius(layer, static_cast<double>(tweakSettings.shadowRadius));
    setInvertsShadow(layer, true);
}

namespace lumiqa {

void renewInnerShadowIfResized(id layer)
{
    id path = shadowPathOf(layer);
    if (!path)
        return;
    const CGRect shaded = CGPathGetBoundingBox(path);
    const CGRect bounds = boundsOf(layer);
    if (shaded != bounds)
        applyInnerShadowToLayer(layer);
}

} // namespace lumiqa
