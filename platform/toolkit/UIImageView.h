#pragma once
// UIImageView: a view that shows one image. A run-time subclass of UIView whose own state is
// its image (held strongly) and, unless views already have one, its content mode.
//
// Messages: initWithImage: id(id) — a view whose frame is (0, 0, image size), zero for no
// image; initWithFrame: (inherited, an empty image view); image / setImage: (none allowed);
// contentMode / setContentMode: long (0 scale to fill by default, 1 aspect fit, 2 aspect
// fill); sizeThatFits: answers the image's size. Like the phone's, an image view does not
// take touches by default (userInteractionEnabled off). tintColor is the view's own: none
// inherits the superview's, and a template image is drawn in it.
#include "platform/runtime/Send.h"

enum : long {
    UIViewContentModeScaleToFill = 0,
    UIViewContentModeScaleAspectFit = 1,
    UIViewContentModeScaleAspectFill = 2,
};

Class UIImageViewClass();
