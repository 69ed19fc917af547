// Registers the keyboard's classes as the platform library loads: every process has them, as
// every process can show the keyboard.
#include "platform/toolkit/UIKBVisualEffectView.h"
#include "platform/toolkit/UIRemoteKeyboardWindow.h"

namespace {

[[gnu::constructor]] void registerKeyboardClasses()
{
    UIRemoteKeyboardWindowClass();
    UIKBVisualEffectViewClass();
}

} // namespace
