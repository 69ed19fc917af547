/*
 * Draws a round button from a blur and a glyph, both held in ivars and both restyled by
 * showSelection when the selection is set. Init makes the views and applies the unselected look,
 * and layout places them from the button's bounds. The glyph's image is set from outside through
 * UICoverSheetButtonSetGlyph, which needs an initialised button.
 */
#include "hosts/springboard/notifications/UICoverSheetButton.h"

#include "hosts/common/HostViews.h"
#include "hosts/common/ViewMethods.h"

#include "platform/foundation/NSString.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/UIBlurEffect.h"
#include "platform/toolkit/UIControl.h"
#include "platform/toolkit/UIImage.h"
#include "platform/toolkit/UIImageView.h"
#include "platform/toolkit/UIVisualEffectView.h"
#include "platform/toolkit/ViewMessages.h"

namespace {

constexpr double kDiscInset = 18;
constexpr double kGlyphSide = 24;
constexpr double kUnselectedAlpha = 0.75;

// The host's own look of each state, on the views the button holds.
void showSelection(id self, bool selected)
{
    id effectView = host::ivar(self, "_backgroundEffectView");
    setAlpha(effectView, selected ? 1.0 : kUnselectedAlpha);
    // The fill goes on the effect view's content view, which lies in front of the blur. A null
    // colour takes the fill away again, leaving the blur visible.
    setBackgroundColor(contentViewOf(effectView), selected ? host::white(1) : nullptr);
    setTintColor(host::ivar(self, "_glyphView"), selected ? host::colour(0, 0, 0, 1) : host::white(1));
}

void setUp(id self)
{
    id blur = send<id(long)>(UIBlurEffectClass(), SEL_("effectWithStyle:"), UIBlurEffectStyleSystemUltraThinMaterial);
    // alloc hands over one reference, and the autorelease balances it, leaving the button's ivar
    // and the view hierarchy as the owners.
    id effectView = objc_autorelease(
        send<id(id)>(send<id()>(UIVisualEffectViewClass(), SEL_("alloc")), SEL_("initWithEffect:"), blur));
    // Without clipping, the corner radius set in layOut would not cut the blur to a disc.
    setClipsToBounds(effectView, true);
    // Touches on the disc must land on the button, not on the effect view covering it.
    setUserInteractionEnabled(effectView, false);
    host::setIvar(self, "_backgroundEffectView", effectView);
    addSubview(self, effectView);

    id glyph = host::makeView(UIImageViewClass(), CGRectZero);
    host::setIvar(self, "_glyphView", glyph);
    addSubview(self, glyph);
    // Comes last because showSelection reads both ivars.
    showSelection(self, false);
}

void setSelected(id self, SEL cmd, bool selected)
{
    // The superclass gets the new state first, then the look follows. Setting the same value twice
    // merely applies the same look again.
    sendSuper<void(bool)>(UICoverSheetButtonClass(), self, cmd, selected);
    showSelection(self, selected);
}

void layOut(id self)
{
    // A button of 86 by 86 gives a disc of 86 - 2 * 18 = 50 points with radius 25, and a glyph at
    // 18 + (50 - 24) / 2 = 31 on both axes. The radius comes from the width alone, so a true
    // circle needs square bounds.
    const CGRect disc
        = host::insetRect(boundsOf(self), UIEdgeInsetsMake(kDiscInset, kDiscInset, kDiscInset, kDiscInset));
    id effectView = host::ivar(self, "_backgroundEffectView");
    setFrame(effectView, disc);
    setCornerRadius(layerOf(effectView), disc.size.width / 2);
    setFrame(host::ivar(self, "_glyphView"),
        CGRectMake(disc.origin.x + (disc.size.width - kGlyphSide) / 2,
            disc.origin.y + (disc.size.height - kGlyphSide) / 2, kGlyphSide, kGlyphSide));
}

} // namespace

void UICoverSheetButtonSetGlyph(id button, const char* symbolName)
{
    setImage(
        host::ivar(button, "_glyphView"), send<id(id)>(UIImageClass(), SEL_("systemImageNamed:"), NSStr(symbolName)));
}

Class UICoverSheetButtonClass()
{
    static Class cls = defineClass({
        .name = "UICoverSheetButton",
        .superclass = UIControlClass(),
        .ivars = { objectIvar("_backgroundEffectView"), objectIvar("_glyphView") },
        .methods = {
            { "initWithFrame:", host::initWithFrameThen<UICoverSheetButtonClass, setUp> },
            { "setSelected:", setSelected },
            { "layoutSubviews", host::layoutSubviewsThen<UICoverSheetButtonClass, layOut> },
        },
    });
    return cls;
}
