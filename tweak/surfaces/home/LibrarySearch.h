#pragma once
// The App Library's search: its background and its text field.
#include "platform/substrate/Substrate.h"

namespace lumiqa {

// -[SBHLibrarySearchController viewWillAppear:], "libraryEffects": the search background's retune.
void librarySearchViewWillAppear(id self, SEL _cmd, bool animated);
inline SavedImp<void(bool)> origLibrarySearchViewWillAppear;

// -[SBHSearchTextField updateVisualStyling], "libraryEffects": the field's glass and an
// unfiltered placeholder, after every restyle by the host.
void searchTextFieldUpdateVisualStyling(id self, SEL _cmd);
inline SavedImp<void()> origSearchTextFieldUpdateVisualStyling;

} // namespace lumiqa
