#pragma once
// SBHLibraryCategoryPodBackgroundView: the rounded platter behind one category pod of the App
// Library (its app icons and its category icon). A plain UIView subclass with a faint white
// fill; whether it shows is UIView's own hidden/setHidden:.
//
// Its own behaviour: layoutSubviews keeps the continuous outline's radius at a fixed share of
// its width.
#include "platform/runtime/Send.h"

Class SBHLibraryCategoryPodBackgroundViewClass();
