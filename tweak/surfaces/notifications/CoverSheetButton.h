#pragma once
// The Lock Screen's quick-action buttons: a glass disc behind each button's own views, kept in
// its added `materialView`, while the host's background effect view shows only faintly, and
// only while the button is selected.
#include "platform/foundation/Geometry.h"
#include "platform/substrate/Substrate.h"

namespace lumiqa {

// -[UICoverSheetButton initWithFrame:], "quickActionEffects": makes and places the disc.
id coverSheetButtonInitWithFrame(id self, SEL _cmd, CGRect frame);
inline SavedImp<id(CGRect)> origCoverSheetButtonInitWithFrame;

// -[UICoverSheetButton setSelected:], "quickActionEffects": the effect view follows the flag.
void coverSheetButtonSetSelected(id self, SEL _cmd, bool selected);
inline SavedImp<void(bool)> origCoverSheetButtonSetSelected;

} // namespace lumiqa
