#pragma once
// The context menu an app's icon shows when held, in the home screen and in search results:
// the icon view is the delegate of a context-menu interaction and answers its configuration.
#include "platform/runtime/Object.h"

namespace host {

// Gives `view` a context-menu interaction whose delegate is the view itself.
void addContextMenuInteraction(id view);

// The configuration of an app's menu, titled with `appName`: the action `firstAction`, a
// "Share App" submenu ("Copy Link", "Messages"), then the action `lastAction`. The menu is
// made when the interaction asks for it.
id appMenuConfiguration(id appName, const char* firstAction, const char* lastAction);

} // namespace host
