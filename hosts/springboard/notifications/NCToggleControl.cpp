/*
 * Builds a pill control from three views, a material, a glyph and a title, which are made once at
 * init and kept in ivars. Layout passes then only move and restyle those views. The glyph image
 * and title text arrive separately through NCToggleControlSetContent, which writes into the same
 * ivars and so needs a toggle that has already been through initWithFrame:. One look constant
 * serves both the creation of the material and its restyling after a window change.
 */
#include "hosts/springboard/notifications/NCToggleControl.h"

#include "hosts/common/HostViews.h"
#include "hosts/common/ViewMethods.h"

#include "platform/foundation/NSArray.h"
#include "platform/foundation/NSString.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/TextMessages.h"
#include "platform/toolkit/UIControl.h"
#include "platform/toolkit/UIFont.h"
#include "platform/toolkit/UIImage.h"
#include "platform/toolkit/UIImageView.h"
#include "platform/toolkit/UILabel.h"
#include "platform/toolkit/ViewMessages.h"

namespace {

constexpr host::MaterialLook kToggleLook {
    .recipe = 2, .groupName = "notificationToggles", .groupNameBase = "notificationToggles"
};
constexpr double kGlyphSide = 14;
constexpr double kPadding = 12;

void setUp(id self)
{
    // The material goes in first, so the glyph and title added after it lie in front. The call
    // also fills the ivar it is given by name, as nothing else here sets it.
    host::addMaterialView(self, "_backgroundMaterialView", kToggleLook);

    id glyph = host::makeView(UIImageViewClass(), CGRectZero);
    setTintColor(glyph, host::white(0.8));
    host::setIvar(self, "_glyphView", glyph);
    addSubview(self, glyph);

    id title = host::makeView(UILabelClass(), CGRectZero);
    setFont(title, boldSystemFontOfSize(13.0));
    setTextColor(title, host::white(0.8));
    host::setIvar(self, "_titleLabel", title);
    addSubview(self, title);
}

id backgroundMaterialView(id self, SEL) { return host::ivar(self, "_backgroundMaterialView"); }
id glyphView(id self, SEL) { return host::ivar(self, "_glyphView"); }
id titleLabel(id self, SEL) { return host::ivar(self, "_titleLabel"); }

void didMoveToWindow(id self, SEL cmd)
{
    // The superclass handles the move before the material is touched. No window is checked for, so
    // the look is applied again on whatever move the message reports.
    sendSuper<void()>(NCToggleControlClass(), self, cmd);
    id material = send<id()>(self, SEL_("_backgroundMaterialView"));
    host::restyleMaterial(material, kToggleLook);
}

void layOut(id self)
{
    const CGRect bounds = boundsOf(self);
    id material = send<id()>(self, SEL_("_backgroundMaterialView"));
    setFrame(material, bounds);
    // Half the height turns the ends into semicircles: a toggle 30 points high gets a radius of
    // 15.
    setCornerRadius(layerOf(material), bounds.size.height / 2);
    id glyph = send<id()>(self, SEL_("_glyphView"));
    // The glyph is centred vertically: in 30 points of height it sits at y = (30 - 14) / 2 = 8.
    setFrame(glyph, CGRectMake(kPadding, (bounds.size.height - kGlyphSide) / 2, kGlyphSide, kGlyphSide));
    // The title starts 6 points past the glyph, at 12 + 14 + 6 = 32. A toggle 120 points wide
    // leaves it 120 - 32 - 12 = 76 points.
    const double titleX = kPadding + kGlyphSide + 6;
    id title = send<id()>(self, SEL_("_titleLabel"));
    setFrame(title, CGRectMake(titleX, 0, bounds.size.width - titleX - kPadding, bounds.size.height));
    // The filter list is replaced, not appended to, so repeated layout passes leave one filter on
    // either layer.
    for (id vibrant : { glyph, title })
        setFilters(layerOf(vibrant), NSArrayOf({ NSStr("vibrantColorMatrix") }));
}

} // namespace

void NCToggleControlSetContent(id toggle, const char* symbolName, const char* title)
{
    setImage(
        host::ivar(toggle, "_glyphView"), send<id(id)>(UIImageClass(), SEL_("systemImageNamed:"), NSStr(symbolName)));
    setText(host::ivar(toggle, "_titleLabel"), NSStr(title));
}

Class NCToggleControlClass()
{
    static Class cls = defineClass({
        .name = "NCToggleControl",
        .superclass = UIControlClass(),
        .ivars = { objectIvar("_backgroundMaterialView"), objectIvar("_glyphView"), objectIvar("_titleLabel") },
        .methods = {
            { "initWithFrame:", host::initWithFrameThen<NCToggleControlClass, setUp> },
            { "_backgroundMaterialView", backgroundMaterialView },
            { "_glyphView", glyphView },
            { "_titleLabel", titleLabel },
            { "didMoveToWindow", didMoveToWindow },
            { "layoutSubviews", host::layoutSubviewsThen<NCToggleControlClass, layOut> },
        },
    });
    return cls;
}
