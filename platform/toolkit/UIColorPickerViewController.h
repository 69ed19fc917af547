#pragma once
// UIColorPickerViewController: a view controller in which the user picks a colour, presented
// like any controller. It holds the selected colour (white until set) and a weak delegate.
//
// Presented, it is a sheet (its automatic style; UIViewControllerPresentation.h). Its view
// shows, from the top: a header with the title ("Colors" while it has none, semibold 17) and a
// close button (a UIButton of the close type, a cross on a grey disc) at the right, a grid of
// kColorPickerColumns x kColorPickerRows swatches (custom buttons, each with a colour of its
// own as its background, in row order: greys from white to black, full hues, light tints, dark
// shades; the swatch of the selected colour has a border), and, while alpha is supported, an
// opacity row: a label ("Opacity 40 %") over a UISlider of the opacity in per cent, across the
// sheet.
//
// The user's choices (a touch up inside a swatch: its colour, with the opacity shown when alpha
// is supported, else opaque; a move of the opacity slider: the selected colour at the new
// opacity) select the colour and then tell the delegate:
// colorPickerViewController:didSelectColor:continuously: (with continuously NO) when it answers
// it, else colorPickerViewControllerDidSelectColor:. The close button dismisses the picker and
// then sends the delegate colorPickerViewControllerDidFinish:. Each delegate message is sent
// only when the delegate answers it. Setting the colour by message tells the delegate nothing.
//
// Messages (beyond UIViewController's): selectedColor/setSelectedColor: (a UIColor; none is
// refused), supportsAlpha/setSupportsAlpha: bool (default YES), delegate/setDelegate: (weak),
// title (inherited), loadView, _selectColorForTesting: (selects a colour as a user's choice of
// it does, delegate calls included; for tests and scripts).
#include "platform/runtime/Send.h"

Class UIColorPickerViewControllerClass();

inline constexpr long kColorPickerColumns = 6;
inline constexpr long kColorPickerRows = 4;
// The tags of the picker's subviews: swatch i has tag kColorPickerSwatchTag + i.
inline constexpr long kColorPickerCloseButtonTag = 1;
inline constexpr long kColorPickerOpacitySliderTag = 2;
inline constexpr long kColorPickerTitleLabelTag = 3;
inline constexpr long kColorPickerOpacityLabelTag = 4;
inline constexpr long kColorPickerSwatchTag = 100;
