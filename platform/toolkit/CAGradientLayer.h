#pragma once
// CAGradientLayer: a layer that fills its bounds with a gradient. Like any layer it is owned by
// its superlayer or whoever made it; it holds its colours and locations.
//
// Messages (besides CALayer's): colors (an NSArray of CGColor), locations (an NSArray of
// NSNumber, or none for even spacing), startPoint and endPoint (CGPoint in the layer's unit
// square; (0.5, 0) and (0.5, 1) by default), type (an NSString, "axial" by default), and their
// setters.
#include "platform/runtime/Send.h"

Class CAGradientLayerClass();
