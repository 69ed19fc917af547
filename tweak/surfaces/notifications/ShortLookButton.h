#pragma once
// Widget short-look buttons. Not restyled yet: the row passes through to the host.
#include "platform/substrate/Substrate.h"

namespace lumiqa {

// -[WGShortLookStyleButton _configureBackgroundViewIfNecessary]
inline SavedImp<void()> origShortLookButtonConfigureBackground;

} // namespace lumiqa
