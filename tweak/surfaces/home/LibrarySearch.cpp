#include "tweak/surfaces/home/LibrarySearch.h"

#include "tweak/core/HostToolkit.h"
#include "tweak/core/ReadField.h"
#include "tweak/core/Settings.h"
#include "tweak/effects/MaterialRetune.h"

#include "platform/toolkit/LayerMessages.h"

namespace lumiqa {

namespace {

constexpr RetuneStep kSearchBackground[] = {
    inPlaceFiltering(true),
    recipeDynamic(false),
    recipe(kFrostedRecipe),
    weighting(0.5),
    clearGroupName(),
    clearGroupNameBase(),
};
constexpr RetuneStep kSearchFieldBackground[] = {
    inPlaceFiltering(true),
    recipeDynamic(false),
    recipe(kClearGlassRecipe),
    weighting(0.25),
    clearGroupName(),
    clearGroupNameBase(),
    clipsToBounds(true),
};

} // namespace

void librarySearchViewWillAppear(id self, SEL _cmd, bool animated)
{
    origLibrarySearchViewWillAppear(self, _cmd, animated);
    if (!tweakSettings.libraryEffects)
        return;
    retuneMaterialView(readField(self, "_searchBackgroundView"), kSearchBackground);
}

void searchTextFieldUpdateVisualStyling(id self, SEL _cmd)
{
    origSearchTextFieldUpdateVisualStyling(self, _cmd);
    if (!tweakSettings.libraryEffects)
        return;
    retuneMaterialView(readField(self, "_backgroundView"), kSearchFieldBackground);
    setFilters(layerOf(readField(self, "_placeholderLabel")), nullptr);
}

} // namespace lumiqa
