#pragma once
// The four section pages below the root page, each a direct LMQController subclass that loads
// its own specifier list and clears its table's background at each row request:
//   LMQHomescreenController    "Homescreen"
//   LMQLockscreenController    "Lockscreen"
//   LMQApplicationsController  "Applications"
//   LMQEffectsController       "Effects" (which also answers title and both swipe
//                              configurations itself, exactly as LMQController does)
// Messages of each (beyond LMQController's): specifiers, tableView:cellForRowAtIndexPath:.
#include "platform/runtime/Send.h"

namespace lumiqa {

// Registers the four classes (once).
void registerSectionPages();

// What every concrete page does before LMQController's row glass: clears the table's
// background. `cls` is the page class answering the message.
id sectionPageCell(Class cls, id self, SEL cmd, id table, id indexPath);

} // namespace lumiqa
