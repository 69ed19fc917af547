/*
 * Defines a round button built from three views whose sizes all follow from its bounds. Setup
 * creates them once and stores them in ivars; layout then places them and sets the radii, so a
 * resized button stays in proportion. The maker function adds the colour and the symbol, which
 * layout never touches.
 */
#include "hosts/springboard/controlcenter/CCUIRoundButton.h"

#include "hosts/common/HostViews.h"
#include "hosts/common/ViewMethods.h"

#include "platform/foundation/NSString.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/ColorMessages.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/UIImage.h"
#include "platform/toolkit/UIImageView.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/ViewMessages.h"

namespace {

// How far the glow ring reaches past the circle.
constexpr double kRingOverhang = 4;
constexpr double kGlyphSide = 26;

void setUp(id self)
{
    id background = host::makeView(UIViewClass(), boundsOf(self));
    host::setIvar(self, "_normalStateBackgroundView", background);
    addSubview(self, background);
    // The ring has no fill, only a translucent border, so the background's colour shows through
    // inside it.
    id ring = host::makeView(UIViewClass(), CGRectZero);
    setBorderColor(layerOf(ring), CGColorOf(host::white(0.35)));
    setBorderWidth(layerOf(ring), 2.0);
    host::setIvar(self, "_ringView", ring);
    // The ring belongs to the background, not to the button: clipping the background to its bounds
    // would cut the ring off, as it lies wholly outside the circle apart from its border's
    // thickness.
    addSubview(background, ring);
    id glyph = host::makeView(UIImageViewClass(), CGRectZero);
    setTintColor(glyph, host::white(1));
    host::setIvar(self, "_glyphView", glyph);
    addSubview(self, glyph);
}

id normalStateBackgroundView(id self, SEL) { return host::ivar(self, "_normalStateBackgroundView"); }

void layOut(id self)
{
    const CGRect bounds = boundsOf(self);
    // The background is fetched by message rather than from the ivar, so a replaced
    // normalStateBackgroundView method decides which view is laid out.
    id background = send<id()>(self, SEL_("normalStateBackgroundView"));
    setFrame(background, bounds);
    // Half the height gives a circle only in a square frame: 60 by 60 gets radius 30, while a
    // wider frame becomes a pill.
    setCornerRadius(layerOf(background), bounds.size.height / 2);
    id ring = host::ivar(self, "_ringView");
    // Negative insets enlarge the rectangle: bounds of 60 by 60 give a ring at (-4, -4) of 68 by
    // 68. The background fills the bounds from their origin, so these coordinates hold inside it
    // as well.
    setFrame(ring, host::insetRect(bounds, { -kRingOverhang, -kRingOverhang, -kRingOverhang, -kRingOverhang }));
    // The radius grows by the same overhang, which keeps the ring concentric: 30 + 4 = 34, half of
    // 68.
    setCornerRadius(layerOf(ring), bounds.size.height / 2 + kRingOverhang);
    setFrame(host::ivar(self, "_glyphView"),
        CGRectMake(
            (bounds.size.width - kGlyphSide) / 2, (bounds.size.height - kGlyphSide) / 2, kGlyphSide, kGlyphSide));
}

} // namespace

Class CCUIRoundButtonClass()
{
    static Class cls = defineClass({
        .name = "CCUIRoundButton",
        .superclass = UIViewClass(),
        .ivars = { objectIvar("_normalStateBackgroundView"), objectIvar("_ringView"), objectIvar("_glyphView") },
        .methods = {
            { "initWithFrame:", host::initWithFrameThen<CCUIRoundButtonClass, setUp> },
            { "normalStateBackgroundView", normalStateBackgroundView },
            { "layoutSubviews", host::layoutSubviewsThen<CCUIRoundButtonClass, layOut> },
        },
    });
    return cls;
}

id CCUIRoundButtonMake(CGRect frame, const char* symbolName, double red, double green, double blue)
{
    id button = host::makeView(CCUIRoundButtonClass(), frame);
    // The colour goes on the background view; set on the button itself, it would fill the square
    // corners around the circle.
    setBackgroundColor(host::ivar(button, "_normalStateBackgroundView"), host::colour(red, green, blue, 1));
    setImage(
        host::ivar(button, "_glyphView"), send<id(id)>(UIImageClass(), SEL_("systemImageNamed:"), NSStr(symbolName)));
    return button;
}
