#include "tweak/surfaces/home/LibrarySearch.h"

#include "tweak/core/ReadField.h"
#include "tweak/core/Settings.h"

#include "platform/runtime/Send.h"

namespace {

// -[SBHLibrarySearchController viewWillAppear:], SpringBoardGroup. The search background draws
// with a fixed recipe of its own, out of every shared material group.
SavedImp<void(bool)> origLibrarySearchViewWillAppear;
void librarySearchViewWillAppear(id self, SEL _cmd, bool animated)
{
    origLibrarySearchViewWillAppear(self, _cmd, animated);
    if (!tweakSettings.libraryEffects)
        return;
    id background = readField(self, "_searchBackgroundView");
    if (!background)
        return;
    send<void(bool)>(background, SEL_("setInPlaceFilteringEnabled:"), true);
    send<void(bool)>(background, SEL_("setRecipeDynamic:"), false);
    send<void(long)>(background, SEL_("setRecipe:"), 20L);
    send<void(double)>(background, SEL_("setWeighting:"), 0.5);
    send<void(id)>(background, SEL_("setGroupName:"), nullptr);
    send<void(id)>(background, SEL_("setGroupNameBase:"), nullptr);
}

// -[SBHSearchTextField updateVisualStyling], SpringBoardGroup. Runs after the host has styled
// the field, so the light glass and the unfiltered placeholder win on every restyle.
SavedImp<void()> origSearchTextFieldUpdateVisualStyling;
void searchTextFieldUpdateVisualStyling(id self, SEL _cmd)
{
    origSearchTextFieldUpdateVisualStyling(self, _cmd);
    if (!tweakSettings.libraryEffects)
        return;
    if (id background = readField(self, "_backgroundView")) {
        send<void(bool)>(background, SEL_("setInPlaceFilteringEnabled:"), true);
        send<void(bool)>(background, SEL_("setRecipeDynamic:"), false);
        send<void(long)>(background, SEL_("setRecipe:"), 21L);
        send<void(double)>(background, SEL_("setWeighting:"), 0.25);
        send<void(id)>(background, SEL_("setGroupName:"), nullptr);
        send<void(id)>(background, SEL_("setGroupNameBase:"), nullptr);
        send<void(bool)>(background, SEL_("setClipsToBounds:"), true);
    }
    send<void(id)>(send<id()>(readField(self, "_placeholderLabel"), SEL_("layer")), SEL_("setFilters:"), nullptr);
}

} // namespace

MethodHook librarySearchViewWillAppearHook()
{
    return hook(&librarySearchViewWillAppear, &origLibrarySearchViewWillAppear);
}

MethodHook searchTextFieldUpdateVisualStylingHook()
{
    return hook(&searchTextFieldUpdateVisualStyling, &origSearchTextFieldUpdateVisualStyling);
}
