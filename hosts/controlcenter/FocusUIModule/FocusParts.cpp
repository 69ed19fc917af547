/*
 * Builds and lays out the background, glow and label of a Focus row, reaching them through ivars
 * of the control passed in. The control's class must therefore declare `_glowView` and `_label`
 * besides the ivar the caller names, since storing into an ivar that does not exist is fatal.
 * Creation is separate from layout for the label, but configureRoundedBackground does both.
 */
#include "hosts/controlcenter/FocusUIModule/FocusParts.h"

#include "hosts/common/HostViews.h"

#include "platform/foundation/NSString.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/TextMessages.h"
#include "platform/toolkit/UIFont.h"
#include "platform/toolkit/UILabel.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/ViewMessages.h"

namespace focus {

namespace {

constexpr double kCornerRadius = 12;
constexpr double kGlowOverhang = 5;
constexpr double kLabelInset = 12;

} // namespace

void configureRoundedBackground(id control, const char* ivarName, id colour)
{
    id background = host::ivar(control, ivarName);
    // Background and glow are made together, so this one check covers both. The colour counts only
    // on this first call; later calls leave it as it is.
    if (!background) {
        background = host::makeView(UIViewClass(), CGRectZero);
        setBackgroundColor(background, colour);
        host::setIvar(control, ivarName, background);
        // Index 0 puts the background beneath the label, which is already in the control by now.
        insertSubview(control, background, 0L);
        id glow = host::makeView(UIViewClass(), CGRectZero);
        setBackgroundColor(glow, host::white(0.08));
        host::setIvar(control, "_glowView", glow);
        addSubview(background, glow);
    }
    const CGRect bounds = boundsOf(control);
    setFrame(background, bounds);
    setCornerRadius(layerOf(background), kCornerRadius);
    // The glow lies inside the background and overhangs it by 5 on each side: for a 143 by 40 row
    // it is 153 by 50 at (-5, -5).
    setFrame(host::ivar(control, "_glowView"),
        host::insetRect(bounds, { -kGlowOverhang, -kGlowOverhang, -kGlowOverhang, -kGlowOverhang }));
}

void addLabel(id control, const char* title)
{
    id label = host::makeView(UILabelClass(), CGRectZero);
    setText(label, NSStr(title));
    setFont(label, systemFontOfSize(14.0));
    setTextColor(label, host::white(1));
    host::setIvar(control, "_label", label);
    addSubview(control, label);
}

void layoutLabel(id control)
{
    const CGRect bounds = boundsOf(control);
    setFrame(host::ivar(control, "_label"),
        CGRectMake(kLabelInset, 0, bounds.size.width - 2 * kLabelInset, bounds.size.height));
}

} // namespace focus
