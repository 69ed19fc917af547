#pragma once
// Reading a specifier plist: a dictionary whose "items" array holds one dictionary per row.
//
// Each row's entries all go into its specifier's properties; these also shape the specifier:
// "cell" (its cell type; none: static text), "label" (its name), "cellClass" (a PSTableCell
// subclass by name), "detail" (a view controller class by name) and "action" (a selector).
// Entries the framework reads as text ("key", "defaults", "PostNotification", "id", ...) must
// be strings and "min"/"max" numbers: an entry of another kind is dropped.
//
// Nothing in a plist can stop the process: a missing, unreadable or wrongly shaped file gives
// no specifiers; a class name naming no fitting class is not used. Each of these is one line
// in the system log naming the file.
#include "platform/runtime/Send.h"

#include <string>

namespace device {

// The specifiers of the plist at `devicePath`, with `target` as their target: a new,
// autoreleased mutable array (empty when the file cannot be used).
id specifiersFromPlist(const std::string& devicePath, id target);

} // namespace device
