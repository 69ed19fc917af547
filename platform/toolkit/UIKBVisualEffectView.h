#pragma once
// UIKBVisualEffectView: the keyboard's backdrop, the blur that the keyboard's keys lie on. A
// UIVisualEffectView subclass with no messages of its own; the keyboard shows it (setHidden:
// NO) whenever it appears, whatever it was before.
#include "platform/runtime/Send.h"

Class UIKBVisualEffectViewClass();
