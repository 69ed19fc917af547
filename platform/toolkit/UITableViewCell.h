#pragma once
// UITableViewCell: one row of a table. A cell holds a contentView filling it (less the
// accessory's width), in which its textLabel sits, and for the subtitle style a
// detailTextLabel under it; a page adds its own subviews to the contentView, and they stay
// when the table hands the cell out again for reuse.
//
// Messages (beyond UIView's):
// - initWithStyle:reuseIdentifier: id(long, id) (styles 0 default, 3 subtitle),
//   initWithFrame: (the default style, no identifier), reuseIdentifier (copied), style.
// - contentView, textLabel (made on first ask), detailTextLabel (the subtitle style's; none
//   for the default style).
// - accessoryView/setAccessoryView: (placed at the right edge, vertically centred, at its
//   own size), selectedBackgroundView/setSelectedBackgroundView: (kept behind the content
//   and shown only while the cell is highlighted or selected).
// - isHighlighted/setHighlighted: and setHighlighted:animated:, isSelected/setSelected: and
//   setSelected:animated: (bools).
// - prepareForReuse: sent by the table before it hands out a reused cell; clears the
//   highlight and the selection and keeps everything else.
// - sizeThatFits: CGSize(CGSize): the row's own height at that width (the cell's where none is
//   given), for a table that sizes its rows to their content: at least
//   kTableDefaultRowHeight (UITableView.h), else what its labels need at the width they get (their
//   sizeThatFits:) with kTableCellVerticalMargin above and below. layoutSubviews stacks a
//   subtitle cell's labels at those heights, centred in the row.
// While the table reveals swipe actions on the row, the content, accessory and selected
// background are slid sideways (UITableViewCellSetSwipeOffset) and the action buttons fill
// the strip they uncover.
#include "platform/runtime/Send.h"

Class UITableViewCellClass();

// Slides the cell's content by `offset` points (positive: to the right) and lays the cell out
// again; 0 puts it back. For the table's swipe actions.
void UITableViewCellSetSwipeOffset(id cell, double offset);
double UITableViewCellSwipeOffset(id cell);

inline constexpr long UITableViewCellStyleDefault = 0;
inline constexpr long UITableViewCellStyleSubtitle = 3;

// The point size of a subtitle cell's detailTextLabel.
inline constexpr double kCellDetailPointSize = 12;
// The horizontal margin of a cell's labels and accessory inside it; the margin above and below
// its labels in a row that sizes itself (which is at least kTableDefaultRowHeight high).
inline constexpr double kTableCellMargin = 16;
inline constexpr double kTableCellVerticalMargin = 11;
