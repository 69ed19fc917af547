/*
 * Defines a vertical slider whose fill height follows a number held as an NSNumber. Touches and
 * the maker function both go through the setter, which limits the value and asks for layout; the
 * layout pass alone turns the value into frames. Setup runs once from initWithFrame: and creates
 * the subviews that layout and the maker later fetch by ivar name.
 */
#include "hosts/springboard/controlcenter/CCUIContinuousSliderView.h"

#include "hosts/common/HostViews.h"
#include "hosts/common/ViewMethods.h"

#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/NSNumber.h"
#include "platform/foundation/NSString.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/ControlMessages.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/UIImage.h"
#include "platform/toolkit/UIImageView.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/ViewMessages.h"

#include <algorithm>

namespace {

constexpr double kSliderCornerRadius = 20;
constexpr double kGlyphSide = 24;

void setUp(id self)
{
    id background = host::makeView(UIViewClass(), boundsOf(self));
    setBackgroundColor(background, host::colour(0.2, 0.2, 0.22, 0.55));
    setCornerRadius(layerOf(background), kSliderCornerRadius);
    setCornerCurve(layerOf(background), NSStr("continuous"));
    host::setIvar(self, "_backgroundView", background);
    addSubview(self, background);
    // Fill and glyph start with empty frames because layout derives them from the bounds and the
    // value.
    id fill = host::makeView(UIViewClass(), CGRectZero);
    setBackgroundColor(fill, host::white(1));
    host::setIvar(self, "_fillView", fill);
    // The fill is a child of the background, so clipping the background to its corners would cut
    // the fill too, while the glyph, a child of the slider itself, would stay whole.
    addSubview(background, fill);
    id glyph = host::makeView(UIImageViewClass(), CGRectZero);
    setTintColor(glyph, host::colour(0.4, 0.4, 0.42, 1));
    host::setIvar(self, "_glyphView", glyph);
    addSubview(self, glyph);
    // The ivars are object slots, so the number is boxed; storing zero here gives the getter a
    // number to read before the first setValue:.
    host::setIvar(self, "_value", NSNumberWithDouble(0));
}

double value(id self, SEL) { return doubleValueOf(host::ivar(self, "_value")); }

void setValue(id self, SEL, double newValue)
{
    // Limiting here, and not in the callers, covers drags that leave the view: a finger above the
    // top edge gives more than 1 and is stored as 1, one below the foot gives less than 0 and is
    // stored as 0.
    host::setIvar(self, "_value", NSNumberWithDouble(std::clamp(newValue, 0.0, 1.0)));
    setNeedsLayout(self);
}

void layOut(id self)
{
    const CGRect bounds = boundsOf(self);
    setFrame(host::ivar(self, "_backgroundView"), bounds);
    // The y axis points down, so the fill starts at the height left empty: in a slider 163 high at
    // 0.6 it is 97.8 high and starts at 65.2.
    const double filled = bounds.size.height * valueOf(self);
    setFrame(host::ivar(self, "_fillView"), CGRectMake(0, bounds.size.height - filled, bounds.size.width, filled));
    // The glyph is centred across and ends 16 above the foot: in a 73 by 163 slider it lies at
    // (24.5, 123).
    setFrame(host::ivar(self, "_glyphView"),
        CGRectMake((bounds.size.width - kGlyphSide) / 2, bounds.size.height - kGlyphSide - 16, kGlyphSide, kGlyphSide));
}

// The value under the finger: full at the top, empty at the bottom.
void followTouch(id self, id touches)
{
    // The touches arrive as an unordered set; one of them is enough to steer the slider.
    id touch = firstObjectOf(allObjectsOf(touches));
    const CGPoint point = send<CGPoint(id)>(touch, SEL_("locationInView:"), self);
    const double height = boundsOf(self).size.height;
    // A view without height would divide by zero, so it keeps its value. Otherwise a touch at y
    // 16.3 of 163 gives 0.9.
    if (height > 0)
        setValue(self, 1.0 - point.y / height);
}

// The value jumps to the finger at the first contact, not only once it moves. Lifting the finger
// has no handler here, so the last position stands.
void touchesBegan(id self, SEL, id touches, id) { followTouch(self, touches); }
void touchesMoved(id self, SEL, id touches, id) { followTouch(self, touches); }

} // namespace

Class CCUIContinuousSliderViewClass()
{
    static Class cls = defineClass({
        .name = "CCUIContinuousSliderView",
        .superclass = UIViewClass(),
        .ivars = {
            objectIvar("_backgroundView"),
            objectIvar("_fillView"),
            objectIvar("_glyphView"),
            objectIvar("_value"),
        },
        .methods = {
            { "initWithFrame:", host::initWithFrameThen<CCUIContinuousSliderViewClass, setUp> },
            { "value", value },
            { "setValue:", setValue },
            { "layoutSubviews", host::layoutSubviewsThen<CCUIContinuousSliderViewClass, layOut> },
            { "touchesBegan:withEvent:", touchesBegan },
            { "touchesMoved:withEvent:", touchesMoved },
        },
    });
    return cls;
}

id CCUIContinuousSliderViewMake(CGRect frame, double value, const char* symbolName)
{
    // makeView comes first because setup creates the glyph view that receives the image below.
    id slider = host::makeView(CCUIContinuousSliderViewClass(), frame);
    setValue(slider, value);
    setImage(
        host::ivar(slider, "_glyphView"), send<id(id)>(UIImageClass(), SEL_("systemImageNamed:"), NSStr(symbolName)));
    return slider;
}
