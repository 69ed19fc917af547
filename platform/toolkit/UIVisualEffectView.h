#pragma once
// UIVisualEffectView: a view that applies a visual effect (a blur) to what lies behind it and
// shows its own content above that in its content view. It owns its effect and its content
// view, a plain subview that always covers its bounds.
//
// Messages (beyond UIView's): initWithEffect: id(id), effect/setEffect: (none: no effect),
// contentView.
#include "platform/runtime/Send.h"

Class UIVisualEffectViewClass();
