#pragma once
// The Lock Screen's quick-action buttons. Not restyled yet: their rows pass through to the host.
#include "platform/foundation/Geometry.h"
#include "platform/substrate/Substrate.h"

namespace lumiqa {

inline SavedImp<id(CGRect)> origCoverSheetButtonInitWithFrame; // -[UICoverSheetButton initWithFrame:]
inline SavedImp<void(bool)> origCoverSheetButtonSetSelected;   // -[UICoverSheetButton setSelected:]

} // namespace lumiqa
