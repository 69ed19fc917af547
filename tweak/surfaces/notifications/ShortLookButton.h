#pragma once
// Widget short-look buttons: the glass material behind the button, drawn without the host's
// filter. Gated by the widgets' switch, not the notifications'.
#include "platform/substrate/Substrate.h"

namespace lumiqa {

// -[WGShortLookStyleButton _configureBackgroundViewIfNecessary], "widgetEffects": the retune of
// field _backgroundView, then its layer unfiltered.
void shortLookButtonConfigureBackground(id self, SEL _cmd);
inline SavedImp<void()> origShortLookButtonConfigureBackground;

} // namespace lumiqa
