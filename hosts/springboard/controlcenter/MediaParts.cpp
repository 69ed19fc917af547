#include "hosts/springboard/controlcenter/MediaParts.h"

#include "hosts/common/HostViews.h"
#include "hosts/springboard/controlcenter/ModuleLook.h"

#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/NSNumber.h"
#include "platform/foundation/NSString.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/UIImage.h"
#include "platform/toolkit/UIImageView.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/ViewMessages.h"

#include <algorithm>

namespace host {

namespace {

constexpr double kGlowOverhang = 6;
constexpr double kBarHeight = 6;

} // namespace

void addMediaMaterial(id view)
{
    id material = makeMaterialView(6, 1.0, boundsOf(view));
    setIvar(view, kMaterialIvar, material);
    insertSubview(view, material, 0L);
}

void layoutMediaMaterial(id view, id material)
{
    setFrame(material, boundsOf(view));
    applyMediaLook(material);
}

void addGlowingBackground(id view)
{
    id background = makeView(UIViewClass(), boundsOf(view));
    setBackgroundColor(background, white(0.18));
    setIvar(view, kBackgroundIvar, background);
    addSubview(view, background);
    id glow = makeView(UIViewClass(), CGRectZero);
    setBackgroundColor(glow, white(0.12));
    setIvar(view, kGlowIvar, glow);
    addSubview(background, glow);
    id glyph = makeView(UIImageViewClass(), CGRectZero);
    setTintColor(glyph, white(1));
    setIvar(view, kGlyphIvar, glyph);
    addSubview(view, glyph);
}

void setGlyph(id view, const char* symbolName)
{
    setImage(ivar(view, kGlyphIvar), send<id(id)>(UIImageClass(), SEL_("systemImageNamed:"), NSStr(symbolName)));
}

void layoutGlowingBackground(id view)
{
    const CGRect bounds = boundsOf(view);
    id background = ivar(view, kBackgroundIvar);
    setFrame(background, bounds);
    setCornerRadius(layerOf(background), bounds.size.height / 2);
    setFrame(
        ivar(view, kGlowIvar), insetRect(bounds, { -kGlowOverhang, -kGlowOverhang, -kGlowOverhang, -kGlowOverhang }));
    const double side = std::min(bounds.size.width, bounds.size.height) / 2;
    setFrame(ivar(view, kGlyphIvar),
        CGRectMake((bounds.size.width - side) / 2, (bounds.size.height - side) / 2, side, side));
}

void addSliderParts(id view)
{
    addMediaMaterial(view);
    id bar = makeView(UIViewClass(), CGRectZero);
    setBackgroundColor(bar, white(0.9));
    setIvar(view, "_barView", bar);
    addSubview(view, bar);
    setIvar(view, "_value", NSNumberWithDouble(0));
}

void layoutSliderParts(id view, id material)
{
    layoutMediaMaterial(view, material);
    const CGRect bounds = boundsOf(view);
    const double value = doubleValueOf(ivar(view, "_value"));
    setFrame(ivar(view, "_barView"),
        CGRectMake(0, (bounds.size.height - kBarHeight) / 2, bounds.size.width * value, kBarHeight));
}

id makeValueSlider(Class cls, CGRect frame, double value)
{
    id slider = makeView(cls, frame);
    setIvar(slider, "_value", NSNumberWithDouble(value));
    return slider;
}

id makeGlowingButton(Class cls, CGRect frame, const char* symbolName)
{
    id button = makeView(cls, frame);
    setGlyph(button, symbolName);
    return button;
}

} // namespace host
