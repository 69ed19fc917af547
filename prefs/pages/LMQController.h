#pragma once
// LMQController: the base of the pane's section pages, made by the pane framework when their
// row on the root page is chosen. A PSListController with an inset-grouped table, the page
// name drawn large in the table header, rows on glass, the blurred band across the top and,
// on every row that stores a setting, a swipe action that puts the setting back to its default.
//
// Properties (strong, owned by the page): headerView (set in viewDidLoad), sectionTitle
// (declared for subclasses; nothing reads it).
//
// Messages (beyond PSListController's): viewDidLoad, viewWillAppear:, specifiers (the current
// list, with the "iconImageSystem" symbols of its rows as their "iconImage"), tableViewStyle
// (2), title (always empty), setTitle: (gives the framework the empty title),
// tableView:cellForRowAtIndexPath:, tableView:heightForHeaderInSection:,
// tableView:leadingSwipeActionsConfigurationForRowAtIndexPath: and
// tableView:trailingSwipeActionsConfigurationForRowAtIndexPath: (the reset to default; none
// for a row without a key).
#include "platform/runtime/Send.h"

namespace lumiqa {

Class paneControllerClass();

// The section pages' implementations, for subclasses that answer the same messages themselves.
id paneControllerTitle(id self, SEL cmd);
id paneControllerSwipeActions(id self, SEL cmd, id table, id indexPath);

} // namespace lumiqa
