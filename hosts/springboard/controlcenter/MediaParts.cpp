#include "hosts/springboard/controlcenter/MediaParts.h"

#include "hosts/common/HostViews.h"
#include "hosts/springboard/controlcenter/ModuleLook.h"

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
    send<void(id)>(ivar(view, kGlyphIvar), SEL_("setImage:"),
        send<id(id)>(UIImageClass(), SEL_("systemImageNamed:"), NSStr(symbolName)));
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

} // namespace host
