#include "tweak/surfaces/home/LibraryCategories.h"

#include "tweak/core/HostToolkit.h"
#include "tweak/core/ReadField.h"
#include "tweak/core/Settings.h"
#include "tweak/effects/GlassViews.h"

#include "platform/materials/MaterialMessages.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/ViewMessages.h"

namespace lumiqa {

namespace {

// The controller's glass, made if it has none yet and kept in its materialView; none while the
// process has no material view class.
id categoryMaterial(id controller)
{
    id material = glassMaterialView(controller);
    setTranslatesAutoresizingMaskIntoConstraints(material, false);
    return material;
}

} // namespace

// Every pass ends hidden, through the replaced setHidden: below.
void podBackgroundLayoutSubviews(id self, SEL _cmd)
{
    origPodBackgroundLayoutSubviews(self, _cmd);
    if (tweakSettings.libraryEffects)
        setHidden(self, true);
}

// The host is asked only while the App Library is left as it is.
bool podBackgroundHidden(id self, SEL _cmd)
{
    if (tweakSettings.libraryEffects)
        return true;
    return origPodBackgroundHidden(self, _cmd);
}

// Nobody can show the pod while "libraryEffects" is on.
void podBackgroundSetHidden(id self, SEL _cmd, bool flag)
{
    origPodBackgroundSetHidden(self, _cmd, flag || tweakSettings.libraryEffects);
}

// The glass is placed at the first viewWillAppear:.
id categoryIconInit(id self, SEL _cmd)
{
    id controller = origCategoryIconInit(self, _cmd);
    if (!controller || !tweakSettings.libraryEffects)
        return controller;
    AutoreleasePool pool;
    categoryMaterial(controller);
    return controller;
}

// Lays the glass exactly over the hidden host background, with its corner radius, at every
// appearance. A controller made while "libraryEffects" was off gets its glass now, so turning
// the switch on shows it at the next appearance rather than only after a restart.
void categoryIconViewWillAppear(id self, SEL _cmd, bool animated)
{
    origCategoryIconViewWillAppear(self, _cmd, animated);
    if (!tweakSettings.libraryEffects)
        return;
    AutoreleasePool pool;
    setHidden(readField(self, "_backgroundView"), true);
    id material = materialViewOf(self);
    if (!material)
        material = categoryMaterial(self);
    if (!material)
        return;
    id materialLayer = layerOf(material);
    setContinuousCorners(materialLayer, true);
    setMasksToBounds(materialLayer, true);
    setCornerRadius(materialLayer, cornerRadiusOf(layerOf(backgroundViewOf(self))));
    setClipsToBounds(material, true);

    // Without a host background there is nothing to sit above or to pin to.
    if (!backgroundViewOf(self))
        return;
    insertSubviewAbove(viewOf(self), material, backgroundViewOf(self));
    pinEdges(material, [self] { return backgroundViewOf(self); });
}

id categoryIconBackgroundView(id self, SEL _cmd)
{
    id background = origCategoryIconBackgroundView(self, _cmd);
    setHidden(background, tweakSettings.libraryEffects);
    return background;
}

} // namespace lumiqa
