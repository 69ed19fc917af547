#pragma once
// The widget stack's configuration screen: both of its backgrounds get a fixed host recipe.
#include "platform/substrate/Substrate.h"

namespace lumiqa {

// -[SBHStackConfigurationViewController _setupBackgroundInContainer:], no switch.
void stackConfigurationSetupBackground(id self, SEL _cmd, id container);
inline SavedImp<void(id)> origStackConfigurationSetupBackground;

// -[SBHStackConfigurationApertureView layoutSubviews], no switch.
void stackApertureLayoutSubviews(id self, SEL _cmd);
inline SavedImp<void()> origStackApertureLayoutSubviews;

} // namespace lumiqa
