#pragma once
// _FCUIAddActivityControl: the Focus module's control that adds an activity. A UIView subclass
// over a rounded background (`_backgroundMaterialView`, a plain view the host rounds but does
// not clip) whose pressed-state glow reaches past the rounding.
//
// Its own behaviour: _configureBackgroundMaterialViewIfNecesssary (the host's spelling) makes
// the background at its first call and sizes and rounds it on every call; layoutSubviews
// sends it.
#include "platform/runtime/Send.h"

Class FCUIAddActivityControlClass();
