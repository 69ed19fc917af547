#pragma once
// Home Screen widgets: a glass rim shaped like the widget's own container, flattened while the
// widget is shown in the app switcher.
#include "platform/substrate/Substrate.h"

namespace lumiqa {

// -[SBHWidgetContainerView didMoveToWindow], "widgetEffects": the rim, on top once.
void widgetContainerDidMoveToWindow(id self, SEL _cmd);
inline SavedImp<void()> origWidgetContainerDidMoveToWindow;

// -[SBHWidgetContainerView layoutSubviews], "widgetEffects": flat in the app switcher.
void widgetContainerLayoutSubviews(id self, SEL _cmd);
inline SavedImp<void()> origWidgetContainerLayoutSubviews;

} // namespace lumiqa
