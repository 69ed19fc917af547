/*
 * Draws the search field as a control with three subviews: a rounded material, a magnifying glass
 * and a label for the prompt. setUp creates them and stores them in ivars, which the later steps
 * read back: layOut places them from the current bounds, and updateVisualStyling renews the
 * material's look and puts the filter on the label. didMoveToWindow sends the styling, so the
 * label gets its filter on entering a window, not at creation.
 */
#include "hosts/springboard/SBHSearchTextField.h"

#include "hosts/common/HostViews.h"
#include "hosts/common/ViewMethods.h"

#include "platform/foundation/NSArray.h"
#include "platform/foundation/NSString.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/TextMessages.h"
#include "platform/toolkit/UIControl.h"
#include "platform/toolkit/UIImage.h"
#include "platform/toolkit/UIImageView.h"
#include "platform/toolkit/UILabel.h"
#include "platform/toolkit/ViewMessages.h"

namespace {

constexpr host::MaterialLook kBackgroundLook {
    .recipe = 4, .groupName = "librarySearchField", .groupNameBase = "librarySearchField"
};
constexpr double kCornerRadius = 10;
constexpr double kGlyphSide = 20;

void setUp(id self)
{
    id background = host::addMaterialView(self, "_backgroundView", kBackgroundLook);
    setCornerCurve(layerOf(background), NSStr("continuous"));
    setCornerRadius(layerOf(background), kCornerRadius);

    id glyph = send<id(id)>(UIImageClass(), SEL_("systemImageNamed:"), NSStr("magnifyingglass"));
    // alloc gives an owned reference, which objc_autorelease hands to the pool; the ivar and the
    // superview keep the view alive after that.
    id glyphView
        = objc_autorelease(send<id(id)>(send<id()>(UIImageViewClass(), SEL_("alloc")), SEL_("initWithImage:"), glyph));
    setTintColor(glyphView, host::white(0.6));
    host::setIvar(self, "_searchGlyphView", glyphView);
    addSubview(self, glyphView);

    id placeholder = host::makeView(UILabelClass(), CGRectZero);
    setText(placeholder, NSStr("App Library"));
    setTextColor(placeholder, host::white(0.6));
    host::setIvar(self, "_placeholderLabel", placeholder);
    addSubview(self, placeholder);
}

void updateVisualStyling(id self, SEL)
{
    id background = host::ivar(self, "_backgroundView");
    host::restyleMaterial(background, kBackgroundLook);
    setFilters(layerOf(host::ivar(self, "_placeholderLabel")), NSArrayOf({ NSStr("vibrantColorMatrix") }));
}

void didMoveToWindow(id self, SEL cmd)
{
    sendSuper<void()>(SBHSearchTextFieldClass(), self, cmd);
    // UIKit also calls didMoveToWindow on removal, when the window is nil; the check skips the
    // styling then.
    if (windowOf(self))
        send<void()>(self, SEL_("updateVisualStyling"));
}

void layOut(id self)
{
    const CGRect bounds = boundsOf(self);
    setFrame(host::ivar(self, "_backgroundView"), bounds);
    // Centres the glyph vertically: a field 40 high gives (40 - 20) / 2 = 10.
    const double glyphY = (bounds.size.height - kGlyphSide) / 2;
    setFrame(host::ivar(self, "_searchGlyphView"), CGRectMake(10, glyphY, kGlyphSide, kGlyphSide));
    // The text starts after a 10-point inset, the 20-point glyph and an 8-point gap, at 38; a
    // field 358 wide then leaves the label 358 - 38 - 10 = 310.
    const double textX = 10 + kGlyphSide + 8;
    setFrame(host::ivar(self, "_placeholderLabel"),
        CGRectMake(textX, 0, bounds.size.width - textX - 10, bounds.size.height));
}

} // namespace

Class SBHSearchTextFieldClass()
{
    static Class cls = defineClass({
        .name = "SBHSearchTextField",
        .superclass = UIControlClass(),
        .ivars = { objectIvar("_backgroundView"), objectIvar("_placeholderLabel"), objectIvar("_searchGlyphView") },
        .methods = {
            { "initWithFrame:", host::initWithFrameThen<SBHSearchTextFieldClass, setUp> },
            { "updateVisualStyling", updateVisualStyling },
            { "didMoveToWindow", didMoveToWindow },
            { "layoutSubviews", host::layoutSubviewsThen<SBHSearchTextFieldClass, layOut> },
        },
    });
    return cls;
}
