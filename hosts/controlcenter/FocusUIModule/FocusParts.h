#pragma once
// What the Focus module's controls share: a rounded background kept in an ivar of the
// control's (made at the first configuration, sized and rounded at every one), with a glow
// above it that reaches past its rounding, and the control's label.
#include "platform/runtime/Object.h"

namespace focus {

void configureRoundedBackground(id control, const char* ivarName, id colour);
// A label with `title`, kept in the control's `_label`.
void addLabel(id control, const char* title);
void layoutLabel(id control);

} // namespace focus
