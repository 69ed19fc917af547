#pragma once
// NCNotificationViewControllerView: one notification of the list: its platter
// (`_platterView`, a PLPlatterView) with the notification's content on it
// (`_contentView`, an NCNotificationSeamlessContentView), and over both the stack's shade
// (`_stackDimmingView`, an NCNotificationListStackDimmingOverlayView), all held strongly. A
// UIView subclass that also keeps its place in a stack as an affine transform (identity at the
// front; scaled down further back).
//
// Messages (beyond UIView's): stackTransform/setStackTransform: CGAffineTransform (the setter
// asks for layout), contentView, configureStackDimmingForTransform: void(CGAffineTransform).
// Its own behaviour: layoutSubviews fills the view with the platter, its content and the shade,
// then sends configureStackDimmingForTransform: with the stack transform, which hides the
// shade of a notification at the front (a transform of scale 1) and shows it, as deep as its
// place asks, for one further back, whose content it hides (only its platter's edge shows).
#include "platform/runtime/Send.h"

Class NCNotificationViewControllerViewClass();
