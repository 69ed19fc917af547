#pragma once
// SBHWidgetContainerView: the rounded container a home-screen widget is shown in. A UIView
// subclass holding the widget's content (`_contentView`, strongly), clipped to a continuous
// outline of radius 22.
//
// Its own behaviour: didMoveToWindow sets the outline (curve and radius) for the window it is
// now in; layoutSubviews sizes the content to the bounds and clips to the outline again on
// every pass, so what a later step of the pass changes is what the pass leaves. The container
// lives as its page (or the app switcher) keeps it.
#include "platform/runtime/Send.h"

Class SBHWidgetContainerViewClass();

// Fills the widget's content with `colour` and shows a small `title` over a large `detail` in
// white at its top left, as a widget shows its own content; the scenes use it.
void SBHWidgetContainerViewSetContent(id container, id colour, const char* title, const char* detail);

inline constexpr double kWidgetCornerRadius = 22;
