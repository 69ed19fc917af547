#include "tweak/surfaces/menus-controlcenter/ContextMenus.h"

#include "tweak/core/HostToolkit.h"
#include "tweak/core/KeptClass.h"
#include "tweak/core/Settings.h"
#include "tweak/effects/GlassViews.h"
#include "tweak/effects/InnerShadow.h"

#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/Geometry.h"
#include "platform/runtime/ObjectMessages.h"
#include "platform/runtime/Ref.h"
#include "platform/toolkit/ColorMessages.h"
#include "platform/toolkit/ConstraintMessages.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/ViewMessages.h"

namespace lumiqa {

namespace {

constexpr double kMenuCornerRadius = 24.0;
// The material reaches this far below the clip view, so its lower edge never shows.
constexpr double kMaterialOverhang = 40.0;

// Every group but the Settings app's acts only while "menuEffects" is on.
template<HookGroup Group>
bool restyles()
{
    return Group == HookGroup::SettingsApp || tweakSettings.menuEffects;
}

void roundBackground(id layer)
{
    setCornerRadius(layer, kMenuCornerRadius);
    setContinuousCorners(layer, true);
    setMasksToBounds(layer, true);
}

void roundClip(id layer)
{
    setContinuousCorners(layer, true);
    setCornerRadius(layer, kMenuCornerRadius);
    setMasksToBounds(layer, true);
}

id constrain(id view, SEL anchor, id target, double constant = 0)
{
    return constraintEqualToAnchor(send<id()>(view, anchor), send<id()>(target, anchor), constant);
}

// The layer a group shades in the container's list: the Settings app's clip view, Spotlight's
// material, none in SpringBoard, which is therefore never asked for the list. Each message goes
// only to an object that answers it: the runtime stops the process on an unknown selector, and
// a host whose container or list lacks it has no shaded glass to renew.
template<HookGroup Group>
id shadedLayerOf(id container)
{
    if (Group == HookGroup::SpringBoard || !respondsTo(container, SEL_("listView")))
        return nullptr;
    id list = send<id()>(container, SEL_("listView"));
    const SEL shaded = Group == HookGroup::SettingsApp ? SEL_("materialClipView") : SEL_("materialView");
    return respondsTo(list, shaded) ? layerOf(send<id()>(list, shaded)) : nullptr;
}

void hideTitleBackgroundWhileOn(id title) { setHidden(send<id()>(title, SEL_("bgView")), tweakSettings.menuEffects); }

} // namespace

template<HookGroup Group>
void menuHeaderDidMoveToWindow(id self, SEL _cmd)
{
    origMenuHeaderDidMoveToWindow<Group>(self, _cmd);
    if (restyles<Group>())
        setAlpha(send<id()>(self, SEL_("bgView")), 0.0);
}

// Every call makes a new pair, also as the list leaves its window: the newest goes behind the
// earlier ones and the properties point at it. Without the host's background to pin to, or
// without a material, the host's look stays as it is.
template<HookGroup Group>
void menuListDidMoveToWindow(id self, SEL _cmd)
{
    origMenuListDidMoveToWindow<Group>(self, _cmd);
    if (!restyles<Group>())
        return;
    AutoreleasePool pool;
    id background = backgroundViewOf(self);
    id material = background ? makeGlassMaterialView() : nullptr;
    if (!material)
        return;

    setAlpha(send<id()>(self, SEL_("shadowView")), 0.0);
    setAlpha(background, 0.0);
    roundBackground(layerOf(background));

    const Ref<Object> made = adopt(
        send<id(CGRect)>(send<id()>(objc_getClass("UIView"), SEL_("alloc")), SEL_("initWithFrame:"), CGRectZero));
    id clip = made.get();
    send<void(id)>(self, SEL_("setMaterialClipView:"), clip);
    setTranslatesAutoresizingMaskIntoConstraints(clip, false);
    roundClip(layerOf(clip));
    setBackgroundColor(clip, clearColor());

    send<void(id)>(self, SEL_("setMaterialView:"), material);
    setTranslatesAutoresizingMaskIntoConstraints(material, false);
    if (Group == HookGroup::Spotlight) {
        setClipsToBounds(material, true);
        applyInnerShadowToLayer(layerOf(material));
        addSubview(clip, material);
    } else {
        addSubview(clip, material);
        setClipsToBounds(material, true);
        if (Group == HookGroup::SettingsApp)
            applyInnerShadowToLayer(layerOf(clip));
    }
    insertSubview(self, clip, 0L);

    activateConstraints({
        constrain(clip, SEL_("topAnchor"), background),
        constrain(clip, SEL_("bottomAnchor"), background),
        constrain(clip, SEL_("leadingAnchor"), background),
        constrain(clip, SEL_("trailingAnchor"), background),
        constrain(material, SEL_("topAnchor"), clip),
        constrain(material, SEL_("bottomAnchor"), clip, kMaterialOverhang),
        constrain(material, SEL_("leadingAnchor"), clip),
        constrain(material, SEL_("trailingAnchor"), clip),
    });
}

// Only direct subviews: an effect view nested deeper belongs to someone else and stays.
template<HookGroup Group>
void menuContainerLayoutSubviews(id self, SEL _cmd)
{
    origMenuContainerLayoutSubviews<Group>(self, _cmd);
    if (!restyles<Group>())
        return;
    AutoreleasePool pool;
    Class effectView = visualEffectViewClass();
    id subviews = send<id()>(self, SEL_("subviews"));
    const long long count = countOf(subviews);
    for (long long i = 0; effectView && i < count; ++i) {
        id subview = objectAtIndex(subviews, i);
        if (isKindOf(subview, effectView))
            setAlpha(subview, 0.0);
    }
    // The list was shaded at its window move, before its constraints gave the glass a size.
    renewInnerShadowIfResized(shadedLayerOf<Group>(self));
}

template<HookGroup Group>
void menuTitleSetGroupName(id self, SEL _cmd, id groupName)
{
    origMenuTitleSetGroupName<Group>(self, _cmd, groupName);
    hideTitleBackgroundWhileOn(self);
}

template<HookGroup Group>
void submenuTitleSetGroupName(id self, SEL _cmd, id groupName)
{
    origSubmenuTitleSetGroupName<Group>(self, _cmd, groupName);
    hideTitleBackgroundWhileOn(self);
}

// The bodies live in this file, so each group needs its line here. Spotlight has none for headers
// and titles; using one there would compile against the header and fail at link time.
template void menuHeaderDidMoveToWindow<HookGroup::SpringBoard>(id, SEL);
template void menuHeaderDidMoveToWindow<HookGroup::SettingsApp>(id, SEL);
template void menuListDidMoveToWindow<HookGroup::SpringBoard>(id, SEL);
template void menuListDidMoveToWindow<HookGroup::SettingsApp>(id, SEL);
template void menuListDidMoveToWindow<HookGroup::Spotlight>(id, SEL);
template void menuContainerLayoutSubviews<HookGroup::SpringBoard>(id, SEL);
template void menuContainerLayoutSubviews<HookGroup::SettingsApp>(id, SEL);
template void menuContainerLayoutSubviews<HookGroup::Spotlight>(id, SEL);
template void menuTitleSetGroupName<HookGroup::SpringBoard>(id, SEL, id);
template void menuTitleSetGroupName<HookGroup::SettingsApp>(id, SEL, id);
template void submenuTitleSetGroupName<HookGroup::SpringBoard>(id, SEL, id);
template void submenuTitleSetGroupName<HookGroup::SettingsApp>(id, SEL, id);

} // namespace lumiqa
