#pragma once
// PSListController: a settings page. A view controller whose view is a table showing its
// specifiers, grouped into sections by its PSGroupCell specifiers, each row in the
// specifier's cell (PSTableCell); the table's data source and delegate. Pages subclass it and
// keep their list in the storage ivar `_specifiers`, loading it once in `specifiers`.
//
// Messages (beyond UIViewController's):
// - specifiers (the storage as it is; pages override it), setSpecifiers: (stores and
//   redisplays), reloadSpecifiers (empties the storage, asks `specifiers` again, redisplays),
//   loadSpecifiersFromPlistName:target: id(id, id) (the specifiers of "<name>.plist" in the
//   page's bundle: an autoreleased array, empty and logged when the file is missing or unfit),
//   bundle (the bundle whose executable made the page's class: NSBundle bundleForClass:).
// - specifierAtIndexPath:, numberOfGroups long; rows before the first group form a section
//   without title; a group's name is its section's title and its "footerText" its footer.
// - table, tableViewStyle long (0, plain; overridden by pages), specifier/setSpecifier: (the
//   link row that opened the page).
// - numberOfSectionsInTableView:, tableView:numberOfRowsInSection:,
//   tableView:titleForHeaderInSection:, tableView:titleForFooterInSection:,
//   tableView:cellForRowAtIndexPath: (the specifier's cellClass, else PSSwitchTableCell for a
//   switch row and PSTableCell for the others, reused by class name, refreshed with
//   refreshCellContentsWithSpecifier: and setCellEnabled: from the "enabled" property),
//   tableView:didSelectRowAtIndexPath: (a button row sends its action to its target, with the
//   specifier when the action takes an argument; a row with a detail class pushes a new
//   controller of it, given the row's specifier, onto the navigation controller).
// - readPreferenceValue: id(id specifier): the value under the row's "key" in its "defaults"
//   domain, or its "default" when none is stored or the stored one is of another kind than
//   the default.
// - setPreferenceValue:specifier: void(id value, id specifier): stores the value
//   (setObject:forKey:inDomain:), synchronises, and only then posts the row's
//   "PostNotification" as a Darwin notification. A write the store refuses or cannot
//   synchronise is logged, posts nothing and is taken back, so the row reads the stored value.
#include "platform/runtime/Send.h"

Class PSListControllerClass();
