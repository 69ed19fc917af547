#pragma once
// App Library categories: the pod backgrounds and the category icons.
// Each function answers one hook-group row's MethodHook: the replacement and its saved slot,
// both private to the .cpp. HookGroups.cpp puts them in the group tables.
#include "tweak/core/HookTable.h"

// -[SBHLibraryCategoryPodBackgroundView layoutSubviews], SpringBoardGroup
MethodHook podBackgroundLayoutSubviewsHook();
// -[SBHLibraryCategoryPodBackgroundView hidden], SpringBoardGroup
MethodHook podBackgroundHiddenHook();
// -[SBHLibraryCategoryPodBackgroundView setHidden:], SpringBoardGroup
MethodHook podBackgroundSetHiddenHook();
// -[SBHLibraryCategoryIconViewController init], SpringBoardGroup
MethodHook categoryIconInitHook();
// -[SBHLibraryCategoryIconViewController viewWillAppear:], SpringBoardGroup
MethodHook categoryIconViewWillAppearHook();
// -[SBHLibraryCategoryIconViewController backgroundView], SpringBoardGroup
MethodHook categoryIconBackgroundViewHook();
