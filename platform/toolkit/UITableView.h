#pragma once
// UITableView: a view showing rows in sections, asked of its data source, and laid out by the
// table itself in its layoutSubviews (so a layout pass places them).
//
// Messages (beyond UIView's):
// - initWithFrame:style: id(CGRect, long) (0 plain, 2 inset grouped), initWithFrame: (plain),
//   style.
// - dataSource/setDataSource:, delegate/setDelegate: (weak; setting either reloads).
// - reloadData: forgets the rows (their cells go to the reuse pool) and asks the data source
//   again at the next layout, or sooner when a row is asked for.
// - numberOfSections, numberOfRowsInSection: long(long), cellForRowAtIndexPath: (the loaded
//   cell of that row, or none), indexPathForCell:, visibleCells.
// - dequeueReusableCellWithIdentifier: (a cell of that identifier from the pool, sent
//   prepareForReuse, keeping the subviews added to it; else a new one of the class
//   registered for the identifier; else none), dequeueReusableCellWithIdentifier:forIndexPath:,
//   registerClass:forCellReuseIdentifier:.
// - tableHeaderView/setTableHeaderView: (on top, the table's width at its own height),
//   rowHeight/setRowHeight: (double, default 44).
// - selectRowAtIndexPath:animated:scrollPosition: void(id, bool, long) (none clears),
//   deselectRowAtIndexPath:animated:, indexPathForSelectedRow. These tell the delegate nothing.
// - A touch that ends on a row selects it and then sends the delegate
//   tableView:didSelectRowAtIndexPath:; the row is highlighted while the finger is down.
//
// Data-source messages: tableView:numberOfRowsInSection: and tableView:cellForRowAtIndexPath:
// (required), numberOfSectionsInTableView: (one section without it),
// tableView:titleForHeaderInSection: and tableView:titleForFooterInSection: (shown as
// labels above and below the section). Delegate: tableView:heightForRowAtIndexPath: (the
// rowHeight without it), tableView:didSelectRowAtIndexPath:. Each optional one is sent only
// when the object answers respondsToSelector:.
//
// Layout: the header view, then per section its header title, its rows stacked at their
// heights and its footer title. Inset grouped tables inset rows and titles by 16 on either
// side, leave a gap above each section, and round a section's ends: its first row's top
// corners and its last row's bottom corners, by a layer cornerRadius of 10 with
// maskedCorners.
#include "platform/runtime/Send.h"

Class UITableViewClass();

inline constexpr long UITableViewStylePlain = 0;
inline constexpr long UITableViewStyleInsetGrouped = 2;

inline constexpr double kTableDefaultRowHeight = 44;
inline constexpr double kTableInsetGroupedMargin = 16;
inline constexpr double kTableSectionCornerRadius = 10;
// The height of a section's header or footer title label, and the gap above a section of an
// inset grouped table.
inline constexpr double kTableTitleHeight = 38;
inline constexpr double kTableSectionGap = 20;
