#pragma once
// UIVisualEffect and UIBlurEffect: the description of what a visual-effect view does to what
// lies behind it. Effects are immutable values; `copy` answers the same object.
//
// Messages: UIBlurEffect class effectWithStyle: id(long) (autoreleased).
#include "platform/runtime/Send.h"

Class UIVisualEffectClass();
Class UIBlurEffectClass();

enum UIBlurEffectStyle : long {
    UIBlurEffectStyleExtraLight = 0,
    UIBlurEffectStyleLight = 1,
    UIBlurEffectStyleDark = 2,
    UIBlurEffectStyleRegular = 4,
    UIBlurEffectStyleProminent = 5,
    UIBlurEffectStyleSystemUltraThinMaterial = 6,
    UIBlurEffectStyleSystemThinMaterial = 7,
    UIBlurEffectStyleSystemMaterial = 8,
    UIBlurEffectStyleSystemThickMaterial = 9,
    UIBlurEffectStyleSystemChromeMaterial = 10,
};

// The style a blur effect was made with, for the renderer and the tree dump; -1 for anything
// that is not a blur effect.
long UIBlurEffectGetStyle(id effect);
