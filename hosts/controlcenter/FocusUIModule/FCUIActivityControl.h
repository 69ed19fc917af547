#pragma once
// FCUIActivityControl: one Focus activity in the Focus module, a row with its name.
// A UIView subclass over a rounded background (`_backgroundView`, a plain view the host rounds
// but does not clip) whose pressed-state glow reaches past the rounding.
//
// Its own behaviour: _configureBackgroundViewIfNecesssary (the host's spelling) makes the
// background at its first call and sizes and rounds it on every call; layoutSubviews sends it.
#include "platform/foundation/Geometry.h"
#include "platform/runtime/Send.h"

Class FCUIActivityControlClass();

// A new activity row at `frame` named `title`.
id FCUIActivityControlMake(CGRect frame, const char* title);
