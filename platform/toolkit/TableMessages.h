#pragma once
// The table view messages that code everywhere sends: its cells, sections and rows, and the
// parts of a cell, one typed function each. Each is a plain `send` with the method's own
// signature, so replaced methods and hooks see every call.
#include "platform/runtime/Send.h"

inline void reloadData(id table) { send<void()>(table, SEL_("reloadData")); }
inline long numberOfSectionsOf(id table) { return send<long()>(table, SEL_("numberOfSections")); }
inline long numberOfRowsInSection(id table, long section)
{
    return send<long(long)>(table, SEL_("numberOfRowsInSection:"), section);
}
inline id cellForRowAtIndexPath(id table, id indexPath)
{
    return send<id(id)>(table, SEL_("cellForRowAtIndexPath:"), indexPath);
}
inline void deselectRow(id table, id indexPath, bool animated)
{
    send<void(id, bool)>(table, SEL_("deselectRowAtIndexPath:animated:"), indexPath, animated);
}
inline long sectionOf(id indexPath) { return send<long()>(indexPath, SEL_("section")); }
inline long rowOf(id indexPath) { return send<long()>(indexPath, SEL_("row")); }

inline id textLabelOf(id cell) { return send<id()>(cell, SEL_("textLabel")); }
inline id detailTextLabelOf(id cell) { return send<id()>(cell, SEL_("detailTextLabel")); }
inline void setAccessoryView(id cell, id accessory) { send<void(id)>(cell, SEL_("setAccessoryView:"), accessory); }
inline void setSelectedAnimated(id cell, bool selected, bool animated)
{
    send<void(bool, bool)>(cell, SEL_("setSelected:animated:"), selected, animated);
}
