#pragma once
// UITableView: a scroll view (UIScrollView.h) showing rows in sections, asked of its data
// source, and laid out by the table itself in its layoutSubviews (so a layout pass places them,
// in content coordinates from 0, and sets the content size to what they take).
//
// Messages (beyond UIView's):
// - initWithFrame:style: id(CGRect, long) (0 plain, 2 inset grouped), initWithFrame: (plain),
//   style.
// - dataSource/setDataSource:, delegate/setDelegate: (weak; setting either reloads).
// - reloadData: closes an open row's swipe actions, forgets the rows (their cells go to the
//   reuse pool), headers and footers, and asks the data source and delegate again at the
//   next layout, or sooner when a row is asked for.
// - numberOfSections, numberOfRowsInSection: long(long), cellForRowAtIndexPath: (the loaded
//   cell of that row, or none), indexPathForCell:, visibleCells.
// - dequeueReusableCellWithIdentifier: (a cell of that identifier from the pool, sent
//   prepareForReuse, keeping the subviews added to it; else a new one of the class
//   registered for the identifier; else none), dequeueReusableCellWithIdentifier:forIndexPath:,
//   registerClass:forCellReuseIdentifier:.
// - tableHeaderView/setTableHeaderView: (on top, the table's width at its own height),
//   rowHeight/setRowHeight: (double, default UITableViewAutomaticDimension: each row as tall as
//   its cell's sizeThatFits: asks at the row's width, at least 44; UITableViewCell.h).
// - selectRowAtIndexPath:animated:scrollPosition: void(id, bool, long) (none clears),
//   deselectRowAtIndexPath:animated:, indexPathForSelectedRow. These tell the delegate nothing.
// - A touch that ends on a row selects it and then sends the delegate
//   tableView:didSelectRowAtIndexPath:; the row is highlighted while the finger is down.
// - A touch that moves up or down drags the content (UIScrollView.h) and selects nothing.
// - A touch that moves sideways over a row swipes it instead (see internal/TableSwipeActions.h):
//   the delegate's configuration for that edge is shown as one UISwipeActionButton per action
//   in the row's cell, each coloured by setBackgroundColor: with its action's colour once it
//   is in the cell, the first action's at the edge, each kSwipeActionButtonWidth wide once the row is open. A tap
//   on a button runs its action's handler (the action, the button, a completion that closes
//   the row); a release past kFullSwipeFraction of the row runs the first action when the
//   configuration performs it on a full swipe; a touch elsewhere on the table closes the row.
//
// Data-source messages: tableView:numberOfRowsInSection: and tableView:cellForRowAtIndexPath:
// (required), numberOfSectionsInTableView: (one section without it),
// tableView:titleForHeaderInSection: and tableView:titleForFooterInSection: (shown as
// labels above and below the section). Delegate: tableView:heightForRowAtIndexPath: (wins
// over the rowHeight; the automatic dimension sizes the row to its cell), tableView:didSelectRowAtIndexPath:,
// tableView:viewForHeaderInSection: and tableView:viewForFooterInSection: (a view shown in
// place of that section's title label), tableView:heightForHeaderInSection: and
// tableView:heightForFooterInSection: double(id, long),
// tableView:leadingSwipeActionsConfigurationForRowAtIndexPath: and
// tableView:trailingSwipeActionsConfigurationForRowAtIndexPath: (asked as a swipe begins;
// none or no actions: nothing is revealed). Each optional one is sent only when the object
// answers respondsToSelector:.
//
// Layout: the header view, then per section its header, its rows stacked at their heights
// and its footer. A header or footer is the delegate's view, laid across the table's width,
// or else the title label; either is as high as the delegate's height for it (0 leaves it
// flat and the rows follow at once), or kTableTitleHeight when the delegate gives none, or
// the automatic dimension, or a negative height. With neither view nor title it takes only
// the delegate's height. Inset grouped tables inset rows and titles by 16 on either side,
// leave a gap above each section (whatever its header's height), and round a section's ends:
// its first row's top corners and its last row's bottom corners, by a layer cornerRadius of
// 10 with maskedCorners.
#include "platform/runtime/Send.h"

Class UITableViewClass();

inline constexpr long UITableViewStylePlain = 0;
inline constexpr long UITableViewStyleInsetGrouped = 2;

// The height of a row by default, and the least of a row that sizes itself.
inline constexpr double kTableDefaultRowHeight = 44;
inline constexpr double kTableInsetGroupedMargin = 16;
inline constexpr double kTableSectionCornerRadius = 10;
// The height of a section's header or footer title label, and the gap above a section of an
// inset grouped table.
inline constexpr double kTableTitleHeight = 38;
inline constexpr double kTableSectionGap = 20;
// A height a delegate answers to have the table's own.
inline constexpr double UITableViewAutomaticDimension = -1;

// The width of an open row's swipe action button; the sideways move that starts a swipe;
// the part of the row's width beyond which a released swipe is a full one.
inline constexpr double kSwipeActionButtonWidth = 74;
inline constexpr double kSwipeStartDistance = 10;
inline constexpr double kFullSwipeFraction = 0.6;
