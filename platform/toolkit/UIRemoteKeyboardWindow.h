#pragma once
// UIRemoteKeyboardWindow: the window the keyboard shows in, in front of whatever the app's
// windows show while it is visible. A UIWindow subclass with no messages of its own.
#include "platform/runtime/Send.h"

Class UIRemoteKeyboardWindowClass();
