#pragma once
// Actions that a specifier plist names by selector. A plist is data another package writes, so
// its text must not reach any method of the page: `release` would free it, `setView:` or
// `setTitle:` would be sent an object of the wrong kind. Only one of the pane's own actions is
// sent.
#include "platform/runtime/Send.h"

namespace device {

// Sends `action` to `target`, with `specifier` as its argument when it takes one, if it is one
// of the pane's own actions: a method of the target's class or of a class between it and the
// framework's classes (PSListController and the classes it derives from), which none of those
// has (so not an override of theirs either), taking nothing or one object and returning
// nothing. Otherwise sends nothing and logs one line. Returns whether it was sent.
bool sendPlistAction(id target, SEL action, id specifier);

} // namespace device
