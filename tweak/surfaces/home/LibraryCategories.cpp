#include "tweak/surfaces/home/LibraryCategories.h"

namespace {

// -[SBHLibraryCategoryPodBackgroundView layoutSubviews], SpringBoardGroup.
SavedImp<void()> origPodBackgroundLayoutSubviews;
void podBackgroundLayoutSubviews(id self, SEL _cmd)
{
    origPodBackgroundLayoutSubviews(self, _cmd);
}

// -[SBHLibraryCategoryPodBackgroundView hidden], SpringBoardGroup.
SavedImp<bool()> origPodBackgroundHidden;
bool podBackgroundHidden(id self, SEL _cmd)
{
    // While "libraryEffects" is on this will answer yes without calling the host.
    return origPodBackgroundHidden(self, _cmd);
}

// -[SBHLibraryCategoryPodBackgroundView setHidden:], SpringBoardGroup.
SavedImp<void(bool)> origPodBackgroundSetHidden;
void podBackgroundSetHidden(id self, SEL _cmd, bool flag)
{
    // The host will receive the flag or "libraryEffects".
    origPodBackgroundSetHidden(self, _cmd, flag);
}

// -[SBHLibraryCategoryIconViewController init], SpringBoardGroup.
SavedImp<id()> origCategoryIconInit;
id categoryIconInit(id self, SEL _cmd)
{
    return origCategoryIconInit(self, _cmd);
}

// -[SBHLibraryCategoryIconViewController viewWillAppear:], SpringBoardGroup.
SavedImp<void(bool)> origCategoryIconViewWillAppear;
void categoryIconViewWillAppear(id self, SEL _cmd, bool animated)
{
    origCategoryIconViewWillAppear(self, _cmd, animated);
}

// -[SBHLibraryCategoryIconViewController backgroundView], SpringBoardGroup.
SavedImp<id()> origCategoryIconBackgroundView;
id categoryIconBackgroundView(id self, SEL _cmd)
{
    // The host's view will be hidden or shown by the value of "libraryEffects" before it is returned.
    return origCategoryIconBackgroundView(self, _cmd);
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
