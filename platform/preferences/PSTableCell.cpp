/*
 * Defines the basic settings cell, which adds two ivars to a table view cell: the specifier it
 * shows and whether it is enabled. Initialisation sets both; afterwards a reused cell needs its
 * new specifier, a refresh for the title and its enabled state set again, since none of these
 * steps triggers the others.
 */
#include "platform/preferences/PSTableCell.h"

#include "platform/preferences/SpecifierMessages.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/TableMessages.h"
#include "platform/toolkit/TextMessages.h"
#include "platform/toolkit/UITableViewCell.h"

namespace {

// The ivar is looked up on PSTableCell itself, so the same lookup serves instances of subclasses.
Ivar specifierIvar() { return class_getInstanceVariable(PSTableCellClass(), "_specifier"); }
Ivar enabledIvar() { return class_getInstanceVariable(PSTableCellClass(), "_cellEnabled"); }

// Sends UIColor the class message called `name`, so "labelColor" yields that system colour.
id colour(const char* name) { return send<id()>(objc_getClass("UIColor"), sel(name)); }

id initWithStyle(id self, SEL, long style, id reuseIdentifier, id specifier)
{
    // The superclass initialiser may return another object or none, so `self` is replaced before
    // any ivar is touched.
    self = sendSuper<id(long, id)>(
        PSTableCellClass(), self, SEL_("initWithStyle:reuseIdentifier:"), style, reuseIdentifier);
    if (!self)
        return nullptr;
    // Instance storage starts zeroed, so without this line a new cell would report itself
    // disabled.
    object_ivarStorage<bool>(self, enabledIvar()) = true;
    // Goes out as a message, so a subclass's setSpecifier: already runs during initialisation.
    setSpecifier(self, specifier);
    return self;
}

id specifier(id self, SEL) { return object_getIvar(self, specifierIvar()); }
void setSpecifier(id self, SEL, id specifier) { object_setIvar(self, specifierIvar(), specifier); }

void refreshCellContents(id self, SEL, id specifier)
{
    setText(textLabelOf(self), send<id()>(specifier, SEL_("name")));
}

bool cellEnabled(id self, SEL) { return object_ivarStorage<bool>(self, enabledIvar()); }
// Keeps the flag and recolours the title in both directions, so a cell reused from a disabled row
// loses its grey when the new row is enabled.
void setCellEnabled(id self, SEL, bool enabled)
{
    object_ivarStorage<bool>(self, enabledIvar()) = enabled;
    setTextColor(textLabelOf(self), colour(enabled ? "labelColor" : "secondaryLabelColor"));
}

} // namespace

Class PSTableCellClass()
{
    static Class cls = defineClass({
        .name = "PSTableCell",
        .superclass = UITableViewCellClass(),
        .ivars = { objectIvar("_specifier"), scalarIvar<bool>("_cellEnabled") },
        .methods = {
            { "initWithStyle:reuseIdentifier:specifier:", initWithStyle },
            { "specifier", specifier },
            { "setSpecifier:", setSpecifier },
            { "refreshCellContentsWithSpecifier:", refreshCellContents },
            { "cellEnabled", cellEnabled },
            { "setCellEnabled:", setCellEnabled },
        },
    });
    return cls;
}
