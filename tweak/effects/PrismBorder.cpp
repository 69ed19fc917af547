#include "tweak/effects/PrismBorder.h"

#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSArray.h"
#include "platform/foundation/NSNumber.h"
#include "platform/foundation/NSString.h"
#include "platform/runtime/ObjectMessages.h"
#include "platform/runtime/Send.h"
#include "platform/toolkit/ColorMessages.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/ViewMessages.h"

namespace lumiqa {

namespace {

// Written when the gradient is made and matched when it is searched for; if the two differed,
// every call would add another gradient.
constexpr const char* kPrismLayerName = "LumiqaPrismBorder";

id cgColor(double red, double green, double blue, double alpha)
{
    id colour = colorWithRed(red, green, blue, alpha);
    return CGColorOf(colour);
}

id whiteCGColor(double alpha)
{
    id colour = colorWithWhite(1.0, alpha);
    return CGColorOf(colour);
}

// The first sublayer named like the prism that is a gradient layer; a plain layer of that
// name does not count.
id findPrismLayer(id layer)
{
    Class gradientClass = objc_getClass("CAGradientLayer");
    id sublayers = send<id()>(layer, SEL_("sublayers"));
    for (long long i = 0, count = countOf(sublayers); i < count; ++i) {
        id sublayer = objectAtIndex(sublayers, i);
        if (NSStringView(send<id()>(sublayer, SEL_("name"))) == kPrismLayerName && isKindOf(sublayer, gradientClass))
            return sublayer;
    }
    return nullptr;
}

id makePrismLayer(id layer)
{
    Ref<Object> prism = adopt(send<id()>(objc_getClass("CAGradientLayer"), SEL_("new")));
    send<void(id)>(prism, SEL_("setName:"), NSStr(kPrismLayerName));
    setColors(prism, NSArrayOf({ cgColor(0.8, 0.75, 0.95, 0.1), whiteCGColor(0.08), cgColor(0.9, 0.85, 1.0, 0.1) }));
    setLocations(prism, NSArrayOf({ NSNumberWithDouble(0.0), NSNumberWithDouble(0.5), NSNumberWithDouble(1.0) }));
    setStartPoint(prism, CGPointMake(0, 0));
    setEndPoint(prism, CGPointMake(1, 1));
    id screen = mainScreen();
    setContentsScale(prism, scaleOf(screen));
    insertSublayer(layer, prism.get(), 0u);
    return prism.get(); // now owned by the host layer's sublayers
}

} // namespace

} // namespace lumiqa

using namespace lumiqa;

void applyPrismToLayer(id layer)
{
    if (!layer)
        return;
    AutoreleasePool pool;
    id prism = findPrismLayer(layer);
    if (!prism)
        prism = makePrismLayer(layer);
    setFrame(prism, boundsOf(layer));
    setMasksToBounds(prism, true);
    setCornerRadius(prism, cornerRadiusOf(layer));
}
