#pragma once
// UIColor: the toolkit's colour object, RGB with alpha on the 0..1 scale of extended sRGB.
// Components are kept exactly as given (no clamping), so a value outside 0..1 travels
// unchanged to the CGColor, the dump and the renderer.
//
// A colour is immutable. `colorWith...` and the named colours return +0 objects; the named
// colours are shared instances that live for the process. A colour owns its CGColor (made
// on first request), which lives as long as the colour.
//
// A pattern colour (colorWithPatternImage:) fills with an image instead: it has no RGB
// components, so getRed:green:blue:alpha: answers NO and writes nothing, its CGColor is none
// (a layer given it draws no colour), colorWithAlphaComponent: answers the same colour, and
// two are equal when they hold the same image.
//
// Messages: class colorWithRed:green:blue:alpha:, colorWithWhite:alpha: (red, green and blue
// all `white`), colorWithCGColor:, colorWithPatternImage: (none for what is no UIImage) and
// the named colours below; instance initWithRed:green:blue:alpha:, initWithWhite:alpha:,
// initWithCGColor:, initWithPatternImage:, colorWithAlphaComponent:, CGColor,
// getRed:green:blue:alpha: (bool(double*, double*, double*, double*); YES with the components
// for every colour but a pattern; a null pointer skips that component), isEqual:, hash,
// description, copy.
#include "platform/runtime/Send.h"

Class UIColorClass();

// A new, autoreleased colour.
id UIColorWithRGBA(double red, double green, double blue, double alpha);

// Copies red, green, blue, alpha into rgba; false (rgba untouched) for a pattern colour and
// anything that is not a UIColor.
bool UIColorGetRGBA(id color, double rgba[4]);

bool isUIColor(id object);

// The named colours: class selector and the light-appearance components that selector answers.
struct UINamedColor {
    const char* selector;
    double rgba[4];
};

// Every named colour the toolkit knows, in one table.
const UINamedColor* UINamedColorsBegin();
const UINamedColor* UINamedColorsEnd();
