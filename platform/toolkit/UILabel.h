#pragma once
// UILabel: a view that shows text, plain or attributed. A label owns copies of its text and
// attributed text and holds its font and colour; it lives like any view.
//
// Messages (beyond UIView's):
// - text/setText: (NSString, copied; setting it drops the attributed text),
//   attributedText/setAttributedText: (NSAttributedString, copied; its string becomes the text;
//   with only plain text set, the getter answers that text with the label's font and colour),
// - font/setFont: (default the system font of 17 points; none restores the default),
// - textColor/setTextColor: (none means the default, UIColor's labelColor),
// - textAlignment/setTextAlignment: long (0 left, 1 centre, 2 right, 3 justified, 4 natural;
//   default natural), numberOfLines/setNumberOfLines: long (default 1, 0 for no limit),
//   lineBreakMode/setLineBreakMode: long (NSLineBreakMode, TextLayout.h; default truncating
//   tail), preferredMaxLayoutWidth/setPreferredMaxLayoutWidth: double (0: none),
// - sizeThatFits: CGSize(CGSize) measures the text as the renderer lays it out (TextLayout.h):
//   wrapped at the given width (or the preferred maximum width when none is given; unwrapped
//   without either, and for a one-line label, which answers its whole line), as many lines as
//   numberOfLines lets it have; intrinsicContentSize is that
//   size for no given width; sizeToFit (UIView's) applies it.
// A label takes no touches unless told to (userInteractionEnabled starts off).
#include "platform/runtime/Send.h"

Class UILabelClass();

inline constexpr long NSTextAlignmentLeft = 0;
inline constexpr long NSTextAlignmentCenter = 1;
inline constexpr long NSTextAlignmentRight = 2;
inline constexpr long NSTextAlignmentJustified = 3;
inline constexpr long NSTextAlignmentNatural = 4;

// The point size of a label's font when none was set.
inline constexpr double kLabelDefaultPointSize = 17;
