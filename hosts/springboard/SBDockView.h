#pragma once
// SBDockView: the dock at the foot of the home screen. A UIView subclass holding, strongly:
//   `_backgroundView`       its background material (recipe 2, "dock"), answered by
//                           backgroundView, with a continuous rounded outline;
//   `_iconListView`         the row of dock icons (SBIconImageView), above the background;
//   `_visualConfiguration`  an SBDockViewVisualConfiguration with the background's insets and
//                           corner radius.
//
// Its own behaviour: layoutSubviews places the background inside the dock by the
// configuration's insets and gives it the host's own look again on every pass (recipe 2,
// following the appearance, no in-place filtering, weighting 1, the "dock" material group,
// the configuration's corner radius, no clipping), then lays the icons out in one row.
#include "platform/runtime/Send.h"

Class SBDockViewClass();

// Adds an app icon to the dock's row; the scenes use it.
void SBDockViewAddIcon(id dock, id icon);

inline constexpr double kDockIconSide = 60;
