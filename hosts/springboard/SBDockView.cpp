#include "hosts/springboard/SBDockView.h"

#include "hosts/common/HostViews.h"
#include "hosts/common/ViewMethods.h"
#include "hosts/springboard/SBDockViewVisualConfiguration.h"

#include "platform/foundation/NSString.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/ViewMessages.h"

#include <vector>

namespace {

constexpr host::MaterialLook kBackgroundLook { .recipe = 2, .groupName = "dock", .groupNameBase = "dock" };

// The background's rounded outline, from the configuration.
void setBackgroundOutline(id background, id configuration)
{
    id backgroundLayer = layerOf(background);
    setCornerCurve(backgroundLayer, NSStr("continuous"));
    setCornerRadius(backgroundLayer, send<double()>(configuration, SEL_("dockBackgroundCornerRadius")));
}

void setUp(id self)
{
    Ref<Object> configuration = adopt(send<id()>(SBDockViewVisualConfigurationClass(), SEL_("new")));
    host::setIvar(self, "_visualConfiguration", configuration);
    id background = host::makeMaterialView(kBackgroundLook.recipe, kBackgroundLook.weighting, CGRectZero);
    host::setIvar(self, "_backgroundView", background);
    setBackgroundOutline(background, configuration);
    addSubview(self, background);
    id iconList = host::makeView(UIViewClass(), CGRectZero);
    host::setIvar(self, "_iconListView", iconList);
    addSubview(self, iconList);
}

id backgroundView(id self, SEL) { return host::ivar(self, "_backgroundView"); }

void layoutIcons(id iconList)
{
    const CGRect bounds = boundsOf(iconList);
    const std::vector<id> icons = subviewsOf(iconList);
    if (icons.empty())
        return;
    const double gap = (bounds.size.width - static_cast<double>(icons.size()) * kDockIconSide)
        / static_cast<double>(icons.size() + 1);
    const double y = (bounds.size.height - kDockIconSide) / 2;
    for (size_t index = 0; index < icons.size(); ++index) {
        const double x = gap + static_cast<double>(index) * (kDockIconSide + gap);
        setFrame(icons[index], CGRectMake(x, y, kDockIconSide, kDockIconSide));
    }
}

void layOut(id self)
{
    id configuration = host::ivar(self, "_visualConfiguration");
    const UIEdgeInsets insets = send<UIEdgeInsets()>(configuration, SEL_("dockBackgroundViewInsets"));
    const CGRect backgroundFrame = host::insetRect(boundsOf(self), insets);

    id background = host::ivar(self, "_backgroundView");
    setFrame(background, backgroundFrame);
    host::restyleMaterial(background, kBackgroundLook);
    setBackgroundOutline(background, configuration);

    id iconList = host::ivar(self, "_iconListView");
    setFrame(iconList, backgroundFrame);
    layoutIcons(iconList);
}

} // namespace

Class SBDockViewClass()
{
    static Class cls = defineClass({
        .name = "SBDockView",
        .superclass = UIViewClass(),
        .ivars = { objectIvar("_backgroundView"), objectIvar("_iconListView"), objectIvar("_visualConfiguration") },
        .methods = {
            { "initWithFrame:", host::initWithFrameThen<SBDockViewClass, setUp> },
            { "backgroundView", backgroundView },
            { "layoutSubviews", host::layoutSubviewsThen<SBDockViewClass, layOut> },
        },
    });
    return cls;
}

void SBDockViewAddIcon(id dock, id icon) { addSubview(host::ivar(dock, "_iconListView"), icon); }
