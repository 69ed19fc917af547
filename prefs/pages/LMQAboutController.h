#pragma once
// LMQAboutController: the fifth section page (an LMQController), which connects the user with
// the developer: the links menu on its first row (code-hosting and social-network profiles),
// prefilled issue reports copied to the pasteboard and opened in the issue tracker, the
// donation appeal in its footer and a second way to reset every setting.
//
// Messages (beyond LMQController's): specifiers (the list "About"),
// tableView:cellForRowAtIndexPath: (adds the links menu to the first row only),
// tableView:didSelectRowAtIndexPath: (by the row's "id": twitter, report, request, reset),
// twitter, report, request, support, reset, openLinkSafari: void(id NSURL),
// tableView:viewForFooterInSection:, tableView:heightForFooterInSection:.
//
// Links open only when they are http or https: in an in-app Safari view when the device has
// one, else through the application's URL opening.
#include "platform/runtime/Send.h"

namespace lumiqa {

Class aboutControllerClass();

} // namespace lumiqa
