#include "hosts/springboard/SBHSearchTextField.h"

#include "hosts/common/HostViews.h"

#include "platform/foundation/NSArray.h"
#include "platform/foundation/NSString.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/UIControl.h"
#include "platform/toolkit/UIImage.h"
#include "platform/toolkit/UIImageView.h"
#include "platform/toolkit/UILabel.h"

namespace {

constexpr host::MaterialLook kBackgroundLook {
    .recipe = 4, .groupName = "librarySearchField", .groupNameBase = "librarySearchField"
};
constexpr double kCornerRadius = 10;
constexpr double kGlyphSide = 20;

id initWithFrame(id self, SEL cmd, CGRect frame)
{
    self = sendSuper<id(CGRect)>(SBHSearchTextFieldClass(), self, cmd, frame);
    if (!self)
        return nullptr;
    id background = host::makeMaterialView(kBackgroundLook.recipe, kBackgroundLook.weighting, host::boundsOf(self));
    send<void(id)>(host::layerOf(background), SEL_("setCornerCurve:"), NSStr("continuous"));
    send<void(double)>(host::layerOf(background), SEL_("setCornerRadius:"), kCornerRadius);
    host::setIvar(self, "_backgroundView", background);
    host::addSubview(self, background);

    id glyph = send<id(id)>(UIImageClass(), SEL_("systemImageNamed:"), NSStr("magnifyingglass"));
    id glyphView
        = objc_autorelease(send<id(id)>(send<id()>(UIImageViewClass(), SEL_("alloc")), SEL_("initWithImage:"), glyph));
    send<void(id)>(glyphView, SEL_("setTintColor:"), host::white(0.6));
    host::setIvar(self, "_searchGlyphView", glyphView);
    host::addSubview(self, glyphView);

    id placeholder = host::makeView(UILabelClass(), CGRectZero);
    send<void(id)>(placeholder, SEL_("setText:"), NSStr("App Library"));
    send<void(id)>(placeholder, SEL_("setTextColor:"), host::white(0.6));
    host::setIvar(self, "_placeholderLabel", placeholder);
    host::addSubview(self, placeholder);
    return self;
}

void updateVisualStyling(id self, SEL)
{
    id background = host::ivar(self, "_backgroundView");
    host::applyMaterialLook(background, kBackgroundLook);
    send<void(bool)>(background, SEL_("setClipsToBounds:"), false);
    send<void(id)>(host::layerOf(host::ivar(self, "_placeholderLabel")), SEL_("setFilters:"),
        NSArrayOf({ NSStr("vibrantColorMatrix") }));
}

void didMoveToWindow(id self, SEL cmd)
{
    sendSuper<void()>(SBHSearchTextFieldClass(), self, cmd);
    if (send<id()>(self, SEL_("window")))
        send<void()>(self, SEL_("updateVisualStyling"));
}

void layoutSubviews(id self, SEL cmd)
{
    sendSuper<void()>(SBHSearchTextFieldClass(), self, cmd);
    const CGRect bounds = host::boundsOf(self);
    host::setFrame(host::ivar(self, "_backgroundView"), bounds);
    const double glyphY = (bounds.size.height - kGlyphSide) / 2;
    host::setFrame(host::ivar(self, "_searchGlyphView"), CGRectMake(10, glyphY, kGlyphSide, kGlyphSide));
    const double textX = 10 + kGlyphSide + 8;
    host::setFrame(host::ivar(self, "_placeholderLabel"),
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
            { "initWithFrame:", initWithFrame },
            { "updateVisualStyling", updateVisualStyling },
            { "didMoveToWindow", didMoveToWindow },
            { "layoutSubviews", layoutSubviews },
        },
    });
    return cls;
}
