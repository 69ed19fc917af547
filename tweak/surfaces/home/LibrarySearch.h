#pragma once
// App Library search: the search controller and its text field.
// Each function answers one hook-group row's MethodHook: the replacement and its saved slot,
// both private to the .cpp. HookGroups.cpp puts them in the group tables.
#include "tweak/core/HookTable.h"

// -[SBHLibrarySearchController viewWillAppear:], SpringBoardGroup
MethodHook librarySearchViewWillAppearHook();
// -[SBHSearchTextField updateVisualStyling], SpringBoardGroup
MethodHook searchTextFieldUpdateVisualStylingHook();
