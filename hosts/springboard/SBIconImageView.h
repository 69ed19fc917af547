#pragma once
// SBIconImageView: the picture of one app icon on the home screen. A UIView subclass that
// shows the app's glyph in an image view (`_imageView`, held strongly) over the app's colour,
// clipped to the icon's rounded, continuous outline.
//
// Its own behaviour: initWithFrame: builds the image view; layoutSubviews sizes the image view
// to the bounds and sets the outline's radius from the icon's width again; didMoveToWindow
// matches the layer's contents scale to the main screen's while it is in a window. The icon
// lives as its icon list (or any other owner) keeps it.
#include "platform/runtime/Send.h"

Class SBIconImageViewClass();

// Gives an icon its glyph (a system symbol name) and the app's colour; the scenes use it.
void SBIconImageViewSetApp(id icon, const char* symbolName, id colour);

// The share of the icon's width that its corner radius takes.
inline constexpr double kIconCornerRadiusRatio = 0.225;
