#pragma once
// The icon context menu: the home screen's app icons, one held down until its menu opens and
// then the menu's "Share App" submenu opened.
#include "platform/runtime/Object.h"

id buildIconContextMenu();
