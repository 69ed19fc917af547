#include "tweak/surfaces/notifications/CoverSheetButton.h"

#include "tweak/core/HostToolkit.h"
#include "tweak/core/ReadField.h"
#include "tweak/core/Settings.h"
#include "tweak/effects/GlassViews.h"
#include "tweak/effects/MaterialRetune.h"

#include "platform/toolkit/ControlMessages.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/ViewMessages.h"

namespace lumiqa {

namespace {

constexpr double kSelectedEffectAlpha = 0.25;
constexpr double kUnselectedEffectAlpha = 0.0;
// In the button's coordinates, set once: the disc does not follow later changes of the
// button's size.
constexpr CGRect kDiscFrame = CGRectMake(18, 18, 50, 50);
// Half the side turns the square into a circle: 50 / 2 = 25.
constexpr double kDiscCornerRadius = kDiscFrame.size.width / 2;

constexpr RetuneStep kDiscMaterial[] = {
    clipsToBounds(true),
    inPlaceFiltering(false),
    recipeDynamic(true),
    recipe(kClearGlassRecipe),
    clearGroupName(),
    clearGroupNameBase(),
    weighting(0.5),
};

void showSelection(id button, bool selected)
{
    setAlpha(readField(button, "_backgroundEffectView"), selected ? kSelectedEffectAlpha : kUnselectedEffectAlpha);
}

} // namespace

id coverSheetButtonInitWithFrame(id self, SEL _cmd, CGRect frame)
{
    id button = origCoverSheetButtonInitWithFrame(self, _cmd, frame);
    if (!button || !tweakSettings.quickActionEffects)
        return button;
    AutoreleasePool pool;
    showSelection(button, isSelected(button));
    id disc = glassMaterialView(button);
    if (!disc)
        return button; // no material view class in this process: nothing to place
    setFrame(disc, kDiscFrame);
    retuneMaterialView(disc, kDiscMaterial);
    setCornerRadius(layerOf(disc), kDiscCornerRadius);
    setMasksToBounds(layerOf(disc), true);
    insertSubview(button, disc, 0L);
    return button;
}

void coverSheetButtonSetSelected(id self, SEL _cmd, bool selected)
{
    origCoverSheetButtonSetSelected(self, _cmd, selected);
    if (tweakSettings.quickActionEffects)
        showSelection(self, selected);
}

} // namespace lumiqa
