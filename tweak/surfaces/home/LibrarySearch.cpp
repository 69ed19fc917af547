#include "tweak/surfaces/home/LibrarySearch.h"

namespace {

// -[SBHLibrarySearchController viewWillAppear:], SpringBoardGroup.
SavedImp<void(bool)> origLibrarySearchViewWillAppear;
void librarySearchViewWillAppear(id self, SEL _cmd, bool animated)
{
    origLibrarySearchViewWillAppear(self, _cmd, animated);
}

// -[SBHSearchTextField updateVisualStyling], SpringBoardGroup.
SavedImp<void()> origSearchTextFieldUpdateVisualStyling;
void searchTextFieldUpdateVisualStyling(id self, SEL _cmd)
{
    origSearchTextFieldUpdateVisualStyling(self, _cmd);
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
