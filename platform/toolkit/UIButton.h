#pragma once
// UIButton: a control that shows a title and an image chosen by its state. A button owns its
// title label and image view (made on first need and added as its subviews) and the titles,
// colours and images it was given per state.
//
// Messages (beyond UIControl's):
// - class buttonWithType: id(long) (autoreleased; 0 custom, 1 system, ...), buttonType long.
// - per state (unsigned long UIControlState; a state with nothing of its own shows what the
//   normal state has): setTitle:forState: void(id, unsigned long), titleForState:,
//   setAttributedTitle:forState:, attributedTitleForState:, setTitleColor:forState:,
//   titleColorForState:, setImage:forState:, imageForState:; and currentTitle,
//   currentAttributedTitle, currentTitleColor, currentImage for the state the button is in.
//   A title colour never set is white on a custom button and the tint colour otherwise (followed
//   through tintColorDidChange).
// - titleLabel (a UILabel, system font of 15 points) and imageView (a UIImageView).
// - layoutSubviews centres the image and then the title side by side and keeps both above
//   any other subview; sizeThatFits: answers the size of that content.
// - menu/setMenu: (a UIMenu, held), showsMenuAsPrimaryAction/setShowsMenuAsPrimaryAction:
//   (default no): with both, a touch up inside presents the menu beside the button
//   (ContextMenuPresentation.h) instead of sending the touch-up-inside actions.
// The label and image view follow each change of title, image or state (highlighted,
// selected, enabled).
#include "platform/runtime/Send.h"

Class UIButtonClass();

enum UIButtonType : long {
    UIButtonTypeCustom = 0,
    UIButtonTypeSystem = 1,
    UIButtonTypeDetailDisclosure = 2,
    UIButtonTypeInfoLight = 3,
    UIButtonTypeInfoDark = 4,
    UIButtonTypeContactAdd = 5,
    UIButtonTypeClose = 7,
};

// The point size of a button's title when no font was set.
inline constexpr double kButtonTitlePointSize = 15;
