#pragma once
// UIBezierPath: the toolkit's path object, a thin owner of one CGPath. Made by its class
// constructors (+0, autoreleased); it keeps its CGPath for as long as it lives.
//
// Messages: class bezierPathWithRect: id(CGRect), bezierPathWithRoundedRect:cornerRadius:
// id(CGRect, double) (the radius is kept as given, a negative one included),
// bezierPathWithOvalInRect: id(CGRect); instance CGPath -> id, bounds -> CGRect, copy.
#include "platform/foundation/Geometry.h"
#include "platform/runtime/Send.h"

Class UIBezierPathClass();

// A new, autoreleased rounded-rectangle path, made through the class method.
id UIBezierPathWithRoundedRect(CGRect rect, double cornerRadius);
