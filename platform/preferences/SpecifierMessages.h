#pragma once
// The settings pane messages that code everywhere sends: specifiers and their properties, the
// list controller's specifiers and the cells that show them, one typed function each. Each is a
// plain `send` with the method's own signature, so replaced methods and hooks see every call.
#include "platform/preferences/PSSpecifier.h"
#include "platform/runtime/Send.h"

inline id preferenceSpecifierNamed(id name, id target, SEL setter, SEL getter, Class detail, long cell, Class edit)
{
    return send<id(id, id, SEL, SEL, Class, long, Class)>(PSSpecifierClass(),
        SEL_("preferenceSpecifierNamed:target:set:get:detail:cell:edit:"), name, target, setter, getter, detail, cell,
        edit);
}
inline id propertyForKey(id specifier, id key) { return send<id(id)>(specifier, SEL_("propertyForKey:"), key); }
inline void setPropertyForKey(id specifier, id value, id key)
{
    send<void(id, id)>(specifier, SEL_("setProperty:forKey:"), value, key);
}
inline id identifierOf(id specifier) { return send<id()>(specifier, SEL_("identifier")); }
inline void setCellClass(id specifier, Class cellClass)
{
    send<void(Class)>(specifier, SEL_("setCellClass:"), cellClass);
}

inline id specifierOf(id cellOrPage) { return send<id()>(cellOrPage, SEL_("specifier")); }
inline void setSpecifier(id cellOrPage, id specifier) { send<void(id)>(cellOrPage, SEL_("setSpecifier:"), specifier); }
inline void refreshCellContentsWithSpecifier(id cell, id specifier)
{
    send<void(id)>(cell, SEL_("refreshCellContentsWithSpecifier:"), specifier);
}
inline id specifiersOf(id page) { return send<id()>(page, SEL_("specifiers")); }
inline void setSpecifiers(id page, id specifiers) { send<void(id)>(page, SEL_("setSpecifiers:"), specifiers); }
inline void reloadSpecifiers(id page) { send<void()>(page, SEL_("reloadSpecifiers")); }
inline id specifierAtIndexPath(id page, id indexPath)
{
    return send<id(id)>(page, SEL_("specifierAtIndexPath:"), indexPath);
}
inline id loadSpecifiersFromPlistName(id page, id name, id target)
{
    return send<id(id, id)>(page, SEL_("loadSpecifiersFromPlistName:target:"), name, target);
}
