#pragma once
// App Library categories: the pod backgrounds stay hidden, and each category icon shows a glass
// material view in place of its host background.
#include "platform/substrate/Substrate.h"

namespace lumiqa {

// -[SBHLibraryCategoryPodBackgroundView layoutSubviews], "libraryEffects": ends hidden.
void podBackgroundLayoutSubviews(id self, SEL _cmd);
inline SavedImp<void()> origPodBackgroundLayoutSubviews;

// -[SBHLibraryCategoryPodBackgroundView hidden], "libraryEffects": yes, without the host.
bool podBackgroundHidden(id self, SEL _cmd);
inline SavedImp<bool()> origPodBackgroundHidden;

// -[SBHLibraryCategoryPodBackgroundView setHidden:], "libraryEffects": the host gets yes.
void podBackgroundSetHidden(id self, SEL _cmd, bool flag);
inline SavedImp<void(bool)> origPodBackgroundSetHidden;

// -[SBHLibraryCategoryIconViewController init], "libraryEffects": makes the controller's glass.
id categoryIconInit(id self, SEL _cmd);
inline SavedImp<id()> origCategoryIconInit;

// -[SBHLibraryCategoryIconViewController viewWillAppear:], "libraryEffects": places the glass.
void categoryIconViewWillAppear(id self, SEL _cmd, bool animated);
inline SavedImp<void(bool)> origCategoryIconViewWillAppear;

// -[SBHLibraryCategoryIconViewController backgroundView], "libraryEffects" as a value: the
// host's view, hidden while on and shown again once off.
id categoryIconBackgroundView(id self, SEL _cmd);
inline SavedImp<id()> origCategoryIconBackgroundView;

} // namespace lumiqa
