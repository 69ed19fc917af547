#pragma once
// SBDockViewVisualConfiguration: the measurements the dock is laid out with, for the device it
// runs on. An NSObject subclass holding plain values: dockBackgroundViewInsets UIEdgeInsets
// (where the background sits inside the dock; left and right 10, bottom 10, top 0 by default)
// and dockBackgroundCornerRadius double (31), each with its setter. The dock owns its
// configuration (`_visualConfiguration`).
#include "platform/runtime/Send.h"

Class SBDockViewVisualConfigurationClass();
