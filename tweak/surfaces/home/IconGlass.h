#pragma once
// Icon glass: a hairline rim with an inner shadow over app icons. SpringBoard's Home Screen and
// Spotlight run one body, with a slot per group.
#include "tweak/core/HookGroup.h"

#include "platform/substrate/Substrate.h"

namespace lumiqa {

// -[SBIconImageView didMoveToWindow], "iconEffects" in both groups. SpringBoard skips folder
// icons and follows "iconRadius"; Spotlight decorates every icon with a fixed radius.
template<HookGroup Group>
void iconImageViewDidMoveToWindow(id self, SEL _cmd);
template<HookGroup Group>
inline SavedImp<void()> origIconImageViewDidMoveToWindow;

} // namespace lumiqa
