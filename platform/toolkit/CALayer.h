#pragma once
// CALayer: the root class of layers, whose instances are native C++ objects.
//
// A layer owns its sublayers (back to front); its superlayer and its delegate are back
// pointers that never own (the superlayer is cleared when the parent goes, the delegate is a
// zeroing weak reference). A view's layer has the view as its delegate and lives as long as
// the view holds it.
//
// Messages: layer (class; new, alloc and init are inherited); name, frame, bounds (the bounds'
// size follows the frame's), position, anchorPoint (fixed at the centre unless set), sublayers
// (none when empty), superlayer, addSublayer:, insertSublayer:atIndex: void(id, unsigned int),
// insertSublayer:below:, insertSublayer:above:, removeFromSuperlayer, cornerRadius, cornerCurve
// ("circular" or "continuous"), continuousCorners, maskedCorners (bits 1 top left, 2 top right,
// 4 bottom left, 8 bottom right; all four by default), masksToBounds, borderColor, borderWidth,
// backgroundColor, shadowPath, shadowColor (opaque black until set), shadowOffset ((0, -3)),
// shadowOpacity (float, 0), shadowRadius (3), invertsShadow, filters, compositingFilter,
// contents, contentsScale (1), opacity (float, 1), hidden/isHidden, delegate, layoutSublayers
// (nothing by default), setNeedsLayout, needsLayout, layoutIfNeeded (lays out this layer's
// tree now, parents first).
//
// Each getter and setter has its own accessor pair (`name`/`setName:`), with the shapes of the
// toolkit's conventions. Colours are CGColor objects, paths CGPath objects; both are held.
#include "platform/runtime/Send.h"

Class CALayerClass();
