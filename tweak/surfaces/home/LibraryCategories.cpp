#include "tweak/surfaces/home/LibraryCategories.h"

#include "tweak/core/KeptClass.h"
#include "tweak/core/ReadField.h"
#include "tweak/core/Settings.h"

#include "platform/foundation/NSArray.h"
#include "platform/runtime/Send.h"

#include <initializer_list>

namespace {

// The category glass: a numbered host recipe at half weight.
constexpr long kGlassRecipe = 21;
constexpr long kGlassConfiguration = 1;
constexpr double kGlassWeighting = 0.5;

// A new glass material view (autoreleased), stored in the controller's materialView, which owns
// it from then on; none while the process has no material view class.
id makeCategoryMaterial(id controller)
{
    id material = send<id(long, long, double)>(materialViewClass(),
        SEL_("materialViewWithRecipe:configuration:initialWeighting:"), kGlassRecipe, kGlassConfiguration,
        kGlassWeighting);
    if (material)
        send<void(id)>(controller, SEL_("setMaterialView:"), material);
    return material;
}

// The host's background as the controller answers it now. Sent afresh for every step that
// needs it, so each send passes through the replaced getter below and hides the view again.
id hostBackground(id controller) { return send<id()>(controller, SEL_("backgroundView")); }

// Each edge of the material pinned to the same edge of the host background, the four activated
// together. Earlier pins stay active beside these; they agree, so the layout is unchanged.
void pinToHostBackground(id material, id controller)
{
    id constraints = NSMutableArrayNew();
    for (SEL edge : { SEL_("topAnchor"), SEL_("bottomAnchor"), SEL_("leadingAnchor"), SEL_("trailingAnchor") }) {
        id target = send<id()>(hostBackground(controller), edge);
        if (!target)
            continue;
        id constraint = send<id(id)>(send<id()>(material, edge), SEL_("constraintEqualToAnchor:"), target);
        if (constraint)
            send<void(id)>(constraints, SEL_("addObject:"), constraint);
    }
    send<void(id)>(objc_getClass("NSLayoutConstraint"), SEL_("activateConstraints:"), constraints);
}

// -[SBHLibraryCategoryPodBackgroundView layoutSubviews], SpringBoardGroup. Every pass ends
// hidden, through the replaced setHidden: below.
SavedImp<void()> origPodBackgroundLayoutSubviews;
void podBackgroundLayoutSubviews(id self, SEL _cmd)
{
    origPodBackgroundLayoutSubviews(self, _cmd);
    if (tweakSettings.libraryEffects)
        send<void(bool)>(self, SEL_("setHidden:"), true);
}

// -[SBHLibraryCategoryPodBackgroundView hidden], SpringBoardGroup. The host is asked only
// while the App Library is left as it is.
SavedImp<bool()> origPodBackgroundHidden;
bool podBackgroundHidden(id self, SEL _cmd)
{
    if (tweakSettings.libraryEffects)
        return true;
    return origPodBackgroundHidden(self, _cmd);
}

// -[SBHLibraryCategoryPodBackgroundView setHidden:], SpringBoardGroup. Nobody can show the
// pod while "libraryEffects" is on.
SavedImp<void(bool)> origPodBackgroundSetHidden;
void podBackgroundSetHidden(id self, SEL _cmd, bool flag)
{
    origPodBackgroundSetHidden(self, _cmd, flag || tweakSettings.libraryEffects);
}

// -[SBHLibraryCategoryIconViewController init], SpringBoardGroup. Makes the controller's glass;
// it is placed at the first viewWillAppear:.
SavedImp<id()> origCategoryIconInit;
id categoryIconInit(id self, SEL _cmd)
{
    id controller = origCategoryIconInit(self, _cmd);
    if (!controller || !tweakSettings.libraryEffects)
        return controller;
    AutoreleasePool pool;
    id material = send<id()>(controller, SEL_("materialView"));
    if (!material)
        material = makeCategoryMaterial(controller);
    send<void(bool)>(material, SEL_("setTranslatesAutoresizingMaskIntoConstraints:"), false);
    return controller;
}

// -[SBHLibraryCategoryIconViewController viewWillAppear:], SpringBoardGroup. Lays the glass
// exactly over the hidden host background, with its corner radius, at every appearance.
SavedImp<void(bool)> origCategoryIconViewWillAppear;
void categoryIconViewWillAppear(id self, SEL _cmd, bool animated)
{
    origCategoryIconViewWillAppear(self, _cmd, animated);
    if (!tweakSettings.libraryEffects)
        return;
    AutoreleasePool pool;
    send<void(bool)>(readField(self, "_backgroundView"), SEL_("setHidden:"), true);

    id material = send<id()>(self, SEL_("materialView"));
    if (!material) {
        // Made while "libraryEffects" was off: the glass is made now, so turning the switch on
        // shows it at the next appearance rather than only after a restart.
        material = makeCategoryMaterial(self);
        if (!material)
            return;
        send<void(bool)>(material, SEL_("setTranslatesAutoresizingMaskIntoConstraints:"), false);
    }
    id materialLayer = send<id()>(material, SEL_("layer"));
    send<void(bool)>(materialLayer, SEL_("setContinuousCorners:"), true);
    send<void(bool)>(materialLayer, SEL_("setMasksToBounds:"), true);
    double radius = send<double()>(send<id()>(hostBackground(self), SEL_("layer")), SEL_("cornerRadius"));
    send<void(double)>(materialLayer, SEL_("setCornerRadius:"), radius);
    send<void(bool)>(material, SEL_("setClipsToBounds:"), true);

    // Without a host background there is nothing to sit above or to pin to.
    if (!hostBackground(self))
        return;
    send<void(id, id)>(send<id()>(self, SEL_("view")), SEL_("insertSubview:aboveSubview:"), material,
        hostBackground(self));
    pinToHostBackground(material, self);
}

// -[SBHLibraryCategoryIconViewController backgroundView], SpringBoardGroup. No gate: the host's
// view follows "libraryEffects" at every call, hidden while on and shown again once off.
SavedImp<id()> origCategoryIconBackgroundView;
id categoryIconBackgroundView(id self, SEL _cmd)
{
    id background = origCategoryIconBackgroundView(self, _cmd);
    send<void(bool)>(background, SEL_("setHidden:"), tweakSettings.libraryEffects);
    return background;
}

} // namespace

MethodHook podBackgroundLayoutSubviewsHook()
{
    return hook(&podBackgroundLayoutSubviews, &origPodBackgroundLayoutSubviews);
}

MethodHook podBackgroundHiddenHook()
{
    return hook(&podBackgroundHidden, &origPodBackgroundHidden);
}

MethodHook podBackgroundSetHiddenHook()
{
    return hook(&podBackgroundSetHidden, &origPodBackgroundSetHidden);
}

MethodHook categoryIconInitHook()
{
    return hook(&categoryIconInit, &origCategoryIconInit);
}

MethodHook categoryIconViewWillAppearHook()
{
    return hook(&categoryIconViewWillAppear, &origCategoryIconViewWillAppear);
}

MethodHook categoryIconBackgroundViewHook()
{
    return hook(&categoryIconBackgroundView, &origCategoryIconBackgroundView);
}
